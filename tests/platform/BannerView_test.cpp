/*
 * Checks banner views on a simulated ad platform: size and position, the events of a load, hiding,
 * failure and destruction. A Profile sets latency, outcomes, revenue and the viewer's behaviour,
 * and the view raises its events as the harness runs simulated time forward. ViewLog turns those
 * events into a list of short names, so that both their order and their number can be compared.
 * Trace entries confirm the same story from the platform's side.
 */
#include "platform/ads/BannerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Screen.h"
#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::ads;
using platform::testing::SimHarness;

// The handlers capture this, so the log must stay at its address for as long as the view may raise
// events.
struct ViewLog {
    std::vector<std::string> events;
    AdValue paid;
    void Attach(BannerView& v) {
        v.OnAdLoaded += [this] { events.push_back("loaded"); };
        // The error code becomes part of the entry, so a failure with code 3 reads "failed:3".
        v.OnAdLoadFailed +=
            [this](LoadAdError e) { events.push_back("failed:" + std::to_string(e.GetCode())); };
        v.OnAdImpressionRecorded += [this] { events.push_back("impression"); };
        v.OnAdPaid += [this](AdValue value) {
            paid = value;
            events.push_back("paid");
        };
        v.OnAdClicked += [this] { events.push_back("clicked"); };
        v.OnAdFullScreenContentOpened += [this] { events.push_back("opened"); };
        v.OnAdFullScreenContentClosed += [this] { events.push_back("closed"); };
    }
};

Profile Dense(float density) {
    Profile p;
    p.device.density = density;
    return p;
}

TEST(BannerView, AFullWidthAdaptiveBannerSpansTheScreenAtTheBottom) {
    // Set before the banner is built, because a full-width size is worked out from the screen. The
    // screen is shared state, hence the Reset at the end.
    Screen::SetResolution(1080, 1920);
    SimHarness h(Dense(3));
    BannerView banner(
        "bn", AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth),
        AdPosition::Bottom);
    EXPECT_EQ(banner.GetAdSize().width, 360);  // 1080 px at density 3
    EXPECT_EQ(banner.GetAdSize().height, 50);
    // The way back to pixels: 360 units times density 3 gives 1080.
    EXPECT_FLOAT_EQ(banner.GetWidthInPixels(), 1080);
    EXPECT_EQ(banner.GetPosition(), AdPosition::Bottom);
    EXPECT_EQ(banner.Format(), kFormatBanner);
    Screen::Reset();
}

