/*
 * Swaps in the requested scene a single time, driven by the frame loop. The fetch-complete
 * callback just raises due_, and AfterFrame acts on it between frames; loaded_ turns later calls
 * into no-ops. Arm must run before the event fires, or the hand-over goes unnoticed.
 */
#include "app/src/SceneOverride.h"

#include <fmt/format.h>

#include "content/Content.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace app {

using VQ_Library::NET::RemoteConfig;

bool ContentHasScene(const std::string& name) {
    Engine::Boot();
    content::RegisterContent();
    const bool known = SceneManager::HasScene(name);
    Engine::Shutdown();
    return known;
}

SceneOverride::SceneOverride(std::string scene, std::function<void(const std::string&)> info)
    : scene_(std::move(scene)), info_(std::move(info)) {}

void SceneOverride::Arm() {
    // The callback captures this, so the object must stay at the same address while the
    // subscription lives.
    handOver_ = RemoteConfig::OnFetchComplete.Subscribe([this] { due_ = true; });
}

void SceneOverride::AfterFrame() {
    if (loaded_) return;
    if (due_) return Load("the remote configuration has handed over");
    // The first scene has woken in the first frame: without a client there is nothing to await.
    if (Time::frameCount() >= 1 && !RemoteConfig::Ins())
        Load("this build has no remote configuration client");
}

void SceneOverride::Load(const std::string& why) {
    loaded_ = true;
    handOver_.Unsubscribe();
    if (info_) info_(fmt::format("--scene: loading {} ({})", scene_, why));
    SceneManager::LoadScene(scene_);
}

}  // namespace app
