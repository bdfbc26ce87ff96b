// The demo game's data, built in C++ and registered by name with the engine: the scenes
// (first scene, menu, gameplay) and, as the game grows, templates and data assets.
// Depends on the engine, core, packages, the ad library, services and the developer tools.
#pragma once

#include <map>
#include <string>

namespace content {

// The app starts here: the loading screen and the library's long-lived objects.
constexpr const char* kFirstScene = "scene_loading";
// The title screen the loading screen hands over to.
constexpr const char* kMenuScene = "scene_menu";
// The gameplay scene.
constexpr const char* kGameplayScene = "scene_night";

// The build switches of the first scene's VQ_SETUP (the runner has no options for them):
// engine log and debug console on, test widgets removed, test ad units.
constexpr bool kIsDebug = true;
constexpr bool kIsHack = false;
constexpr bool kUseAdmobTestID = true;

// Registers every scene builder (and later every template and data asset). Call once after
// Engine::Boot; calling again replaces the registrations.
void RegisterContent();

// The remote configuration server's texts when the runner is given none: the default texts
// of the ad library's setup asset "Configs SO" under their remote keys, and the game's own
// plain values ("ads_time", "force_ads", ...).
std::map<std::string, std::string> DefaultRemoteConfig();
// Its "custom_config": the setup asset's, with the intro pages waiting for their button
// ("isAutoNext" false).
const std::string& DefaultCustomConfig();

}  // namespace content
