/*
 * Starts popup tweens on a transform or canvas group. Each method first sets the starting scale or
 * alpha, because the tween calls name only the target value. The entrances return at once and
 * leave their tweens running, while the exit hands its sequence to the caller.
 */
#include "core/helpers/AnimationCommon.h"

#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

void AnimationCommon::ScaleInPopup(Transform* transform) {
    if (!transform) {
        Debug::LogError("AnimationCommon::ScaleInPopup: no transform given");
        return;
    }
    transform->localScale(Vector3(0.5f, 0.5f, 0.5f));
    Tweens::Scale(transform, Vector3::one, 0.3f)->SetEase(Ease::OutBack).SetUpdate(true);
}

void AnimationCommon::FadeInPopup(CanvasGroup* group, float time) {
    if (!group) {
        Debug::LogError("AnimationCommon::FadeInPopup: no canvas group given");
        return;
    }
    Transform* t = group->transform();
    t->localScale(Vector3(1.05f, 1.05f, 1.05f));
    group->alpha(0.0f);
    Tweens::Fade(group, 1.0f, time)->SetUpdate(true);
    Tweens::Scale(t, Vector3::one, time)->SetUpdate(true);
}

SequencePtr AnimationCommon::FadeOutPopup(CanvasGroup* group, float time) {
    // Made before the null check so that a caller waiting on the result gets an empty sequence
    // even when there is no group.
    SequencePtr sequence = Tweens::MakeSequence();
    if (!group) {
        Debug::LogError("AnimationCommon::FadeOutPopup: no canvas group given");
        return sequence;
    }
    Transform* t = group->transform();
    t->localScale(Vector3::one);
    sequence->Append(Tweens::Fade(group, 0.0f, time));
    // Join runs the scale alongside the fade just appended; a second Append would play it
    // afterwards and double the length.
    sequence->Join(Tweens::Scale(t, Vector3(0.9f, 0.9f, 0.9f), time));
    return sequence;
}
