// The crime bus: its template "CrimeBus" (the bus with its hook zone, camera, web anchors,
// smoke and trail, break door and ragdoll driver) and, in the gameplay scene, the waypoint
// graph it drives on with the start list the hub reads. Depends on world/ and the engine.
#pragma once

class GameManager;

namespace content::bus {

constexpr const char* kBusTemplate = "CrimeBus";
// The waypoint grid: kGridSide x kGridSide points kGridStep apart, every one a start.
constexpr int kGridSide = 7;
constexpr float kGridStep = 60.0f;

void RegisterBusTemplate();
// "World/BusRoute": the waypoints, each linked to its grid neighbours, and the start list.
void BuildBusRoute(GameManager& hub);

}  // namespace content::bus
