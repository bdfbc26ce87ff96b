/*
 * Builds the object trees of two ad test scenes in code. Both builders start from the same canvas
 * and event system, then place their controls through a grid that numbers cells in call order. The
 * facade demo stores each control in a field of its component, while the plug-in sample attaches
 * its buttons to methods by name.
 */
#include "devtools/testscreens/TestScreens.h"

#include <string>

#include "ads/library/native/NativeUIManager.h"
#include "core/helpers/UiRects.h"
#include "devtools/UiBuild.h"
#include "devtools/testscreens/AdsDemoUI.h"
#include "devtools/testscreens/CallAdsSample.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG {

namespace {

// Returns the stretched child and not the canvas, so callers that need the canvas go through the
// child's parent.
RectTransform* FullScreenCanvas(const char* child) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    return UiRects::Stretched(child, canvas->transform());
}

}  // namespace

void BuildAdsDemoScene() {
    RectTransform* area = FullScreenCanvas("Demo");
    // A sibling of the demo area, so switching that area off below leaves the native panel active.
    RectTransform* nativePanel = RectTransform::Create("NativePanel", area->transform()->parent());
    nativePanel->sizeDelta({600, 300});
    auto* panel = nativePanel->gameObject()->AddComponent<NET::Native_custom::NativeUIManager>();

    // Built inactive so that every reference is set before the screen starts.
    area->gameObject()->SetActive(false);
    // AdsDemoUI wires its buttons in Start and skips unset ones, so a field filled after
    // activation could leave its button dead.
    AdsDemoUI* demo = area->gameObject()->AddComponent<AdsDemoUI>();
    ui::Grid g(area->transform());
    demo->nativeUI = panel;
    demo->interstitialPosInput = g.AddInput("InterstitialPos", "play");
    demo->requestInterstitialBtn = g.AddButton("RequestInterstitial");
    demo->checkInterstitialBtn = g.AddButton("CheckInterstitial");
    demo->showInterstitialBtn = g.AddButton("ShowInterstitial");
    demo->rewardPosInput = g.AddInput("RewardPos", "reward");
    demo->showRewardBtn = g.AddButton("ShowReward");
    demo->showBannerBtn = g.AddButton("ShowBanner");
    demo->hideBannerBtn = g.AddButton("HideBanner");
    demo->destroyBannerBtn = g.AddButton("DestroyBanner");
    // An empty cell serves as the target. As the tenth cell it has index 9, which gives column 1,
    // row 2 and the position (690, -320).
    demo->mrecTargetObject = g.Cell("MrecTarget")->gameObject();
    demo->showMrecBtn = g.AddButton("ShowMrec");
    demo->hideMrecBtn = g.AddButton("HideMrec");
    demo->destroyMrecBtn = g.AddButton("DestroyMrec");
    demo->checkAppOpenReadyBtn = g.AddButton("CheckAppOpenReady");
    demo->nativePosInput = g.AddInput("NativePos", "NA_menu");
    demo->requestNativeBtn = g.AddButton("RequestNative");
    demo->showNativeBtn = g.AddButton("ShowNative");
    demo->refreshNativeBtn = g.AddButton("RefreshNative");
    demo->finishNativeBtn = g.AddButton("FinishNative");
    area->gameObject()->SetActive(true);
}

void BuildCallAdsSampleScene() {
    RectTransform* area = FullScreenCanvas("Sample");
    CallAdsSample* sample = area->gameObject()->AddComponent<CallAdsSample>();
    ui::Grid g(area->transform());
    // Each name is both the button's label and the method to call, so it must match a name
    // registered in CallAdsSample::DefineClass.
    for (const char* name : {"ShowAdInSpector", "LoadNativeAds", "LoadEndCardNativeAds",
                             "ShowNativeAds", "ShowNativeAdsWithEndCard"})
        g.AddButton(name)->onClick.AddPersistentListener(sample, name);
}

}  // namespace VQ_Library::DEBUG
