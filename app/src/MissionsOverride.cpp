#include "app/src/MissionsOverride.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <iterator>

#include "content/hud/MissionScreens.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "world/GameMisison.h"

namespace app {

std::string ContentMissionNames() {
    return fmt::format("{}", fmt::join(std::begin(content::hud::kMissionTemplates),
                                       std::end(content::hud::kMissionTemplates), ", "));
}

bool ContentHasMission(const std::string& name) {
    return std::any_of(std::begin(content::hud::kMissionTemplates),
                       std::end(content::hud::kMissionTemplates),
                       [&](const char* known) { return name == known; });
}

MissionsOverride::MissionsOverride(std::vector<std::string> missions,
                                   std::function<void(const std::string&)> info)
    : missions_(std::move(missions)), info_(std::move(info)) {}

void MissionsOverride::Arm() {
    loaded_ =
        SceneManager::sceneLoaded.Subscribe([this](Scene, LoadSceneMode) { OnSceneLoaded(); });
}

// The scene has woken: its dispatcher (if it has one) took its bag from its own list, so both
// are replaced before its first mission, at least the dispatcher's wait away.
void MissionsOverride::OnSceneLoaded() {
    auto* dispatcher = Object::FindObjectOfType<GameMisison>(true);
    if (!dispatcher) return;
    dispatcher->missionPrefab.clear();
    for (const std::string& name : missions_)
        dispatcher->missionPrefab.emplace_back(Resources::LoadTemplate(name));
    dispatcher->tmpPrefabs = dispatcher->missionPrefab;
    if (info_)
        info_(fmt::format("--missions: the dispatcher picks among {}", fmt::join(missions_, ", ")));
}

}  // namespace app
