// The mission templates of the fire rescue, the police call-out and the bomb mission, and the 3D
// sound "Hit" the bombs play. Depends on world/missions, the city's citizen template and the
// engine.
#pragma once

namespace content::missions {

constexpr const char* kFireRescue = "Missions/FireRescue";
constexpr const char* kPolice = "Missions/Police";
constexpr const char* kBomb = "Missions/Bomb";

// Registers the templates and the sound (after the city's content: the police characters and
// the guards are its citizens).
void RegisterMissionContent();

}  // namespace content::missions
