// The city traffic of the gameplay scene: the car template "TrafficCar" and the lanes along the
// bus route's streets that the scene's TrafficSystem "Traffic" drives it on. Depends on
// packages/traffic and the engine.
#pragma once

namespace content::city {

constexpr const char* kTrafficCarTemplate = "TrafficCar";
// The cars' own layer: it collides with the heroes' layer only, so the cars push the hero out
// of their way, and nothing else (ground checks, hook zones, mission triggers, missiles,
// citizens) sees them unless it asks for this layer.
constexpr int kTrafficLayer = 14;
// A car's box: 2 wide, 1.5 high, 4.5 long, standing on its origin.
constexpr float kCarWidth = 2.0f;
constexpr float kCarHeight = 1.5f;
constexpr float kCarLength = 4.5f;
// Lanes run this far to the right of a street's centre line (streets are 8 either side).
constexpr float kLaneOffset = 4.0f;
// No lane comes this near the hero's start (the origin): the start area, the run ahead along
// x = 0 and the mission sites near it stay clear of cars.
constexpr float kStartClearance = 50.0f;

void RegisterTrafficContent();

// "World/Lanes": one open lane per direction of every street of the bus route's grid, offset to
// the right, listed in the scene's "Traffic" with the car template and its settings; the
// traffic layer's collisions.
void BuildTraffic();

}  // namespace content::city
