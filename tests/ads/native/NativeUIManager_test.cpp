/*
 * Drives a native ad panel through loading, showing, reloading and finishing against a simulated
 * SDK. A request tries the units "hi", "me" and "all" in that order, moving on when one has no
 * fill, and waits ten seconds of game time after the last failure. Each test calls Boot first,
 * because it creates the services and hands the placements and units to the facade, and only then
 * makes panels. Answers come back over later frames, so tests step frames until a state is reached
 * and then compare the recorded requests, log and analytics. The fixture's requests list shows
 * which units were asked and when.
 */
#include "ads/library/native/NativeUIManager.h"

#include <gtest/gtest.h>

#include "platform/analytics/Analytics.h"
#include "tests/ads/native/PanelFixture.h"

namespace ads_test {
namespace {

// The text parameter of an analytics event ("" when absent).
std::string Param(const platform::analytics::LoggedEvent& e, const std::string& name) {
    // Integers are turned into text so that callers compare one type: an is_load of 1 comes back
    // as "1". A parameter that holds some other type is treated like an absent one.
    for (const auto& p : e.parameters)
        if (p.name == name) {
            if (auto* s = std::get_if<std::string>(&p.value)) return *s;
            if (auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
        }
    return "";
}

// "unit:is_load" of every ad_request event, in order.
std::vector<std::string> AdRequests() {
    std::vector<std::string> out;
    for (const auto& e : platform::analytics::LoggedEvents())
        if (e.name == "ad_request")
            out.push_back(Param(e, "ad_unit_id") + ":" + Param(e, "is_load"));
    return out;
}

const LoadOutcome kFill = LoadOutcome::Fill();
const LoadOutcome kNoFill = LoadOutcome::NoFill();

TEST_F(PanelTest, TheWaterfallFallsFromHighToAllWithoutDelayAndAResultResetsTheStep) {
    // The three lists are the outcomes for "hi", "me" and "all" in that order, so only the
    // cheapest unit has an ad here.
    Boot({kNoFill}, {kNoFill}, {kFill});
    std::vector<std::string> loaded;
    Subscription sub = Native::OnAdLoaded.Subscribe(
        [&](std::string id, platform::ads::ResponseInfo) { loaded.push_back(id); });
    NativeUIManager* panel = MakePanel();
    EXPECT_FALSE(panel->gameObject()->activeSelf());  // off from its creation

    EXPECT_TRUE(panel->Request("menu"));
    EXPECT_TRUE(panel->Requesting());
    EXPECT_FALSE(panel->Request("menu"));  // a load runs
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    EXPECT_EQ(RequestedIds(), (std::vector<std::string>{"hi", "me", "all"}));
    // Each cheaper tier starts as soon as the previous answer reaches the main thread.
    EXPECT_LT(requests[2].second - requests[0].second, 1.2f);
    // The step goes back to 0 so that the next request starts with the high tier, while the id
    // still names the unit that filled.
    EXPECT_EQ(panel->CurrentRequestOrder(), 0);
    EXPECT_EQ(panel->CurrentId(), "all");
    // The time covers the last load alone, about 500 ms. Summed over the three tiers it would be
    // near 1500.
    EXPECT_NEAR(panel->NativeLoadTime(), 500, 20);
    // The two extra frames give the loaded event and the analytics entries time to arrive before
    // they are compared.
    StepFrames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"all"});
    // A single request leaves one analytics entry per tier tried, with 0 for each failure and 1
    // for the fill.
    EXPECT_EQ(AdRequests(), (std::vector<std::string>{"hi:0", "me:0", "all:1"}));

    EXPECT_TRUE(panel->Show());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->ShowingUI());
    EXPECT_EQ(headline->headlineText->text(), "All-price ad");
    EXPECT_FALSE(panel->Show());         // shows one already
    EXPECT_FALSE(panel->RefreshFlag());  // reload time 0: kept until finished
}

