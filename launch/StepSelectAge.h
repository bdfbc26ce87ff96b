// StepSelectAge: the age and policy onboarding step: a birth-year picker, a policy toggle, a
// next button shown after a delay (on any touch, or only with the policy accepted) and an
// auto-close countdown. Depends on BaseStepSplash, SplashTracking and the tween facade.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/tween/Tween.h"
#include "launch/BaseStepSplash.h"

class Toggle;

namespace WendoLib::Splash::Scripts {

class StepSelectAge final : public BaseStepSplash {
public:
    using NextType = StepSelectAgeEnums::NextType;

    static void DefineClass(ClassDefinition<StepSelectAge>& c);

    Ref<Toggle> policyToggle;
    Ref<Text> ageText;
    Ref<Text> leftAgeText;
    Ref<Text> rightAgeText;
    Ref<Text> loadingText;
    int currentAge = 2012;
    float cd = 0;
    bool isClick = false;
    bool autoClose = true;
    bool buttonShowed = false;

    Routine InitNA() override;
    void Enter() override;
    void Complete() override { BaseStepSplash::Complete(); }
    // The next button: ends the countdown on its next frame.
    void Next() override;
    void ShowAds() override;
    void GetCurrentButton() override;
    void HideAds() override;
    void ShowNativeFull() override {}
    void HideNativeFull() override {}

    void ToggleOnChange(bool isOn);
    void ChangeAge(int ageDelta);
    Routine AutoCloseCountdown();

    // The configuration record, none when absent.
    static const SelectAgeConfig* Config();

protected:
    void OnDestroy() override;

private:
    bool PolicyOn() const;
    // Pops the button in after the configured delay of unscaled time.
    void ShowButtonLater();
    void CancelPendingShow();

    TweenPtr pendingShow_;
};

}  // namespace WendoLib::Splash::Scripts
