/*
 * Connects the buttons of a test screen to the static calls of the ads facade and to one native
 * panel. Start wires the buttons, and each click then runs one private action. Actions that need a
 * placement read it from their input at click time and stop when it is empty. Facade actions first
 * log a warning if the ads core is missing but still make the call, so the facade's own refusal
 * can be observed.
 */
#include "devtools/testscreens/AdsDemoUI.h"

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "ads/library/native/NativeUIManager.h"
#include "devtools/ViewText.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace VQ_Library::DEBUG {

using VQ_Library::NET::AdsManager;

namespace {

// The facade refuses on its own without a core; the screen says so in the log too, since
// nobody may be listening to the facade's status lines here.
void NoteMissingCore() {
    // Covers both a facade that does not exist yet and one that has no core; the order of the test
    // matters because the core is asked of the facade.
    const AdsManager* facade = AdsManager::Ins();
    if (!facade || !facade->AdsCoreIns()) Debug::LogWarning("[Demo] AdsCore null");
}

}  // namespace

// The listener holds a Ref to the screen and tests it on each click, so a button that outlives the
// screen does not call into a destroyed object. An unset button is skipped, which lets a scene
// offer only some of the operations.
void AdsDemoUI::Wire(const Ref<Button>& button, void (AdsDemoUI::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self = Ref<AdsDemoUI>(this), action] {
        if (self) (self.get()->*action)();
    });
}

// A button whose input, target object or native panel is unset gets no listener at all, so
// clicking it does nothing and logs nothing.
void AdsDemoUI::Start() {
    if (interstitialPosInput) {
        Wire(requestInterstitialBtn, &AdsDemoUI::RequestInterstitial);
        Wire(checkInterstitialBtn, &AdsDemoUI::CheckInterstitial);
        Wire(showInterstitialBtn, &AdsDemoUI::ShowInterstitial);
    }
    if (rewardPosInput) Wire(showRewardBtn, &AdsDemoUI::ShowReward);
    Wire(showBannerBtn, &AdsDemoUI::ShowBanner);
    Wire(hideBannerBtn, &AdsDemoUI::HideBanner);
    Wire(destroyBannerBtn, &AdsDemoUI::DestroyBanner);
    if (mrecTargetObject) Wire(showMrecBtn, &AdsDemoUI::ShowMrec);
    Wire(hideMrecBtn, &AdsDemoUI::HideMrec);
    Wire(destroyMrecBtn, &AdsDemoUI::DestroyMrec);
    Wire(checkAppOpenReadyBtn, &AdsDemoUI::CheckAppOpenReady);
    if (nativeUI) {
        if (nativePosInput) Wire(requestNativeBtn, &AdsDemoUI::RequestNative);
        Wire(showNativeBtn, &AdsDemoUI::ShowNative);
        Wire(refreshNativeBtn, &AdsDemoUI::RefreshNative);
        Wire(finishNativeBtn, &AdsDemoUI::FinishNative);
    }
}

// Callers treat the empty result as the signal to stop; a missing input and an empty one look the
// same to them.
std::string AdsDemoUI::Placement(const Ref<InputField>& input, const char* what) {
    const std::string pos = input ? input->text() : std::string();
    if (pos.empty()) Debug::LogWarning("[Demo] {} pos is empty.", what);
    return pos;
}

void AdsDemoUI::RequestInterstitial() {
    const std::string pos = Placement(interstitialPosInput, "Interstitial");
    if (pos.empty()) return;
    NoteMissingCore();
    AdsManager::InitInterstitialManually(pos);
}

void AdsDemoUI::CheckInterstitial() {
    const std::string pos = Placement(interstitialPosInput, "Interstitial");
    if (pos.empty()) return;
    NoteMissingCore();
    Debug::Log("[Demo] Interstitial ready: {0}", TrueFalse(AdsManager::IsInterstitialReady(pos)));
}

void AdsDemoUI::ShowInterstitial() {
    const std::string pos = Placement(interstitialPosInput, "Interstitial");
    if (pos.empty()) return;
    NoteMissingCore();
    // The log line sits in the callback, so it appears when the facade reports back and not at the
    // click.
    AdsManager::ShowInterstitial(pos, [] { Debug::Log("[Demo] Interstitial ad finished."); });
}

void AdsDemoUI::ShowReward() {
    const std::string pos = Placement(rewardPosInput, "Rewarded");
    if (pos.empty()) return;
    NoteMissingCore();
    AdsManager::ShowRewardVideo(pos, [] { Debug::Log("[Demo] Reward granted."); });
}

void AdsDemoUI::ShowBanner() {
    NoteMissingCore();
    AdsManager::ShowBanner();
    Debug::Log("[Demo] ShowBanner called");
}

void AdsDemoUI::HideBanner() {
    NoteMissingCore();
    AdsManager::HideBanner();
    Debug::Log("[Demo] HideBanner called");
}

void AdsDemoUI::DestroyBanner() {
    NoteMissingCore();
    AdsManager::DestroyBanner();
    Debug::Log("[Demo] DestroyBanner called");
}

void AdsDemoUI::ShowMrec() {
    // Checked again although Start did so, because the target may have been destroyed since the
    // button was wired.
    if (!mrecTargetObject) return;
    NoteMissingCore();
    AdsManager::ShowMrec(mrecTargetObject.get());
    Debug::Log("[Demo] ShowMrec called");
}

void AdsDemoUI::HideMrec() {
    NoteMissingCore();
    AdsManager::HideMrec();
    Debug::Log("[Demo] HideMrec called");
}

void AdsDemoUI::DestroyMrec() {
    NoteMissingCore();
    AdsManager::DestroyMrec();
    Debug::Log("[Demo] DestroyMrec called");
}

void AdsDemoUI::CheckAppOpenReady() {
    NoteMissingCore();
    Debug::Log("[Demo] IsOpenAppReady: {0}", TrueFalse(AdsManager::IsOpenAppReady()));
}

// Talks to the panel directly, without the facade, so there is no check for the core here.
void AdsDemoUI::RequestNative() {
    const std::string pos = Placement(nativePosInput, "Native");
    if (pos.empty() || !nativeUI) return;
    nativeUI->Request(pos);
}

void AdsDemoUI::ShowNative() {
    if (!nativeUI) return;
    nativeUI->Show();
    Debug::Log("[Demo] ShowNative called");
}

void AdsDemoUI::RefreshNative() {
    if (!nativeUI) return;
    nativeUI->RefreshAd();
    Debug::Log("[Demo] RefreshNative called");
}

void AdsDemoUI::FinishNative() {
    if (!nativeUI) return;
    nativeUI->FinishNative(true, nullptr);
    Debug::Log("[Demo] FinishNative called");
}

}  // namespace VQ_Library::DEBUG
