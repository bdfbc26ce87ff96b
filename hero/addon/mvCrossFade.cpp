/*
 * Hands the fields of an mvCrossFadeData record to one of two animator calls, with the duration
 * passed before the layer, unlike the record's own field order.
 */
#include "hero/addon/mvCrossFade.h"

#include "engine/anim/Animator.h"

namespace com::torvane::games {

void mvCrossFadeExtension::CrossFade(Animator* animator, const mvCrossFadeData& data) {
    if (!animator) return;
    animator->CrossFade(data.stateName, data.transitionDuration, data.layer, data.timeOffset);
}

void mvCrossFadeExtension::CrossFadeInFixedTime(Animator* animator, const mvCrossFadeData& data) {
    if (!animator) return;
    animator->CrossFadeInFixedTime(data.stateName, data.transitionDuration, data.layer,
                                   data.timeOffset);
}

}  // namespace com::torvane::games
