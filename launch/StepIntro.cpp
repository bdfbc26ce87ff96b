/*
 * Walks the player through the configured intro pages, with a countdown before each page's button
 * appears. Enter sets up page 0, GetCurrentButton picks the button and starts the first countdown,
 * and a finished DelayShowButton either shows that button or calls NextStep. NextStep is the one
 * place that raises index: it swaps the ads, may pause once for a full-screen native, then starts
 * the next countdown or completes the step. index is zero-based, while the tracking events count
 * pages from 1.
 */
#include "launch/StepIntro.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/MRECObject.h"
#include "core/helpers/CommonHelper.h"
#include "core/helpers/LogHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launch/ContentCarousel.h"
#include "launch/SplashTracking.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Splash::Scripts {

using PirelLib::Scripts::Ads::CallAdsManager;
using ::WendoLib::Scripts::Common::CommonRemoteConfig;

void StepIntro::DefineClass(ClassDefinition<StepIntro>& c) {
    c.FullName("_0.WendoLib.Splash.Scripts.StepIntro")
        .Method("NextStep", &StepIntro::NextStep)
        .Method("NextOnClick", &StepIntro::NextOnClick);
}

const IntroConfig* StepIntro::Config() {
    const auto& value = CommonRemoteConfig::CustomConfigValue;
    return value && value->introConfig ? &*value->introConfig : nullptr;
}

Routine StepIntro::InitNA() {
    co_await WaitUntil([] { return ConfigParsed(); });
    const IntroConfig* config = Config();
    if (config && config->adsType == AdFormatType::Native)
        KeepConfiguredSlots(config->adsPosition, true);
    gameObject()->SetActive(false);
}

void StepIntro::Enter() {
    const IntroConfig* config = Config();
    if (!config || config->tutorialCount <= 0) {
        Debug::LogWarning("[Splash] the intro step has no pages configured: skipped");
        Complete();
        return;
    }
    BaseStepSplash::Enter();
    CommonHelper::ShowObject(contentCarousel.get());
    SplashTracking::OnboardingShow(1);
    index = 0;
    if (tipText) tipText->text(GetTip(0));
}

std::string StepIntro::GetTip(int page) {
    // Tips already set in listTips win; the configured ones are copied in only when it is empty,
    // and then kept for later pages.
    if (listTips.empty()) {
        const IntroConfig* config = Config();
        if (config && config->tipText) listTips = *config->tipText;
    }
    if (page < 0 || page >= static_cast<int>(listTips.size())) {
        Debug::LogWarning("[Splash] no tip for intro page {}", page);
        return "";
    }
    return listTips[static_cast<size_t>(page)];
}

void StepIntro::ShowAds() {
    if (const IntroConfig* config = Config()) ShowConfiguredAds(config->adsType);
}

void StepIntro::HideAds() {
    if (const IntroConfig* config = Config()) HideConfiguredAds(config->adsType);
}

void StepIntro::GetCurrentButton() {
    // Once a button is found, later calls leave here, so the running countdown is not restarted.
    if (currentButton) return;
    const IntroConfig* config = Config();
    if (!config) return;
    currentButton = FindButton(config->buttonType, config->buttonPos);
    auto text =
        std::find_if(delayButtonTxts.begin(), delayButtonTxts.end(),
                     [config](const DelayButtonTxt& d) { return d.pos == config->buttonPos; });
    currentDelayButtonTxt = text != delayButtonTxts.end() ? text->tmp : Ref<Text>();
    StyleButton(currentButton.get(), *config);
    StartDelayShowButton(config->delayShowButtonTime);
}

void StepIntro::StartDelayShowButton(int time) {
    StopRoutine(showButtonCoroutine);
    showButtonCoroutine = StartRoutine(DelayShowButton(time));
}

Routine StepIntro::DelayShowButton(int time) {
    CommonHelper::HideObject(currentButton.get());
    CommonHelper::ShowObject(currentDelayButtonTxt.get());
    // With time 3 the text counts 3, 2, 1 at one-second steps; 0 or less skips the loop and goes
    // straight to the button.
    for (int i = time; i > 0; --i) {
        if (currentDelayButtonTxt) currentDelayButtonTxt->text(fmt::format("Next in {}s...", i));
        co_await WaitForSeconds(1.0f);
    }
    CommonHelper::HideObject(currentDelayButtonTxt.get());
    const IntroConfig* config = Config();
    // Without a button to press the pages go on by themselves rather than stall.
    if ((config && config->isAutoNext) || !currentButton) {
        NextStep();
    } else {
        CommonHelper::ShowObject(currentButton.get());
    }
}

void StepIntro::NextOnClick() {
    PlayClickSound();
    NextStep();
    if (contentCarousel) contentCarousel->MoveToNextPage();
}

void StepIntro::NextStep() {
    HideAds();
    ShowAds();
    // The slot is read after the ads were swapped. A full-screen slot holds the page once: the
    // flag is set and index stays, so the next call, such as the one from the native's close, gets
    // past this test and moves on.
    const NativeObject* slot = CurrentSlot();
    if (!isShowNativeFull && slot && slot->isNativeFull) {
        isShowNativeFull = true;
        return;
    }
    CallAdsManager::ShowInter(fmt::format("next_step_intro_{}", index));
    CallAdsManager::HideBanner();
    CommonHelper::ShowObject(contentCarousel.get());
    ++index;
    SplashTracking::OnboardingNext(index);
    // Ends the old countdown, which could otherwise call NextStep again for a page already left or
    // after Complete.
    StopRoutine(showButtonCoroutine);
    const IntroConfig* config = Config();
    // With tutorialCount 3 the calls raise index to 1 and 2, which show pages 2 and 3, and then to
    // 3, which completes the step.
    if (config && index < config->tutorialCount) {
        SplashTracking::OnboardingShow(index + 1);
        if (tipText) tipText->text(GetTip(index));
        StartDelayShowButton(config->nextTime);
    } else {
        Complete();
    }
}

void StepIntro::ShowNativeFull() {
    // Without a loaded native the page stays as it is; otherwise its parts make way, and NextStep
    // shows the carousel again.
    if (!nativeFull || !nativeFull->Loaded()) return;
    StartRoutine(DelayShowCloseNative());
    CommonHelper::HideObject(contentCarousel.get());
    CommonHelper::HideObject(currentButton.get());
    CommonHelper::HideObject(currentDelayButtonTxt.get());
    CommonHelper::HideObject(mrecObject.get());
    CallAdsManager::HideMRECApplovin();
}

Routine StepIntro::DelayShowCloseNative() {
    const IntroConfig* config = Config();
    const float totalDelay = config ? static_cast<float>(config->delayShowClose) : 0.0f;
    float elapsed = 0;
    // A delay of 0 skips the loop, so the division below never has a zero divisor. With a 3 s
    // delay and 1.2 s elapsed the text shows 1 (1.8 cut down) and the fill is 0.4.
    while (totalDelay > elapsed) {
        elapsed += Time::deltaTime();
        if (closeNativeFullTimeTxt)
            closeNativeFullTimeTxt->text(
                std::to_string(static_cast<int>(std::max(0.0f, totalDelay - elapsed))));
        if (closeNativeFullImg) closeNativeFullImg->fillAmount(elapsed / totalDelay);
        co_await NextFrame{};
    }
    CommonHelper::HideObject(closeNativeFullTimeTxt.get());
    CommonHelper::HideObject(closeNativeFullImg.get());
    CommonHelper::ShowObject(closeNativeFullButton.get());
}

}  // namespace WendoLib::Splash::Scripts
