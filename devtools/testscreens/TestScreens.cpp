#include "devtools/testscreens/TestScreens.h"

#include <string>

#include "ads/library/native/NativeUIManager.h"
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

// Lays controls out in a grid of four columns of 400 x 90, from the top-left of the screen.
class Grid {
public:
    explicit Grid(Transform* parent) : parent_(parent) {}

    RectTransform* Cell(const std::string& name) {
        RectTransform* r = RectTransform::Create(name, parent_);
        r->anchorMin({0, 1});
        r->anchorMax({0, 1});
        r->sizeDelta({400, 90});
        const int col = index_ % 4, row = index_ / 4;
        r->anchoredPosition({230.0f + 460.0f * col, -80.0f - 120.0f * row});
        ++index_;
        return r;
    }
    Button* AddButton(const std::string& name) {
        RectTransform* r = Cell(name);
        r->gameObject()->AddComponent<Image>();
        RectTransform* label = RectTransform::Create("Label", r->transform());
        label->gameObject()->AddComponent<Text>()->text(name);
        return r->gameObject()->AddComponent<Button>();
    }
    InputField* AddInput(const std::string& name, const std::string& text) {
        RectTransform* r = Cell(name);
        r->gameObject()->AddComponent<Image>();
        InputField* input = r->gameObject()->AddComponent<InputField>();
        input->text(text);
        return input;
    }

private:
    Transform* parent_;
    int index_ = 0;
};

RectTransform* FullScreenCanvas(const char* child) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* area = RectTransform::Create(child, canvas->transform());
    area->anchorMin({0, 0});
    area->anchorMax({1, 1});
    area->sizeDelta({0, 0});
    return area;
}

}  // namespace

void BuildAdsDemoScene() {
    RectTransform* area = FullScreenCanvas("Demo");
    RectTransform* nativePanel = RectTransform::Create("NativePanel", area->transform()->parent());
    nativePanel->sizeDelta({600, 300});
    auto* panel = nativePanel->gameObject()->AddComponent<NET::Native_custom::NativeUIManager>();

    // Built inactive so that every reference is set before the screen starts.
    area->gameObject()->SetActive(false);
    AdsDemoUI* demo = area->gameObject()->AddComponent<AdsDemoUI>();
    Grid g(area->transform());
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
    Grid g(area->transform());
    for (const char* name : {"ShowAdInSpector", "LoadNativeAds", "LoadEndCardNativeAds",
                             "ShowNativeAds", "ShowNativeAdsWithEndCard"})
        g.AddButton(name)->onClick.AddPersistentListener(sample, name);
}

}  // namespace VQ_Library::DEBUG