TEST_F(PanelTest, AfterTheLastTierFailsThePanelWaitsTenSecondsOfGameTimeEvenWhenHidden) {
    Boot({kNoFill}, {kNoFill}, {kNoFill, kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->WaitingWhenRequestFail(); }, 300));
    EXPECT_EQ(RequestedIds(), (std::vector<std::string>{"hi", "me", "all"}));
    // The wait is measured from this moment. The panel's object is inactive the whole time, so the
    // countdown may not depend on the object being switched on.
    const float failedAt = Time::time();
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Requests and shows during the wait start nothing.
    EXPECT_TRUE(panel->Request("menu"));
    // Request returned true above although no load began. Its result does not tell whether a load
    // is running; Requesting() does.
    EXPECT_FALSE(panel->Show());
    EXPECT_FALSE(panel->Requesting());

    // The first pass made three requests, so the fourth marks the end of the wait.
    ASSERT_TRUE(StepUntilTrue([&] { return requests.size() == 4; }, 1000));
    EXPECT_NEAR(requests[3].second - failedAt, 10.0f, 0.1f);
    EXPECT_EQ(requests[3].first, "hi");  // from the top again
    EXPECT_FALSE(panel->WaitingWhenRequestFail());
}

TEST_F(PanelTest, AnAllPriceOnlyPlacementAsksOneUnitAndRetriesItTenSecondsLater) {
    // "hi" would fill if it were asked, so seeing only "all" proves that the dearer tiers are
    // skipped and not merely failing.
    Boot({kFill}, {kFill}, {kNoFill, kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("all_only");
    EXPECT_TRUE(panel->UseAllPrice());
    ASSERT_TRUE(StepUntilTrue([&] { return panel->WaitingWhenRequestFail(); }, 300));
    EXPECT_EQ(RequestedIds(), std::vector<std::string>{"all"});
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 1200));
    EXPECT_EQ(RequestedIds(), (std::vector<std::string>{"all", "all"}));
    // Half a second for the failed load plus the ten-second wait makes 10.5, and the rest allows
    // for handling the answers between frames.
    EXPECT_NEAR(requests[1].second - requests[0].second, 10.6f, 0.2f);
}

TEST_F(PanelTest, TheReloadCountdownReplacesTheShownAdWithDefaultsUntilTheNextLoads) {
    Boot({kFill}, {kFill}, {kFill});
    // Boot built the services from its own local profile, so changing the member has no effect
    // until the services are created again from it.
    profile.ads.Unit(platform::ads::kFormatNative, "hi").native.headline = "";
    services = std::make_unique<platform::Services>(profile);  // the high tier has no headline
    NativeUIManager* panel = MakePanel();
    panel->Request("reload");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    ASSERT_TRUE(panel->Show());
    const float shownAt = Time::time();
    EXPECT_TRUE(panel->RefreshFlag());
    EXPECT_FLOAT_EQ(panel->RefreshTimer(), 30.0f);
    // The ad came without a headline, so the element falls back to its default text.
    EXPECT_EQ(headline->headlineText->text(), "ADVERTISEMENT");

    headline->headlineText->text("stale");
    ASSERT_TRUE(StepUntilTrue([&] { return requests.size() == 2; }, 2500));
    EXPECT_NEAR(Time::time() - shownAt, 30.0f, 0.05f);
    // The old ad is gone as soon as the new request starts, not when the new ad arrives. In
    // between the panel has no ad at all.
    EXPECT_FALSE(panel->ShowingAd());
    EXPECT_FALSE(panel->CurrentAd());
    ASSERT_TRUE(StepUntilTrue([&] { return panel->ShowingAd(); }, 300));
    EXPECT_TRUE(panel->RefreshFlag());
    EXPECT_TRUE(Debug::CapturedContains("[NA Admob] Displayed Refresh Native"));
}

