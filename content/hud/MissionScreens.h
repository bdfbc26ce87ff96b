// The gameplay scene's missions and screens: the dispatcher "GameMission" with the mission
// templates, the navigation arrow "Arrow", and on the canvas "MissionHUD" the banner,
// the two result panels, the unlock button, the level-up and unlock popups and the death
// screen, every button bound to its screen and every rewarded button switched by the video's
// readiness. Depends on world/, the ads presentation and the engine's UI.
#pragma once

class GameManager;

namespace content::hud {

// Paths of the screens' objects (see content/README.md).
constexpr const char* kMissionCanvas = "MissionHUD";
constexpr const char* kBanner = "MissionHUD/MissionPanel";
constexpr const char* kMissionComplete = "MissionHUD/MissionComplete";
constexpr const char* kMissionFailed = "MissionHUD/MissionFailed";
constexpr const char* kUnlockButton = "MissionHUD/BtUnlockHero";
constexpr const char* kLevelUp = "MissionHUD/LevelUp";
constexpr const char* kNewHero = "MissionHUD/NewHero";
constexpr const char* kGameOver = "MissionHUD/GameOver";
// The dispatcher's templates: the fire rescue, the police call-out, the bomb mission, the pizza
// delivery (content/missions) and the crime bus (content/bus).
constexpr const char* kMissionTemplates[] = {"Missions/FireRescue", "Missions/Police",
                                             "Missions/Bomb", "Missions/Pizza", "CrimeBus"};

// Builds the missions and screens in the active scene and sets the hub's references.
void BuildMissionScreens(GameManager& hub);

}  // namespace content::hud
