/*
 * Adds up frame time until the delay is reached, then requests the menu load once.
 */
#include "content/standin/StandInLoader.h"

#include "core/scene/LoadingScene.h"
#include "engine/runtime/Time.h"

namespace content {

void StandInLoader::Update() {
    if (loading_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < delay) return;
    // Never reset, so later frames return early instead of requesting the load again.
    loading_ = true;
    LoadingScene::instance()->LoadMenu();
}

}  // namespace content
