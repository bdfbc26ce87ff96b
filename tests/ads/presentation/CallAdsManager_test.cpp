/*
 * Exercises the static ad calls that game screens use, against a facade whose core records what
 * reaches it. Interstitial calls run their completion before they return, while a rewarded video
 * pays on a later frame, once the facade's reward flag is set. Without a video, a shared hook
 * opens the popups that subscribed to it. The rectangle tests follow the placement name and the
 * size arithmetic. The hook, the screen name and the display density are static state.
 */
#include "ads/presentation/CallAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/presentation/RewardNotReady.h"
#include "engine/camera/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::CallAdsManager;
using PirelLib::Scripts::Ads::RewardNotReady;

// "mission" every 30 s; the medium rectangle off.
constexpr const char* kConfig = R"({
  "interstitial": {"isEnable": true, "minTimeInterstitialShow": 0,
                   "posInfos": [{"pos": "mission", "isShow": true, "timeShow": 30}]},
  "rewarded": {"isEnable": true},
  "mrec": {"isEnable": false}
})";

using CallAdsManagerTest = FacadeTest;

TEST_F(CallAdsManagerTest, ShowInterCompletesOnceBeforeReturningWhetherShownOrRefused) {
    AdsManager* facade = StartWith(kConfig);
    // 31 s gets past the 30 s timeShow of "mission", so the first call is due.
    StepUntil(31.0f, 0.5f);

    int done = 0;
    CallAdsManager::ShowInter("mission", [&] { ++done; });  // shown
    EXPECT_EQ(done, 1);
    EXPECT_EQ(core->calls, (std::vector<std::string>{"IsFAReady:mission", "ShowFA:mission"}));
    EXPECT_FALSE(facade->faAction);  // nothing waits for the close
    EXPECT_EQ(CallAdsManager::currentInterstitial(), "mission");

    // Sets the time since the last ad to 0, below the 30 s interval. The refused call must still
    // complete, or a screen that waits for it would hang.
    facade->LastTimeAd = Time::realtimeSinceStartup();  // the ad closed just now
    facade->isFAHidden = true;
    CallAdsManager::ShowInter("mission", [&] { ++done; });  // refused by the interval
    EXPECT_EQ(done, 2);
    CallAdsManager::ShowInter("unknown", [&] { ++done; });  // refused: not a placement
    EXPECT_EQ(done, 3);
    // Extra frames would reveal a completion that is queued and runs a second time.
    StepFrames(3);
    EXPECT_EQ(done, 3);

    CallAdsManager::ShowInter("mission");  // no completion given: nothing to call
    EXPECT_EQ(done, 3);
}

TEST_F(CallAdsManagerTest, ShowRewardVideoWithoutVideoOpensEveryNotReadyPopupAndPaysNothing) {
    AdsManager* facade = StartWith(kConfig);
    core->rwReady = false;

    // Without any popup nothing happens.
    bool paid = false;
    // The hook has no subscriber yet, so this call must get through an empty list.
    CallAdsManager::ShowRewardVideo("", [&] { paid = true; });

    std::vector<GameObject*> shown;
    for (const char* name : {"PopupA", "PopupB"}) {
        GameObject* root = GameObject::Create(name);
        GameObject* panel = GameObject::Create(std::string(name) + "Panel");
        panel->transform()->SetParent(root->transform());
        panel->SetActive(false);
        // The component sits on the active root and its hidden panel is a child, so the popup can
        // subscribe while nothing of it is visible.
        RewardNotReady* popup = root->AddComponent<RewardNotReady>();
        popup->parent = panel->transform();
        popup->content = panel->transform();
        shown.push_back(panel);
    }
    EXPECT_EQ(CallAdsManager::rewardNotReadyAction.subscriberCount(), 2);
    CallAdsManager::ShowRewardVideo("", [&] { paid = true; });
    for (GameObject* panel : shown) EXPECT_TRUE(panel->activeSelf()) << panel->name();
    EXPECT_TRUE(std::find(core->calls.begin(), core->calls.end(), "ShowRewarded") ==
                core->calls.end());

    // The refused request must not leave its callback behind: if it did, this flag would pay for a
    // video that was never shown.
    facade->isGetReward = true;  // a stray reward report pays nothing either
    StepFrames(2);
    EXPECT_FALSE(paid);

    // A destroyed popup leaves the hook.
    Object::Destroy(shown[0]->parentObject());
    // Destroying the root takes the popup component with it; the frame lets the destruction take
    // effect before the subscribers are counted.
    StepFrames(1);
    EXPECT_EQ(CallAdsManager::rewardNotReadyAction.subscriberCount(), 1);
}

