// TripleTapDetector: raises onTripleTap after three taps in the top-right corner of the screen,
// each within tapThreshold seconds of game time of the one before. Whoever wires it decides
// what the gesture may open. Depends on engine/input, Screen, Time and BoundEvent.
#pragma once

#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"

namespace VQ_Library::Common {

class TripleTapDetector : public ScriptComponent {
public:
    void Update() override;

    BoundEvent<> onTripleTap;
    int tapCount = 0;
    float lastTapTime = 0.0f;
    float tapThreshold = 0.5f;
};

}  // namespace VQ_Library::Common
