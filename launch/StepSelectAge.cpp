/*
 * Shows the age and policy step and closes it through a single countdown. AutoCloseCountdown is
 * the way out of an entered step: Next only sets cd to 0, while a touch of the picker or the
 * toggle sets cd back to nextTime. ToggleOnChange and ChangeAge also decide when the next button
 * appears, mostly through ShowButtonLater and its one pending tween. isClick, set by the first
 * touch, stops ShowAds and HideAds from changing the ads from then on.
 */
#include "launch/StepSelectAge.h"

#include <string>

#include <fmt/format.h>

#include "ads/presentation/MRECObject.h"
#include "core/helpers/CommonHelper.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "launch/SplashTracking.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Splash::Scripts {

using ::WendoLib::Scripts::Common::CommonRemoteConfig;

void StepSelectAge::DefineClass(ClassDefinition<StepSelectAge>& c) {
    c.FullName("_0.WendoLib.Splash.Scripts.StepSelectAge")
        .Method("Next", &StepSelectAge::Next)
        .Method("ToggleOnChange", &StepSelectAge::ToggleOnChange)
        .Method("ChangeAge", &StepSelectAge::ChangeAge);
}

const SelectAgeConfig* StepSelectAge::Config() {
    const auto& value = CommonRemoteConfig::CustomConfigValue;
    return value && value->selectAgeConfig ? &*value->selectAgeConfig : nullptr;
}

Routine StepSelectAge::InitNA() {
    co_await WaitUntil([] { return ConfigParsed(); });
    const SelectAgeConfig* config = Config();
    if (config && config->adsType == AdFormatType::Native)
        KeepConfiguredSlots(config->adsPosition, false);
    gameObject()->SetActive(false);
}

void StepSelectAge::Enter() {
    if (!Config()) {
        Debug::LogWarning("[Splash] the age step has no configuration: skipped");
        Complete();
        return;
    }
    BaseStepSplash::Enter();
    SplashTracking::PolicyShow();
    StartRoutine(AutoCloseCountdown());
}

void StepSelectAge::ShowAds() {
    const SelectAgeConfig* config = Config();
    if (!isClick && config) ShowConfiguredAds(config->adsType);
}

void StepSelectAge::HideAds() {
    const SelectAgeConfig* config = Config();
    if (!isClick && config) HideConfiguredAds(config->adsType);
}

void StepSelectAge::GetCurrentButton() {
    const SelectAgeConfig* config = Config();
    if (!config) return;
    currentButton = FindButton(config->buttonType, config->buttonPos);
    StyleButton(currentButton.get(), *config);
}

Routine StepSelectAge::AutoCloseCountdown() {
    const SelectAgeConfig* config = Config();
    cd = config ? static_cast<float>(config->nextTime) : 0.0f;
    // cd is a shared field, so a touch can lengthen the wait while it runs and Next can end it.
    // The cast cuts down: 4.9 left shows 4.
    while (cd > 0) {
        if (loadingText)
            loadingText->text(fmt::format("AUTO CLOSE LATER {}S", static_cast<int>(cd)));
        cd -= Time::deltaTime();
        co_await NextFrame{};
    }
    if (loadingText) loadingText->text("");
    // autoClose is still true if the time ran out and false after Next, so the event tells the two
    // apart.
    SplashTracking::PolicyEnd(autoClose);
    HideAds();
    Complete();
}

void StepSelectAge::Next() {
    cd = 0;
    autoClose = false;
}

bool StepSelectAge::PolicyOn() const {
    return policyToggle && policyToggle->isOn();
}

void StepSelectAge::ToggleOnChange(bool) {
    PlayClickSound();
    const SelectAgeConfig* config = Config();
    isClick = true;
    if (!config) return;
    cd = static_cast<float>(config->nextTime);
    if (config->nextType == NextType::ClickPolicy && !PolicyOn()) {
        // Clearing the flag lets a later acceptance schedule the button again.
        buttonShowed = false;
        CancelPendingShow();  // a show still due would offer Next without the policy
        CommonHelper::HideObject(currentButton.get());
        return;
    }
    if (buttonShowed) return;
    // The flag means that a show was scheduled, not that the button is visible, so further touches
    // do not restart the delay.
    buttonShowed = true;
    ShowButtonLater();
}

void StepSelectAge::ChangeAge(int ageDelta) {
    PlayClickSound();
    isClick = true;
    // From 2012 a delta of -1 gives 2011, with 2010 and 2012 beside it.
    currentAge += ageDelta;
    if (ageText) ageText->text(std::to_string(currentAge));
    if (leftAgeText) leftAgeText->text(std::to_string(currentAge - 1));
    if (rightAgeText) rightAgeText->text(std::to_string(currentAge + 1));
    const SelectAgeConfig* config = Config();
    if (!config) return;
    // With ClickPolicy the button follows the toggle's state at once, without the delay; the
    // active check keeps the tween from replaying on a visible button.
    if (config->nextType == NextType::ClickPolicy) {
        if (PolicyOn()) {
            if (currentButton && !currentButton->gameObject()->activeSelf())
                CommonHelper::ShowButtonTween(currentButton.get(), 0.12f);
        } else {
            CommonHelper::HideObject(currentButton.get());
        }
    } else if (!buttonShowed) {
        buttonShowed = true;
        ShowButtonLater();
    }
    cd = static_cast<float>(config->nextTime);
}

void StepSelectAge::ShowButtonLater() {
    const SelectAgeConfig* config = Config();
    const float delay = config ? config->delayShowButtonTime : 0.0f;
    CancelPendingShow();
    // The tween may fire after this component is gone, so it holds a Ref and checks it first.
    Ref<StepSelectAge> self(this);
    pendingShow_ = TweenManager::TweenDelay(
        delay,
        [self] {
            if (!self) return;
            self->pendingShow_.reset();
            // The configuration and the toggle are read again because the policy may have been
            // withdrawn during the delay.
            const SelectAgeConfig* now = Config();
            if (now && now->nextType == NextType::ClickPolicy && !self->PolicyOn()) return;
            CommonHelper::ShowButtonTween(self->currentButton.get(), 0.12f);
        },
        true);
}

void StepSelectAge::CancelPendingShow() {
    if (pendingShow_) pendingShow_->Kill();
    pendingShow_.reset();
}

void StepSelectAge::OnDestroy() {
    // A show still due must not outlive the step.
    CancelPendingShow();
}

}  // namespace WendoLib::Splash::Scripts