TEST_F(CallAdsManagerTest, AReadyVideoPaysTheFrameAfterItsReward) {
    AdsManager* facade = StartWith(kConfig);
    int paid = 0;
    int notReady = 0;
    Subscription sub = CallAdsManager::rewardNotReadyAction.Subscribe([&] { ++notReady; });
    CallAdsManager::ShowRewardVideo("", [&] { ++paid; });
    EXPECT_EQ(core->calls, std::vector<std::string>{"ShowRewarded"});
    // While the video is open, frames pass without payment; opening it is not enough.
    StepFrames(2);
    EXPECT_EQ(paid, 0);
    // Stands in for the SDK's reward report. The facade picks the flag up on its next frame, so
    // one step is enough to pay.
    facade->isGetReward = true;
    StepFrames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(notReady, 0);
}

TEST_F(CallAdsManagerTest, MediumRectangleCallsNameTheirPlacementAndUpdateSkipsTheEnableTest) {
    StartWith(kConfig);
    GameObject* target = GameObject::Create("Mrec");
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();

    CallAdsManager::ShowMRECApplovin(target, cam, "step_age");
    // The placement name is stored even though the call is refused, so ScreenName does not prove
    // that a rectangle is shown.
    EXPECT_EQ(AdsManager::ScreenName, "step_age");
    EXPECT_TRUE(core->calls.empty());  // the format is off: the facade refuses

    // Unlike the show call, the position update reaches the core with the format off.
    CallAdsManager::UpdateMRECPosition(target, cam, "step_intro");
    EXPECT_EQ(AdsManager::ScreenName, "step_intro");
    EXPECT_EQ(core->calls, std::vector<std::string>{"UpdateMrecPos:camera"});
    // 300 by 250 at density 2 gives 600 by 500 screen pixels.
    EXPECT_EQ(CallAdsManager::GetMRECSize(), Vector2(600.0f, 500.0f));
}

TEST_F(CallAdsManagerTest, MrecSizeFollowsDensityAndTheNearestCanvasScale) {
    GameObject* root = GameObject::Create("Canvas");
    RectTransform::Ensure(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->scaleFactor(2.0f);
    RectTransform* image = RectTransform::Create("Image", root->transform());

    struct Case {
        float dpi;
        Vector2 size;
    };
    // The size is 300 by 250 times dpi / 160, divided by the canvas scale of 2. At 480 dpi the
    // density is 3, so the width is 300 * 3 / 2 = 450 and the height 250 * 3 / 2 = 375. A dpi of 0
    // gives a zero size.
    for (const Case& c : {Case{320.0f, {300.0f, 250.0f}}, Case{480.0f, {450.0f, 375.0f}},
                          Case{0.0f, {0.0f, 0.0f}}}) {
        Screen::SetDpi(c.dpi);
        EXPECT_EQ(CallAdsManager::GetSizeMrec(image), c.size) << c.dpi;
    }
    // The loop ended with dpi 0, so a usable density is set again: 320 / 160 = 2, which cancels
    // the canvas scale and leaves 300 by 250.
    Screen::SetDpi(320.0f);
    CallAdsManager::ResizeMREC(image);
    EXPECT_EQ(image->sizeDelta(), Vector2(300.0f, 250.0f));
    EXPECT_FLOAT_EQ(CallAdsManager::GetDPIDevice(), 2.0f);

    // Outside any canvas the size is in screen pixels, with a warning.
    RectTransform* loose = RectTransform::Create("Loose");
    // With no canvas there is no scale to divide by, so the density of 2 stays in the result.
    EXPECT_EQ(CallAdsManager::GetSizeMrec(loose), Vector2(600.0f, 500.0f));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "under no canvas"));
}

}  // namespace
}  // namespace ads_test
