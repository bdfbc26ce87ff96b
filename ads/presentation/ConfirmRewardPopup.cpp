/*
 * Shows one of several content panels in a popup and holds an action until a rewarded video pays
 * out. Show stores the chosen panel and the action, Confirm passes the video a callback that uses
 * up both, and Cancel discards them. The members completeCallback and currentContent carry this
 * state from one call to the next.
 */
#include "ads/presentation/ConfirmRewardPopup.h"

#include "ads/presentation/CallAdsManager.h"
#include "core/helpers/AnimationCommon.h"
#include "core/helpers/CommonHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"

namespace PirelLib::Scripts::Ads {

void ConfirmRewardPopup::DefineClass(ClassDefinition<ConfirmRewardPopup>& c) {
    c.Method("Confirm", &ConfirmRewardPopup::Confirm).Method("Cancel", &ConfirmRewardPopup::Cancel);
}

void ConfirmRewardPopup::Show(int id, std::function<void()> callback) {
    CommonHelper::ShowObject(gameObject());
    // A negative id, an id past the end and an empty slot all take the warning branch; with three
    // filled panels only 0, 1 and 2 are accepted. The popup is already visible by then, and the
    // callback is stored in either case.
    if (id >= 0 && id < static_cast<int>(content.size()) && content[id]) {
        currentContent = content[id];
        CommonHelper::ShowObject(currentContent->gameObject());
        AnimationCommon::ScaleInPopup(currentContent);
    } else {
        Debug::LogWarning("ConfirmRewardPopup: no content panel {}", id);
        currentContent = nullptr;
    }
    completeCallback = std::move(callback);
}

void ConfirmRewardPopup::Confirm() {
    // The reward callback can run after this call has returned, so it holds a Ref and tests it
    // before touching the popup.
    Ref<ConfirmRewardPopup> self(this);
    CallAdsManager::ShowRewardVideo("", [self] {
        if (!self) return;
        // The action is moved out and the member cleared before it runs, so one stored action runs
        // at most once.
        std::function<void()> done = std::move(self->completeCallback);
        self->completeCallback = nullptr;
        if (self->currentContent) CommonHelper::HideObject(self->currentContent->gameObject());
        if (done) done();
        self->currentContent = nullptr;
        CommonHelper::HideObject(self->gameObject());
    });
}

void ConfirmRewardPopup::Cancel() {
    if (currentContent) CommonHelper::HideObject(currentContent->gameObject());
    currentContent = nullptr;
    completeCallback = nullptr;
    CommonHelper::HideObject(gameObject());
}

}  // namespace PirelLib::Scripts::Ads
