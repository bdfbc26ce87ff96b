// AdsDemoUI: an ad test screen with a button (and, where needed, a placement input) in front of
// each public operation of the ad facade and of one native panel; it logs what it did with the
// prefix "[Demo] ". Depends on AdsManager, NativeUIManager and the engine UI.
#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Button;
class GameObject;
class InputField;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace VQ_Library::DEBUG {

class AdsDemoUI final : public ScriptComponent {
public:
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> nativeUI;
    Ref<InputField> interstitialPosInput;
    Ref<Button> requestInterstitialBtn;
    Ref<Button> checkInterstitialBtn;
    Ref<Button> showInterstitialBtn;
    Ref<InputField> rewardPosInput;
    Ref<Button> showRewardBtn;
    Ref<Button> showBannerBtn;
    Ref<Button> hideBannerBtn;
    Ref<Button> destroyBannerBtn;
    Ref<GameObject> mrecTargetObject;
    Ref<Button> showMrecBtn;
    Ref<Button> hideMrecBtn;
    Ref<Button> destroyMrecBtn;
    Ref<Button> checkAppOpenReadyBtn;
    Ref<InputField> nativePosInput;
    Ref<Button> requestNativeBtn;
    Ref<Button> showNativeBtn;
    Ref<Button> refreshNativeBtn;
    Ref<Button> finishNativeBtn;

protected:
    // Wires each button that is set (with its input or native panel, where it needs one).
    void Start() override;

private:
    void Wire(const Ref<Button>& button, void (AdsDemoUI::*action)());
    // The typed placement, or empty after the warning "[Demo] {what} pos is empty.".
    static std::string Placement(const Ref<InputField>& input, const char* what);

    void RequestInterstitial();
    void CheckInterstitial();
    void ShowInterstitial();
    void ShowReward();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void CheckAppOpenReady();
    void RequestNative();
    void ShowNative();
    void RefreshNative();
    void FinishNative();
};

}  // namespace VQ_Library::DEBUG