TEST(BannerView, AVisibleLoadRecordsOneImpressionAndPaidEventAndAHiddenOneWaitsForTheShow) {
    Profile p;
    // Settings made on the format also reach the unit "bn", which has none of its own here.
    AdUnitProfile& u = p.ads.Format(kFormatBanner);
    u.latency = 0.3;
    u.revenueMicros = 800;
    u.impressionDelay = 0.2;
    SimHarness h(p);
    BannerView banner("bn", AdSize::Banner, AdPosition::Bottom);
    ViewLog log;
    log.Attach(banner);

    banner.LoadAd({});
    // The load ends at 0.3 s and the impression follows 0.2 s later, so at this moment "loaded"
    // stands alone.
    h.RunUntil(0.3);
    EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(banner.IsLoaded());
    h.RunUntil(0.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    EXPECT_EQ(log.paid.value, 800);
    banner.Show();  // already counted: nothing more
    h.RunUntil(1.0);
    EXPECT_EQ(log.events.size(), 3u);

    // A new request while hidden: the impression waits until the view is shown.
    log.events.clear();
    banner.Hide();
    EXPECT_FALSE(banner.IsVisible());
    banner.LoadAd({});
    // Requested at 1.0, the ad is loaded by 1.3. A visible view would have recorded its impression
    // at 1.5, so silence until 2.0 shows that it waits.
    h.RunUntil(2.0);
    EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
    banner.Show();
    // The delay of 0.2 s is over well before 2.5, counted from the Show at 2.0.
    h.RunUntil(2.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    // Two loads give two paid events; the extra Show after the first load added none.
    EXPECT_EQ(SimHarness::Traced("ad", "paid").size(), 2u);
    EXPECT_EQ(SimHarness::Traced("ad", "view_hide").size(), 1u);
}

TEST(BannerView, AFailedLoadIsReportedOnceAndNotRetried) {
    Profile p;
    // The second outcome is a fill, so a retry made by the view itself would show up as a "loaded"
    // entry.
    p.ads.Unit(kFormatBanner, "bn").fill = {LoadOutcome::NoFill(), LoadOutcome::Fill()};
    SimHarness h(p);
    BannerView banner("bn", AdSize::Banner, AdPosition::Bottom);
    ViewLog log;
    log.Attach(banner);
    banner.LoadAd({});
    h.RunUntil(5);
    EXPECT_EQ(log.events, std::vector<std::string>{"failed:3"});
    EXPECT_FALSE(banner.IsLoaded());
    banner.LoadAd({});  // the next request takes the next outcome
    h.RunUntil(6);
    EXPECT_EQ(log.events[1], "loaded");
}

TEST(BannerView, DestroyEndsEventsOfARunningLoadAndLaterCallsAreIgnored) {
    SimHarness h;
    BannerView banner("bn", AdSize::Banner, AdPosition::Bottom);
    ViewLog log;
    log.Attach(banner);
    // The load is still running when Destroy comes, so its answer must be swallowed rather than
    // reported.
    banner.LoadAd({});
    banner.Destroy();
    banner.Show();
    banner.LoadAd({});
    banner.SetPosition(1, 2);
    h.RunUntil(2);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(banner.IsDestroyed());
    EXPECT_FALSE(banner.IsVisible());
    // The calls made after Destroy do not add a second destroy entry.
    EXPECT_EQ(SimHarness::Traced("ad", "destroy").size(), 1u);
}

TEST(BannerView, AMediumRectangleSitsAtItsCustomPositionAndAClickOpensAndClosesTheLandingPage) {
    // At this density the 300 by 250 rectangle measures 300 × 2.75 = 825 by 250 × 2.75 = 687.5
    // pixels.
    Profile p = Dense(2.75f);
    AdUnitProfile& u = p.ads.Format(kFormatMrec);
    u.viewer.click = true;
    u.viewer.clickAfter = 1;
    u.viewer.closeAfter = 2;
    SimHarness h(p);
    BannerView mrec("mrec", AdSize::MediumRectangle, 30, 195);
    // The format follows from the size passed in: the same class reports kFormatBanner for the
    // banner sizes.
    EXPECT_EQ(mrec.Format(), kFormatMrec);
    EXPECT_EQ(mrec.GetPosition(), AdPosition::Custom);
    EXPECT_EQ(mrec.GetCustomPosition(), std::make_pair(30, 195));
    EXPECT_FLOAT_EQ(mrec.GetWidthInPixels(), 825);
    EXPECT_FLOAT_EQ(mrec.GetHeightInPixels(), 687.5f);
    mrec.SetPosition(10, 20);
    EXPECT_EQ(mrec.GetCustomPosition(), std::make_pair(10, 20));

    ViewLog log;
    log.Attach(mrec);
    mrec.LoadAd({});
    // Just before the click: only the load, the impression and the payment have happened.
    h.RunUntil(1.4);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    h.RunUntil(1.5);
    EXPECT_EQ(log.events.size(), 5u);  // clicked, opened
    // The landing page closes two seconds after the click, 1.5 + 2 = 3.5.
    h.RunUntil(3.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid", "clicked",
                                                    "opened", "closed"}));
    const auto created = SimHarness::Traced("ad", "view_create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["format"], kFormatMrec);
    // The entry keeps the position given at creation, not the later 10, and a width in
    // density-independent units, not the 825 pixels.
    EXPECT_EQ(created[0]["x"], 30);
    EXPECT_EQ(created[0]["width"], 300);
}

}  // namespace
