/*
 * Follows a popup that asks the player to confirm a rewarded video and holds the reward callback
 * until it is earned. Show picks one content panel and stores the callback, Confirm requests the
 * video, and the reward arrives frames later through the facade's flag. A paid reward or a cancel
 * closes the popup and drops the callback, while a missing video leaves both in place.
 */
#include "ads/presentation/ConfirmRewardPopup.h"

#include <gtest/gtest.h>

#include "ads/presentation/CallAdsManager.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::CallAdsManager;
using PirelLib::Scripts::Ads::ConfirmRewardPopup;

// A popup with two content panels, both hidden.
class ConfirmRewardPopupTest : public FacadeTest {
protected:
    // The facade is started first, since Confirm goes through it. Children are created in list
    // order, so content index 0 is "Revive" and index 1 is "Trial".
    void SetUp() override {
        FacadeTest::SetUp();
        facade = StartWith(R"({"rewarded": {"isEnable": true}})");
        GameObject* root = GameObject::Create("Confirm");
        for (const char* name : {"Revive", "Trial"}) {
            GameObject* panel = GameObject::Create(name);
            panel->transform()->SetParent(root->transform());
            panel->SetActive(false);
        }
        // Hidden before the component is added, so the popup starts closed and Show has to
        // activate it.
        root->SetActive(false);
        popup = root->AddComponent<ConfirmRewardPopup>();
        for (const auto& child : root->children()) popup->content.emplace_back(child->transform());
    }
    GameObject* Panel(int i) { return popup->content[i]->gameObject(); }

    AdsManager* facade = nullptr;
    ConfirmRewardPopup* popup = nullptr;
};

TEST_F(ConfirmRewardPopupTest, TheEarnedRewardRunsTheCallbackOnceAndClosesThePopup) {
    int rewards = 0;
    popup->Show(1, [&] { ++rewards; });
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(Panel(1)->activeSelf());
    EXPECT_FALSE(Panel(0)->activeSelf());
    EXPECT_EQ(popup->currentContent.get(), popup->content[1].get());

    popup->Confirm();
    EXPECT_EQ(core->calls, std::vector<std::string>{"ShowRewarded"});
    StepFrames(2);
    EXPECT_EQ(rewards, 0);  // nothing before the reward is earned
    // The flag plays the part of the SDK's report; setting it before Confirm would test a reward
    // without a request.
    facade->isGetReward = true;
    StepFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Panel(1)->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Both references are released after the payment, so a second report finds nothing to run and
    // the next Show starts clean.
    EXPECT_FALSE(popup->completeCallback);
    EXPECT_FALSE(popup->currentContent);
}

TEST_F(ConfirmRewardPopupTest, CancelDropsTheCallbackSoALaterRewardDoesNotRunIt) {
    int rewards = 0;
    popup->Show(0, [&] { ++rewards; });
    popup->Confirm();  // the video is on screen
    // The video cannot be taken back once it is open, so Cancel has to clear the stored callback;
    // the reward flag set below then finds nothing to pay.
    popup->Cancel();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(0)->activeSelf());
    facade->isGetReward = true;
    StepFrames(2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(ConfirmRewardPopupTest, WithoutAVideoThePopupStaysOpenAndTheNotReadyHookFires) {
    core->rwReady = false;
    int notReady = 0;
    Subscription sub = CallAdsManager::rewardNotReadyAction.Subscribe([&] { ++notReady; });
    int rewards = 0;
    popup->Show(0, [&] { ++rewards; });
    popup->Confirm();
    EXPECT_EQ(notReady, 1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(Panel(0)->activeSelf());
    // The callback is kept, so the player can press Confirm again once a video is available.
    EXPECT_TRUE(popup->completeCallback);

    // An index outside the list opens the popup without a panel.
    popup->Show(5, nullptr);
    EXPECT_FALSE(popup->currentContent);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "no content panel 5"));
}

}  // namespace
}  // namespace ads_test
