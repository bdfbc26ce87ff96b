// Stands in for the launch flow until it exists: loads a scene after a delay of scaled
// time. The first scene uses it to hand over to the menu. Depends on the engine runtime.
#pragma once

#include <string>

#include "engine/runtime/MonoBehaviour.h"

namespace content {

class StandInLoader : public MonoBehaviour {
public:
    float delay = 3.0f;
    std::string nextScene;

    void Update() override;

private:
    float elapsed_ = 0.0f;
    bool loading_ = false;
};

}  // namespace content
