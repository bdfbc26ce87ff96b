/*
 * Drives one full-screen native ad from request to close. Request and SetAction prepare the panel,
 * then ShowNA shows the ad and starts CloseCountdown. When the time is up, a panel that is not
 * last calls onShowNext and closes itself, while the last one reveals its button and waits for
 * OnCloseAds. The flag isLastAds, set by Request, decides both this branch and whether onClose
 * runs.
 */
#include "ads/presentation/nativechain/NativeFullUI.h"

#include <algorithm>

#include "ads/library/native/NativeUIManager.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PirelLib::Scripts::Ads {

void NativeFullUI::DefineClass(ClassDefinition<NativeFullUI>& c) {
    c.Method("OnCloseAds", &NativeFullUI::OnCloseAds);
}

bool NativeFullUI::IsReady() const {
    return native && native->IsReady();
}

void NativeFullUI::Request(const std::string& pos, bool last) {
    isLastAds = last;
    if (native) native->Request(pos);
}

void NativeFullUI::SetAction(Callback close, Callback showNext) {
    onClose = std::move(close);
    onShowNext = std::move(showNext);
}

bool NativeFullUI::ShowNA() {
    const std::string name = gameObject()->name();
    if (IsReady()) {
        // The object is activated before Show is tried, so a refusal falls through to the lines
        // below, which deactivate it again.
        gameObject()->SetActive(true);
        if (native->Show()) {
            LogHelper::CheckPoint(name + " show");
            StartRoutine(CloseCountdown());
            return true;
        }
    }
    LogHelper::CheckPoint(name + " native not ready");
    gameObject()->SetActive(false);
    return false;
}

Routine NativeFullUI::CloseCountdown() {
    if (closeNativeFullTimeTxt) closeNativeFullTimeTxt->gameObject()->SetActive(false);
    if (closeNativeFullImg) {
        closeNativeFullImg->gameObject()->SetActive(true);
        closeNativeFullImg->fillAmount(0.0f);
    }
    if (closeNativeFullButton) closeNativeFullButton->SetActive(false);
    // A countdown of no length ends on its first frame.
    float elapsed = 0.0f;
    while (true) {
        // Waiting comes first, so the frame that started the countdown adds nothing to the elapsed
        // time.
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        // The test for a length of zero or less also keeps the division below from dividing by
        // zero.
        if (timeClose <= 0.0f || elapsed >= timeClose) break;
        // With timeClose at 5 and 1.5 seconds elapsed, the fill is 0.3 and the text is "3", since
        // 3.5 is cut to a whole number.
        if (closeNativeFullImg) closeNativeFullImg->fillAmount(elapsed / timeClose);
        if (closeNativeFullTimeTxt)
            closeNativeFullTimeTxt->text(std::to_string(static_cast<int>(timeClose - elapsed)));
    }
    if (isLastAds) {
        if (closeNativeFullTimeTxt) closeNativeFullTimeTxt->gameObject()->SetActive(false);
        if (closeNativeFullImg) closeNativeFullImg->gameObject()->SetActive(false);
        if (closeNativeFullButton) closeNativeFullButton->SetActive(true);
        // The routine ends with the ad still on screen; closing is left to a call of OnCloseAds.
        co_return;
    }
    // The next panel is called up before this one is hidden. The local copy keeps the function
    // alive even if the callback replaces onShowNext through SetAction.
    Callback next = onShowNext;
    if (next) next();
    OnCloseAds();
}

void NativeFullUI::OnCloseAds() {
    // The ad is finished and the panel hidden before onClose runs, so the callback finds this
    // panel already closed.
    if (native) native->FinishNative(true);
    gameObject()->SetActive(false);
    if (isLastAds) {
        Callback close = onClose;
        if (close) close();
    }
}

void NativeFullUI::OnDestroy() {
    // Destruction ends the ad too, but runs neither onClose nor onShowNext.
    if (native) native->FinishNative(true);
}

}  // namespace PirelLib::Scripts::Ads
