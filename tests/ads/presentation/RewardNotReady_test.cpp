/*
 * Shows the popup by invoking the hook in CallAdsManager, hides it, then destroys it and checks
 * that the hook has no subscriber left.
 */
#include "ads/presentation/RewardNotReady.h"

#include <gtest/gtest.h>

#include "ads/presentation/CallAdsManager.h"
#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using PirelLib::Scripts::Ads::CallAdsManager;
using PirelLib::Scripts::Ads::RewardNotReady;

class RewardNotReadyTest : public EngineTest {};

TEST_F(RewardNotReadyTest, ItAnswersTheHookWhileItLivesAndHidesItsParent) {
    GameObject* root = GameObject::Create("NotReady");
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(root->transform());
    // Starts hidden, so it is the hook that must show it; the root that carries the component
    // stays active.
    body->SetActive(false);
    RewardNotReady* popup = root->AddComponent<RewardNotReady>();
    popup->parent = body->transform();
    popup->content = body->transform();

    CallAdsManager::rewardNotReadyAction.Invoke();
    EXPECT_TRUE(body->activeSelf());
    StepFrames(30);  // the pop-in runs out
    EXPECT_EQ(body->transform()->localScale(), Vector3::one);

    popup->Hide();  // no sound asset registered: the click is skipped
    EXPECT_FALSE(body->activeSelf());

    Object::Destroy(root);
    // Lets the destruction take effect. The hook is static, so a subscription left behind would
    // outlive this test.
    StepFrames(1);
    EXPECT_FALSE(CallAdsManager::rewardNotReadyAction.HasSubscribers());
}

}  // namespace
