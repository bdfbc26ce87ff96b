#include "content/standin/StandInLoader.h"

#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"

namespace content {

void StandInLoader::Update() {
    if (loading_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < delay) return;
    loading_ = true;
    SceneManager::LoadScene(nextScene);
}

}  // namespace content
