/*
 * Drives the on-screen ad view directly with mediation events and checks the texts it writes. A
 * view from MakeView has two rows: Init resets both, while the network events write to the second
 * one, index 1. The status, event and info texts change independently, so several tests raise
 * events in sequence and check what an earlier one left behind. The last two tests go through the
 * ads facade instead, where a show call sets a text at once and a flag on the facade may change it
 * a frame later.
 */
#include "devtools/AdFormatViewManager.h"

#include <gtest/gtest.h>

#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

using platform::ads::AdapterResponseInfo;
using platform::ads::AdError;
using platform::ads::AdValue;
using platform::ads::ResponseInfo;
using platform::ads::Reward;

class AdFormatViewTest : public DevtoolsTest {};

// The status line and the second row are dirtied first, so the reset has something to clear. The
// prefix tells which of the two update methods wrote the line.
TEST_F(AdFormatViewTest, InitResetsEveryRowAndTheStatusLine) {
    AdFormatViewManager* view = MakeView("FA");
    view->UpdateDebugText("Call play => Success request || Ready: True");
    EXPECT_EQ(view->debugText->text(), "[MEDIATION] Call play => Success request || Ready: True");
    view->Admob_UpdateDebugText("loading");
    EXPECT_EQ(view->debugText->text(), "[ADMOB] loading");
    view->Admob_OnLoadEvent("unit");
    view->Init();
    EXPECT_EQ(view->debugText->text(), "----");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Row(view, i, "impressions"), "Paid rev count: 0");
        EXPECT_EQ(Row(view, i, "revenue"), "Total revenue: 0$");
        EXPECT_EQ(Row(view, i, "status"), "----");
        EXPECT_EQ(Row(view, i, "event"), "----");
        EXPECT_EQ(Row(view, i, "info"), "----");
    }
}

TEST_F(AdFormatViewTest, PaidEventsCountAndSumOnTheSecondRow) {
    AdFormatViewManager* view = MakeView("RW");
    // The amounts are millionths of the currency unit: 1500 + 2500 = 4000, which is a total of
    // 0.004. The info text shows just the latest payment, 2500 as 0.0025USD.
    AdValue a{1500, "USD"}, b{2500, "USD"};
    view->Admob_OnPaidEvent("unit", &a);
    view->Admob_OnPaidEvent("unit", &b);
    EXPECT_EQ(Row(view, 1, "impressions"), "Paid rev count: 2");
    EXPECT_EQ(view->unit[1]->totalImpression, 2);
    EXPECT_NEAR(view->unit[1]->totalRevenue, 0.004, 1e-9);
    EXPECT_EQ(Row(view, 1, "event"), "AdPaid");
    EXPECT_EQ(Row(view, 1, "info"), "  Revenue: 0.0025USD");
    EXPECT_EQ(Row(view, 0, "impressions"), "Paid rev count: 0");  // the first row is only reset

    // A null value is reported in the info text but not counted, so the impressions stay at 2.
    view->Admob_OnPaidEvent("unit", nullptr);
    EXPECT_EQ(Row(view, 1, "info"), "AdValue is null");
    EXPECT_EQ(view->unit[1]->totalImpression, 2);
}

TEST_F(AdFormatViewTest, NetworkEventsSetStatusEventNameAndDetails) {
    AdFormatViewManager* view = MakeView("AO");
    // Loading changes the status alone; the event name keeps its reset text until the Loaded
    // event.
    view->Admob_OnLoadEvent("unit");
    EXPECT_EQ(Row(view, 1, "status"), "Loading");
    EXPECT_EQ(Row(view, 1, "event"), "----");

    // This response exists but has no loaded adapter, hence the adapter message and not the
    // "AdInfo is null" that a null response gives.
    ResponseInfo response;
    view->Admob_OnLoadedEvent("unit", &response);
    EXPECT_EQ(Row(view, 1, "status"), "Ready");
    EXPECT_EQ(Row(view, 1, "event"), "Loaded");
    EXPECT_EQ(Row(view, 1, "info"), "AdapterResponseInfo is null");

    // The message, not the code 3, is what the failure events show as info.
    AdError error{3, "No fill."};
    struct Case {
        std::function<void()> raise;
        const char* event;
        std::string info;
    };
    // The order matters: the Loaded event above left the status at "Ready" and none of these
    // events may change it. ImpressionRecord comes right after a failure, so its empty info also
    // shows that "No fill." was cleared.
    const Case cases[] = {
        {[&] { view->Admob_OnLoadFailedEvent("unit", error); }, "LoadFailed", "No fill."},
        {[&] { view->Admob_OnImpressionRecordedEvent("unit"); }, "ImpressionRecord", ""},
        {[&] { view->Admob_OnClickedEvent("unit"); }, "Clicked", ""},
        {[&] { view->Admob_OnFullScreenContentOpenedEvent("unit"); }, "FullScreenContentOpened",
         ""},
        {[&] { view->Admob_OnFullScreenContentClosedEvent("unit"); }, "FullScreenContentClosed",
         ""},
        {[&] { view->Admob_OnFullScreenContentFailedEvent("unit", error); },
         "FullScreenContentFailed", "No fill."},
        {[&] {
             // Of the reward only the amount reaches the info text, as "10"; the type "coins" is
             // not shown.
             view->Admob_OnPlayerReceivedReward("unit", Reward{"coins", 10});
         },
         "ReceiveReward", "10"},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(Row(view, 1, "event"), c.event);
        EXPECT_EQ(Row(view, 1, "info"), c.info) << c.event;
        EXPECT_EQ(Row(view, 1, "status"), "Ready") << c.event;
    }
    EXPECT_EQ(Row(view, 0, "event"), "----");
}