TEST_F(PanelTest, APanelStaysBoundToItsFirstPlacementAndUnusablePlacementsNeverLoad) {
    Boot({kFill}, {kFill}, {kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("all_only");
    // Were the panel to switch to "menu", it would gain three tiers. Both the position and
    // UseAllPrice() must stay as the first request set them.
    panel->Request("menu");
    EXPECT_EQ(panel->Pos(), "all_only");
    EXPECT_TRUE(panel->UseAllPrice());
    panel->elements.clear();
    panel->GetElements();  // the editor action finds the inactive child's element
    ASSERT_EQ(panel->elements.size(), 1u);
    EXPECT_EQ(panel->elements[0].get(), headline);

    // Each name fails differently: "off" has units but is switched off, "no_units" has an entry
    // but no unit record, and "unknown" has neither.
    for (const char* pos : {"off", "no_units", "unknown"}) {
        NativeUIManager* other = MakePanel(std::string("Panel_") + pos);
        EXPECT_TRUE(other->Request(pos));
        EXPECT_FALSE(other->IsAble()) << pos;
        EXPECT_FALSE(other->Show());
        EXPECT_FALSE(other->Requesting());
    }
    EXPECT_TRUE(Debug::CapturedContains("[NA Admob] cannot get ID or Configs at: no_units"));
    EXPECT_TRUE(Debug::CapturedContains("[NA Admob] cannot get ID or Configs at: unknown"));
    StepFrames(60);
    EXPECT_EQ(RequestedIds(), std::vector<std::string>{"all"});
}

TEST_F(PanelTest, NativeAdsSwitchedOffInTheConfigurationMeanNoRequestAtAll) {
    // The placement is enabled and its units exist, so the switch of the whole format is the only
    // thing that can hold the request back.
    Boot({kFill}, {kFill}, {kFill},
         R"({"native": {"isEnable": false, "posInfos": [{"pos": "menu", "isEnable": true}]}})");
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    EXPECT_FALSE(panel->Show());
    StepFrames(60);
    EXPECT_TRUE(requests.empty());
}

TEST_F(PanelTest, ShowOnAnUnloadedPanelLoadsFirstAndTheSecondShowDraws) {
    Boot({kFill}, {kFill}, {kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    // Finishing empties the panel but leaves it bound to "menu", which lets Show start the next
    // load without another Request call.
    panel->FinishNative(true);
    EXPECT_FALSE(panel->Loaded());

    EXPECT_FALSE(panel->Show());
    EXPECT_TRUE(panel->Requesting());
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    EXPECT_TRUE(panel->Show());
    EXPECT_TRUE(panel->ShowingAd());
}

TEST_F(PanelTest, FinishDuringALoadHidesAtOnceCompletesAfterTheLoadAndStopsTheWaterfall) {
    Boot({kNoFill}, {kFill}, {kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    // A panel is off from its creation, so it is switched on by hand; otherwise the check after
    // FinishNative would pass without anything having been hidden.
    panel->gameObject()->SetActive(true);
    bool done = false;
    panel->FinishNative(true, [&] { done = true; });
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The id already names the last tier while "hi" is still loading, yet the list of requests
    // below shows that "all" was not asked for.
    EXPECT_EQ(panel->CurrentId(), "all");
    StepFrames(10);
    EXPECT_FALSE(done);  // the high tier still loads
    ASSERT_TRUE(StepUntilTrue([&] { return done; }, 300));
    EXPECT_FALSE(panel->Requesting());
    // The callback has run by now. The extra frames give a wrongly continued waterfall time to
    // show up as a second request.
    StepFrames(120);
    EXPECT_EQ(RequestedIds(), std::vector<std::string>{"hi"});  // no medium tier after finish
    EXPECT_FALSE(panel->WaitingWhenRequestFail());
}

TEST_F(PanelTest, APaidImpressionReachesAnalyticsAndTheEventThroughTheQueue) {
    Boot({kFill}, {kFill}, {kFill});
    std::vector<int64_t> paid;
    Subscription sub = Native::OnAdPaid.Subscribe(
        [&](std::string id, platform::ads::AdValue v) { paid.push_back(v.value); });
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    panel->Show();  // the headline view is registered: the impression follows
    ASSERT_TRUE(StepUntilTrue([&] { return !paid.empty(); }, 120));
    // Comparing the whole list also proves that the impression was paid exactly once, with the
    // amount in micros.
    EXPECT_EQ(paid, std::vector<int64_t>{profile.ads.defaults.revenueMicros});
    EXPECT_TRUE(Debug::CapturedContains("[NA Admob] Paid Event: "));
    int impressions = 0;
    for (const auto& e : platform::analytics::LoggedEvents()) {
        if (e.name != platform::analytics::kEventAdImpression) continue;
        ++impressions;
        EXPECT_EQ(Param(e, "ad_unit_id"), "hi");
        EXPECT_EQ(Param(e, "placement"), "menu");
        EXPECT_EQ(Param(e, "ad_format"), "NATIVE");
    }
    EXPECT_EQ(impressions, 1);
}

TEST_F(PanelTest, RefreshAdDrawsANewAdOnceItHasLoaded) {
    Boot({kFill}, {kFill}, {kFill});
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->Loaded(); }, 300));
    panel->Show();
    // Keeping this handle lets the test ask the old ad whether it was destroyed after the panel
    // has let go of it.
    auto first = panel->CurrentAd();
    panel->RefreshAd();
    EXPECT_TRUE(first->IsDestroyed());
    ASSERT_TRUE(StepUntilTrue([&] { return panel->ShowingAd(); }, 300));
    EXPECT_NE(panel->CurrentAd(), first);
    // Two requests mean that "hi" filled both times. A fall to "me" during the refresh would have
    // made three.
    EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
}  // namespace ads_test
