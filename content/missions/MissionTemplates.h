// The mission templates of the fire rescue, the police call-out, the bomb mission and the pizza
// delivery, and the 3D sound "Hit" the bombs play. Depends on world/missions, the city's citizen
// template and the engine.
#pragma once

namespace content::missions {

constexpr const char* kFireRescue = "Missions/FireRescue";
constexpr const char* kPolice = "Missions/Police";
constexpr const char* kBomb = "Missions/Bomb";
constexpr const char* kPizza = "Missions/Pizza";

// Test scenes, one per family: the gameplay scene with the dispatcher listing only that
// family's templates.
constexpr const char* kFireTestScene = "missions_fire_test";
constexpr const char* kBombTestScene = "missions_bomb_test";
constexpr const char* kPizzaTestScene = "missions_pizza_test";

// Registers the templates, the test scenes and the sound (after the city's content: the police
// characters and the guards are its citizens).
void RegisterMissionContent();

}  // namespace content::missions
