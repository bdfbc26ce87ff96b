// BaseStepSplash: an onboarding step panel of the loading scene: its remote-chosen button, its
// sequence of native-ad slots (one shown at a time, the next preloaded) and its medium
// rectangle; it hides itself once the configuration is parsed and reports back when done.
// Depends on NativeUIManager, MRECObject, CallAdsManager, CommonRemoteConfig and GameSplash.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "launch/ButtonCustom.h"
#include "services/remoteconfig/CustomConfig.h"

class CanvasGroup;
class Text;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}
namespace PirelLib::Scripts::Ads {
class MRECObject;
}

namespace WendoLib::Splash {

// One native-ad slot of a step.
struct NativeObject {
    std::string adsPosition;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> native;
    bool isNativeFull = false;
};

// A countdown text of the intro step and the button position it belongs to.
struct DelayButtonTxt {
    Ref<Text> tmp;
    ButtonCustomEnums::ButtonPosition pos = ButtonCustomEnums::ButtonPosition::Center;
};

namespace Scripts {

class BaseStepSplash : public ScriptComponent {
public:
    using ButtonCustom = CustomButton::ButtonCustom;

    Ref<CanvasGroup> canvasGroup;
    SplashType splashType = SplashType::AgeLeft;
    std::vector<Ref<ButtonCustom>> buttons;
    Ref<ButtonCustom> currentButton;
    std::vector<NativeObject> nativeObjects;
    Ref<PirelLib::Scripts::Ads::MRECObject> mrecObject;
    int indexNative = 0;
    bool isFlowInProgress = false;

    // Waits for the parsed configuration, keeps the configured slots, then hides the panel.
    virtual Routine InitNA() = 0;
    // Alpha 1, panel shown, ShowAds, GetCurrentButton.
    virtual void Enter();
    // Panel hidden, medium rectangle hidden, the loading screen's next step.
    virtual void Complete();
    virtual void Next() = 0;
    virtual void ShowAds() = 0;
    virtual void GetCurrentButton() = 0;
    virtual void HideAds() = 0;
    virtual void ShowNativeFull() = 0;
    virtual void HideNativeFull() = 0;

    // Shows the current slot (once per slot until it is closed) and preloads the next.
    void ShowAdNative();
    void PreloadNextAd();
    // Finishes the current slot and moves to the next.
    void OnAdClosed();
    void ShowMrec();

protected:
    // Starts InitNA.
    void Awake() override;

    // The slots whose placement is listed, in the list's order (equal placements keep their
    // order); the first is requested. No list keeps no slot.
    void KeepConfiguredSlots(const std::optional<std::vector<std::string>>& placements,
                             bool checkPointLog);
    // The first button of that kind and position (none, with a warning, when the panel has
    // none).
    ButtonCustom* FindButton(ButtonCustomEnums::ButtonType type,
                             ButtonCustomEnums::ButtonPosition pos) const;
    template <class Config>
    static void StyleButton(ButtonCustom* button, const Config& config) {
        if (!button) return;
        button->CustomButtonColor(config.buttonColor);
        button->CustomTxt(config.textValue);
        button->CustomTxtColor(config.textColor);
    }
    // The step's configured ad: the medium rectangle, or the native with the medium
    // rectangle's placeholder hidden. Hiding closes a native slot; other formats stay.
    void ShowConfiguredAds(AdFormatType adsType);
    void HideConfiguredAds(AdFormatType adsType);
    // The current slot, none past the list.
    const NativeObject* CurrentSlot() const;
    static void PlayClickSound();
    static bool ConfigParsed();
};

}  // namespace Scripts
}  // namespace WendoLib::Splash
