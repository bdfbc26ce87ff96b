// Stands in for the launch flow until it exists: after a delay of scaled time it loads the
// menu through the scene's LoadingScene. The first scene uses it. Depends on the engine
// runtime and LoadingScene.
#pragma once

#include "engine/runtime/MonoBehaviour.h"

namespace content {

class StandInLoader : public MonoBehaviour {
public:
    float delay = 3.0f;

    void Update() override;

private:
    float elapsed_ = 0.0f;
    bool loading_ = false;
};

}  // namespace content