TEST_F(AdFormatViewTest, AViewWithOneRowIgnoresNetworkEvents) {
    AdFormatViewManager* view = MakeView("BN");
    // Leaves just row 0. The network handlers write to index 1, so they have to check the row
    // count first, or they would read past the end of the vector.
    view->unit.pop_back();
    AdValue v{1000, "USD"};
    view->Admob_OnLoadEvent("unit");
    view->Admob_OnPaidEvent("unit", &v);
    view->Admob_OnClickedEvent("unit");
    EXPECT_EQ(Row(view, 0, "status"), "----");
    EXPECT_EQ(Row(view, 0, "impressions"), "Paid rev count: 0");
}

// GetInfoAd is static and needs no view. The whole text is compared once, to pin down the order of
// the lines and the "null" written for a missing mapping or error.
TEST_F(AdFormatViewTest, ResponseTextListsTheLoadedAdapter) {
    EXPECT_EQ(AdFormatViewManager::GetInfoAd(nullptr), "AdInfo is null");
    ResponseInfo response;
    AdapterResponseInfo a;
    a.adapterClassName = "SimAdapter";
    a.adSourceId = "src1";
    a.adSourceName = "SimNet";
    a.adSourceInstanceId = "inst1";
    a.adSourceInstanceName = "Instance";
    a.latencyMillis = 120;
    response.loadedAdapter = a;
    const std::string withoutMapping = AdFormatViewManager::GetInfoAd(&response);
    // The last line is built from the adapter's own ToString(), so the test does not depend on how
    // that text is formatted.
    EXPECT_EQ(withoutMapping,
              "=== Adapter Response Info ===\nAdapterClassName: SimAdapter\nAdSourceId: src1\n"
              "AdSourceName: SimNet\nAdSourceInstanceId: inst1\nAdSourceInstanceName: Instance\n"
              "AdUnitMapping:\n  null\nLatencyMillis: 120\nAdError: null\nToString(): " +
                  a.ToString() + "\n");

    // Two entries, so the check covers one indented "key => value" line per entry and their order.
    // The adapter is assigned again below so that the response carries the new fields.
    a.adUnitMapping = {{"placement", "p1"}, {"zone", "z"}};
    a.adError = AdError{1, "bad"};
    response.loadedAdapter = a;
    const std::string withMapping = AdFormatViewManager::GetInfoAd(&response);
    EXPECT_NE(withMapping.find("AdUnitMapping:\n  placement => p1\n  zone => z\n"),
              std::string::npos);
    EXPECT_NE(withMapping.find("AdError: bad\n"), std::string::npos);
}

TEST_F(AdFormatViewTest, TestButtonsShowThroughTheFacade) {
    // Lists "play" as a placement that may be shown, which lets ShowFA reach the core.
    StartWith(R"({"interstitial": {"isEnable": true, "posInfos": [{"pos": "play", "isShow": true}]},
                  "rewarded": {"isEnable": true}})");
    AdsManager* facade = AdsManager::Ins();
    AdFormatViewManager* view = MakeView("FA");
    view->inputPos = Input("play");

    view->ShowFAAd();
    EXPECT_EQ(view->showAdText->text(), "Call Show Ad");
    EXPECT_EQ(core->calls.back(), "ShowFA:play");
    // Setting the flag by hand plays the part of the ad closing. The completion text appears only
    // after a frame has been stepped.
    facade->isFAHidden = true;
    StepFrames(1);
    EXPECT_EQ(view->showAdText->text(), "Show Ad Complete!");

    view->ShowRwAd();
    EXPECT_EQ(view->showAdText->text(), "Call Show Ad");
    // The rewarded button uses the fixed placement "test", not the "play" typed into the input.
    EXPECT_EQ(AdsManager::LastRewardedPos, "test");
    facade->isGetReward = true;
    StepFrames(1);
    EXPECT_EQ(view->showAdText->text(), "Earn Reward!");
}

// The format is enabled but "unlisted" is not among its placements. No frame is stepped here: a
// refusal has to complete inside the call, or the caller would wait for an ad that never opens.
TEST_F(AdFormatViewTest, ARefusedInterstitialStillCompletes) {
    StartWith(R"({"interstitial": {"isEnable": true}})");
    AdFormatViewManager* view = MakeView("FA");
    view->inputPos = Input("unlisted");
    view->ShowFAAd();
    EXPECT_EQ(view->showAdText->text(), "Show Ad Complete!");
}

}  // namespace
}  // namespace devtools_test
