/*
 * Shows and hides a notice popup in answer to an event of CallAdsManager. Awake adds Show as the
 * handler and OnDestroy removes it, with subscribed_ linking the two; Show and Hide are also
 * registered by name.
 */
#include "ads/presentation/RewardNotReady.h"

#include "ads/presentation/CallAdsManager.h"
#include "core/audio/AudioController.h"
#include "core/helpers/AnimationCommon.h"
#include "core/helpers/CommonHelper.h"
#include "engine/runtime/GameObject.h"

namespace PirelLib::Scripts::Ads {

void RewardNotReady::DefineClass(ClassDefinition<RewardNotReady>& c) {
    c.Method("Show", &RewardNotReady::Show).Method("Hide", &RewardNotReady::Hide);
}

void RewardNotReady::Awake() {
    CallAdsManager::rewardNotReadyAction.Add(this, &RewardNotReady::Show);
    subscribed_ = true;
}

void RewardNotReady::OnDestroy() {
    // Remove names the same object and method as the Add in Awake, and is skipped if Awake never
    // ran.
    if (subscribed_) CallAdsManager::rewardNotReadyAction.Remove(this, &RewardNotReady::Show);
    subscribed_ = false;
}

void RewardNotReady::Show() {
    // The enclosing object is shown before its body starts to scale in; either reference may be
    // empty and is then skipped.
    if (parent) CommonHelper::ShowObject(parent->gameObject());
    if (content) AnimationCommon::ScaleInPopup(content);
}

void RewardNotReady::Hide() {
    // The sound is optional: without an AudioController instance the popup still closes.
    if (auto* sounds = VQ_Library::Audio::AudioController::Instance()) sounds->PlayClickSound();
    if (parent) CommonHelper::HideObject(parent->gameObject());
}

}  // namespace PirelLib::Scripts::Ads
