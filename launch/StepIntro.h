// StepIntro: the intro onboarding step: tutorial pages in the carousel with one tip each, a next
// button after a countdown (or an automatic advance), an interstitial at each page change,
// native slots that follow the pages and one pause for a full-screen native with a delayed
// close button. Depends on BaseStepSplash, ContentCarousel, SplashTracking, CallAdsManager.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "launch/BaseStepSplash.h"

class GameObject;
class Image;

namespace WendoLib::Splash {
class ContentCarousel;
}

namespace WendoLib::Splash::Scripts {

class StepIntro final : public BaseStepSplash {
public:
    static void DefineClass(ClassDefinition<StepIntro>& c);

    std::vector<DelayButtonTxt> delayButtonTxts;
    Ref<Text> tipText;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> nativeFull;
    Ref<ContentCarousel> contentCarousel;
    Ref<Image> closeNativeFullImg;
    Ref<Text> closeNativeFullTimeTxt;
    Ref<GameObject> closeNativeFullButton;
    std::vector<std::string> listTips;
    Ref<Text> currentDelayButtonTxt;
    Coroutine showButtonCoroutine;
    int index = 0;
    bool isShowNativeFull = false;

    Routine InitNA() override;
    void Enter() override;
    void Complete() override { BaseStepSplash::Complete(); }
    void Next() override {}
    void ShowAds() override;
    void GetCurrentButton() override;
    void HideAds() override;
    void ShowNativeFull() override;
    void HideNativeFull() override {}

    // To the next page (the next button, the automatic advance, the full native's close).
    void NextStep();
    void NextOnClick();
    // The tip of a page; "" past the configured tips.
    std::string GetTip(int page);
    void StartDelayShowButton(int time);
    Routine DelayShowButton(int time);
    Routine DelayShowCloseNative();

    static const IntroConfig* Config();
};

}  // namespace WendoLib::Splash::Scripts
