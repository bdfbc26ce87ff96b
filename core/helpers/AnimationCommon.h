// Popup entrance and exit animations: scale-in with a back ease, fade-in with a slight shrink,
// and a fade-out sequence that callers may wait for. Depends on the engine's tweens and UI.
#pragma once

#include "engine/tween/Sequence.h"

class CanvasGroup;
class Transform;

class AnimationCommon {
public:
    // Scale 0.5 to 1 over 0.3 s with a back ease-out, on unscaled time.
    static void ScaleInPopup(Transform* transform);
    // Does nothing.
    static void ScaleOutPopup() {}
    // Alpha 0 to 1 and scale 1.05 to 1, together over `time` seconds of unscaled time.
    static void FadeInPopup(CanvasGroup* group, float time = 0.3f);
    // Scale set to 1, then alpha to 0 and scale to 0.9 together over `time` seconds of scaled
    // time; the object stays active. The returned sequence lasts `time`.
    static SequencePtr FadeOutPopup(CanvasGroup* group, float time = 0.3f);
};
