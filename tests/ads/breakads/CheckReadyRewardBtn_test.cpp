/*
 * Tests that a button's readiness events follow the state of the rewarded ad, which the test
 * switches through the recording core. The current state is raised on enabling, and after that
 * only a change found by polling raises an event.
 */
#include "ads/library/breakads/CheckReadyRewardBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::CheckReadyRewardBtn;
using CheckReadyRewardBtnTest = FacadeTest;

TEST_F(CheckReadyRewardBtnTest, RaisesOnEnableAndOnEveryChangePolledOnRealTime) {
    StartWith(R"({"rewarded": {"isEnable": true}})");
    std::vector<std::string> seen;
    GameObject* button = GameObject::Create("RewardButton");
    // Kept inactive while the listeners are attached, because enabling raises the first event at
    // once and it would otherwise be missed.
    button->SetActive(false);
    auto* check = button->AddComponent<CheckReadyRewardBtn>();
    check->debuggable = true;
    check->onReadyAds.AddListener([&] { seen.push_back("ready"); });
    check->onNotReadyAds.AddListener([&] { seen.push_back("not ready"); });
    button->SetActive(true);
    EXPECT_EQ(seen, std::vector<std::string>{"ready"});
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "On ready RW"));

    Time::timeScale(0.0f);  // polled on real time
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_EQ(seen.size(), 1u);  // no change, no event

    core->rwReady = false;
    const float changed = Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntilTrue([&] { return seen.size() == 2; }));
    // A change can come just after a poll, so it may take a whole refreshTime to be noticed; 0.05
    // s allows for the frame steps.
    EXPECT_LE(Time::realtimeSinceStartup() - changed, check->refreshTime + 0.05f);
    EXPECT_EQ(seen.back(), "not ready");

    core->rwReady = true;
    ASSERT_TRUE(StepUntilTrue([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.back(), "ready");

    // Disabled: no polling; enabling again raises the current state at once.
    check->enabled(false);
    core->rwReady = false;
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    // Still three events although the state has changed: it is reported only when the component is
    // enabled again.
    EXPECT_EQ(seen.size(), 3u);
    check->enabled(true);
    EXPECT_EQ(seen.back(), "not ready");
}

}  // namespace
}  // namespace ads_test
