// The city of the gameplay scene: the buildings of the blocks between the bus route's streets
// (walls on the climb or obstacle layer, roofs on the ground layer, hook zones on the low ones),
// the pooled citizen template "CitizenMale" (simple melee AI on a navigation agent, an enemy
// controller, a lock-on marker, a random look), the walkable ground with waypoint
// areas near the hero's start and beyond, the citizen manager, the parked car's description and
// door events, and the gameplay camera rig fed by the three input samplers. Depends on world/,
// hero/, packages/ and the engine.
#pragma once

class GameManager;

namespace content::city {

constexpr const char* kCitizenTemplate = "City/CitizenMale";
constexpr const char* kCitizenItem = "CitizenMale";
// The right stick's axes the free-look sampler reads on the phone.
constexpr const char* kRightAxisX = "Right_3";
constexpr const char* kRightAxisY = "Right_4";

// The citizen template, the traffic's car and the 3D sound "Explosion" of the ground hit.
void RegisterCityContent();

// Under "World": the blocks "World/Blocks", the traffic lanes "World/Lanes" (TrafficContent.h),
// the walkable ground, "World/City" with the waypoint
// areas and the CitizenManager; the citizen item joins the pool "Citizen" (built before); the car
// "World/Car" gets its CarComponents, its door's near and far events and the HUD's car button.
void BuildCity(GameManager& hub);

// "GameplayCamera": the orbit, lock-on and over-the-shoulder cameras on the hero with their
// input samplers; the hub's lock-on references point at its lock-on camera, its follow camera
// (`cameraFollow`) is a CameraFollow on the main camera.
void BuildGameplayCamera(GameManager& hub);

}  // namespace content::city
