/*
 * Checks the interstitial, rewarded and app-open ads on a simulated platform, from the load to the
 * close. A Profile sets what each load answers and how the viewer behaves; the harness then moves
 * simulated time, and the answers and events arrive as their moments come. LoadInto and LoadNow
 * obtain ads, while EventLog records the order, time and thread of their events. The tests also
 * follow the pause and return notices the app receives, because an ad that opens must hand the
 * screen back.
 */
#include "platform/ads/FullScreenAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::ads;
using platform::testing::SimHarness;

// One load of any full-screen format, answered into `ad` / `error`.
struct LoadResult {
    bool answered = false;
    bool onWorker = false;
    // Stays at -1 until the answer comes, a value simulated time does not take.
    double at = -1;
    // Holds the ad through its base class, so one result type serves the three formats, and keeps
    // it alive after the callback ends.
    std::shared_ptr<FullScreenAd> ad;
    std::optional<LoadAdError> error;
};

// Gives the three ad classes one common signature so they can be stored as a Loader. The callback
// keeps references to the harness and the result, so both must outlive the answer.
template <class T>
void LoadInto(SimHarness& h, const std::string& unit, LoadResult& r) {
    T::Load(unit, AdRequest{}, [&h, &r](std::shared_ptr<T> ad, std::optional<LoadAdError> e) {
        r.answered = true;
        // Read inside the callback, as the thread it runs on can be seen only there.
        r.onWorker = !h.OnMainThread();
        r.at = h.services->dispatcher().Now();
        r.ad = ad;
        r.error = e;
    });
}

using Loader = std::function<void(SimHarness&, const std::string&, LoadResult&)>;
struct FormatCase {
    const char* format;
    Loader load;
};
// Pairs each format's name, used for the profile and the trace, with the loader for the matching
// ad class.
const std::vector<FormatCase> kFormats = {
    {kFormatInterstitial, LoadInto<InterstitialAd>},
    {kFormatRewarded, LoadInto<RewardedAd>},
    {kFormatAppOpen, LoadInto<AppOpenAd>},
};

TEST(FullScreenAd, EachLoadTakesTheUnitsNextOutcomeAfterItsLatencyOnTheSdkThread) {
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.format);
        Profile p;
        AdUnitProfile& u = p.ads.Unit(f.format, "unit-1");
        u.fill = {LoadOutcome::NoFill(), LoadOutcome::Error(2, "Network error."),
                  LoadOutcome::Fill()};
        u.latency = 0.4;
        u.adapterClassName = "sim.adapters.Alpha";
        u.adSourceId = "77";
        u.adSourceName = "Alpha";
        u.adSourceInstanceId = "77-2";
        u.adSourceInstanceName = "Alpha (tier 2)";
        SimHarness h(p);

        struct Expect {
            // Without a value a filled ad is expected, so one table describes both successes and
            // failures.
            std::optional<int> errorCode;  // none: filled
        };
        // No fill gives code 3 and the network error gives 2; the third load is filled, and so is
        // the fourth, since the list has just three outcomes.
        const std::vector<Expect> expected = {{3}, {2}, {}, {}};  // the last outcome repeats
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            LoadResult r;
            // The harness clock keeps running from one load to the next, so each latency is
            // measured from its own start.
            const double start = h.now;
            f.load(h, "unit-1", r);
            // One step before the 0.4 s latency and one at it pin down the moment of the answer.
            h.Frame(start + 0.3);
            EXPECT_FALSE(r.answered);
            h.Frame(start + 0.4);
            ASSERT_TRUE(r.answered);
            EXPECT_TRUE(r.onWorker);
            EXPECT_DOUBLE_EQ(r.at, start + 0.4);
            if (expected[i].errorCode) {
                EXPECT_FALSE(r.ad);
                ASSERT_TRUE(r.error);
                EXPECT_EQ(r.error->GetCode(), *expected[i].errorCode);
                // A failed load was served by no adapter, so there is none to name.
                EXPECT_EQ(r.error->GetResponseInfo().GetLoadedAdapterResponseInfo(), nullptr);
            } else {
                ASSERT_TRUE(r.ad);
                EXPECT_FALSE(r.error);
                EXPECT_TRUE(r.ad->CanShowAd());
                EXPECT_EQ(r.ad->GetAdUnitID(), "unit-1");
                const ResponseInfo& info = r.ad->GetResponseInfo();
                EXPECT_EQ(info.GetMediationAdapterClassName(), "sim.adapters.Alpha");
                const AdapterResponseInfo* a = info.GetLoadedAdapterResponseInfo();
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->adSourceId, "77");
                EXPECT_EQ(a->adSourceName, "Alpha");
                EXPECT_EQ(a->adSourceInstanceId, "77-2");
                EXPECT_EQ(a->adSourceInstanceName, "Alpha (tier 2)");
                // The profile's 0.4 s reappears here in milliseconds.
                EXPECT_EQ(a->latencyMillis, 400);
                EXPECT_NE(info.ToString().find("Alpha (tier 2)"), std::string::npos);
            }
        }
        EXPECT_EQ(SimHarness::Traced("ad", "load").size(), 4u);
        // The four loads split into two failures and two fills, in the trace as well.
        EXPECT_EQ(SimHarness::Traced("ad", "load_failed").size(), 2u);
        const auto loaded = SimHarness::Traced("ad", "loaded");
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0]["format"], f.format);
        EXPECT_EQ(loaded[0]["unit"], "unit-1");
        EXPECT_EQ(loaded[0]["ad_source"], "Alpha");
    }
}

TEST(FullScreenAd, AnEmptyUnitIdFailsAtOnceAsAnInvalidRequest) {
    SimHarness h;
    LoadResult r;
    LoadInto<InterstitialAd>(h, "", r);
    // The frame runs at time zero, so the answer must come without the latency of an ordinary
    // load.
    h.Frame(0.0);
    ASSERT_TRUE(r.answered);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->GetCode(), kErrorInvalidRequest);
}

// Records every event of an ad with the simulated time it came at.
struct EventLog {
    explicit EventLog(SimHarness& harness) : h(harness) {}
    // A reference, so the harness has to live at least as long as the log.
    SimHarness& h;
    std::vector<std::pair<std::string, double>> events;
    AdValue paid;
    std::optional<AdError> failed;
    bool allOnWorker = true;

    void Note(const std::string& name) {
        events.emplace_back(name, h.services->dispatcher().Now());
        // One event on the main thread is enough to clear the flag for good.
        if (h.OnMainThread()) allOnWorker = false;
    }
    // The handlers capture this, so the log must not move or end while the ad may still raise
    // events. Attaching after the load and before the show catches the whole show.
    void Attach(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened += [this] { Note("opened"); };
        ad.OnAdImpressionRecorded += [this] { Note("impression"); };
        ad.OnAdPaid += [this](AdValue v) {
            paid = v;
            Note("paid");
        };
        ad.OnAdClicked += [this] { Note("clicked"); };
        ad.OnAdFullScreenContentClosed += [this] { Note("closed"); };
        ad.OnAdFullScreenContentFailed += [this](AdError e) {
            failed = e;
            Note("failed");
        };
    }
    // Drops the times so that tests can compare the order alone.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [n, t] : events) out.push_back(n);
        return out;
    }
    // Returns the time of the first event with that name, or -1 if it has not happened; the tests
    // use -1 as proof of absence.
    double At(const std::string& name) const {
        for (auto& [n, t] : events)
            if (n == name) return t;
        return -1;
    }
};

// Loads an ad and waits one simulated second for it, returning null if the load failed. The
// callback writes to a local variable, so the latency must stay within that second. The clock has
// moved on afterwards, which is why tests read h.now again before a show.
template <class T>
std::shared_ptr<T> LoadNow(SimHarness& h, const std::string& unit) {
    std::shared_ptr<T> out;
    T::Load(unit, AdRequest{},
            [&](std::shared_ptr<T> ad, std::optional<LoadAdError>) { out = ad; });
    h.RunUntil(h.now + 1.0);
    return out;
}

TEST(FullScreenAd, AShownAdPlaysTheViewersScriptBetweenThePauseAndReturnNotices) {
    Profile p;
    AdUnitProfile& u = p.ads.Unit(kFormatInterstitial, "inter");
    u.revenueMicros = 12345;
    u.currency = "EUR";
    // The number 3 in the profile comes out as PrecisionType::Precise in the paid event.
    u.precision = 3;
    u.viewer.closeAfter = 5;
    u.viewer.click = true;
    u.viewer.clickAfter = 2;
    SimHarness h(p);
    auto ad = LoadNow<InterstitialAd>(h, "inter");
    ASSERT_TRUE(ad);
    EventLog log(h);
    log.Attach(*ad);

    const double shown = h.now;
    ad->Show("mission");
    // The ad counts as used as soon as Show is called, before any frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    // A frame at the very same time is enough to deliver the pause notice.
    h.Frame(shown);
    EXPECT_EQ(h.Pauses(), std::vector<bool>{true});
    // Just before the close at 5 s there must still be one pause and no return.
    h.RunUntil(shown + 4.9);
    EXPECT_EQ(h.Pauses(), std::vector<bool>{true});
    h.RunUntil(shown + 6);

    EXPECT_EQ(log.Names(),
              (std::vector<std::string>{"opened", "impression", "paid", "clicked", "closed"}));
    EXPECT_TRUE(log.allOnWorker);
    // The payment comes at the moment of the show, while click and close are offsets from it.
    EXPECT_NEAR(log.At("paid"), shown, 1e-9);
    EXPECT_NEAR(log.At("clicked"), shown + 2, 1e-9);
    EXPECT_NEAR(log.At("closed"), shown + 5, 1e-9);
    EXPECT_EQ(log.paid.value, 12345);
    EXPECT_EQ(log.paid.currencyCode, "EUR");
    EXPECT_EQ(log.paid.precision, PrecisionType::Precise);
    EXPECT_EQ(h.Pauses(), (std::vector<bool>{true, false}));

    const auto paid = SimHarness::Traced("ad", "paid");
    ASSERT_EQ(paid.size(), 1u);
    // The placement given to Show is carried into the entries for the payment and the close.
    EXPECT_EQ(paid[0]["placement"], "mission");
    EXPECT_EQ(paid[0]["unit"], "inter");
    EXPECT_EQ(paid[0]["micros"], 12345);
    // The same amount in whole currency units: 12345 micros divided by a million is 0.012345.
    EXPECT_DOUBLE_EQ(paid[0]["value"].get<double>(), 0.012345);
    EXPECT_EQ(paid[0]["currency"], "EUR");
    EXPECT_EQ(SimHarness::Traced("ad", "closed")[0]["placement"], "mission");
}

TEST(FullScreenAd, TheRewardComesOnlyWhenTheViewerEarnsItBeforeClosing) {
    struct Case {
        const char* name;
        bool earn;
        // A negative value puts the reward at the close. With the close at 3 s, 1.5 falls inside
        // the show, while 4.0 comes too late and gives no reward.
        double rewardAfter;
        std::optional<double> rewardAt;  // seconds after the show
    };
    const std::vector<Case> cases = {
        {"at the close", true, -1, 3.0},
        {"mid-way", true, 1.5, 1.5},
        {"closed first", true, 4.0, std::nullopt},
        {"not earned", false, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        AdUnitProfile& u = p.ads.Format(kFormatRewarded);
        u.viewer.closeAfter = 3;
        u.viewer.earnReward = c.earn;
        u.viewer.rewardAfter = c.rewardAfter;
        u.rewardType = "coins";
        u.rewardAmount = 200;
        SimHarness h(p);
        auto ad = LoadNow<RewardedAd>(h, "rw");
        ASSERT_TRUE(ad);
        EventLog log(h);
        log.Attach(*ad);
        std::optional<Reward> reward;
        const double shown = h.now;
        ad->Show([&](const Reward& r) {
            reward = r;
            // Noted in the same list as the ad's events, so that its place relative to the close
            // can be compared.
            log.Note("reward");
        });
        // Runs to 4 s, the moment the late reward would be due, so its absence is really tested.
        h.RunUntil(shown + 4);
        EXPECT_NEAR(log.At("closed"), shown + 3, 1e-9);
        if (c.rewardAt) {
            ASSERT_TRUE(reward);
            EXPECT_EQ(reward->type, "coins");
            EXPECT_EQ(reward->amount, 200);
            EXPECT_NEAR(log.At("reward"), shown + *c.rewardAt, 1e-9);
            // The reward always precedes the close.
            const auto names = log.Names();
            // find returns the first position of each name, and the smaller position is the
            // earlier event.
            EXPECT_LT(std::find(names.begin(), names.end(), "reward"),
                      std::find(names.begin(), names.end(), "closed"));
        } else {
            EXPECT_FALSE(reward);
        }
    }
}

TEST(FullScreenAd, ShowsThatCannotHappenFailWithoutOpeningOrPausing) {
    struct Case {
        const char* name;
        bool viewerFails;
        bool showTwice;
        bool otherAdShowing;
        // The three reasons for a refusal are told apart by their error codes.
        int code;
    };
    const std::vector<Case> cases = {
        {"the viewer's screen fails", true, false, false, kErrorInternal},
        {"shown twice", false, true, false, kErrorAdAlreadyUsed},
        {"another ad on screen", false, false, true, kErrorAnotherAdShowing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        // Set on the interstitial format alone, so the app-open ad used as the other ad is not
        // affected.
        p.ads.Format(kFormatInterstitial).viewer.failToShow = c.viewerFails;
        p.ads.Format(kFormatInterstitial).viewer.failMessage = "Screen busy.";
        SimHarness h(p);
        auto other = LoadNow<AppOpenAd>(h, "ao");
        auto ad = LoadNow<InterstitialAd>(h, "inter");
        ASSERT_TRUE(ad && other);
        // Shown just before the ad under test, so it holds the screen when that one asks for it.
        if (c.otherAdShowing) other->Show("open_app");
        if (c.showTwice) {
            ad->Show("first");
            h.RunUntil(h.now + 4);  // shown and closed
        }
        // Taken after any first show, so its pause and return do not count against the refused
        // one.
        const size_t pausesBefore = h.Pauses().size();
        // Attached only now, so that the events of the first show stay out of the log.
        EventLog log(h);
        log.Attach(*ad);
        ad->Show("again");
        h.RunUntil(h.now + 0.5);
        EXPECT_EQ(log.Names(), std::vector<std::string>{"failed"});
        ASSERT_TRUE(log.failed);
        EXPECT_EQ(log.failed->GetCode(), c.code);
        if (c.viewerFails) {
            EXPECT_EQ(log.failed->GetMessage(), "Screen busy.");
        }
        // With another ad on screen the count may change through that ad's own pause, so it is
        // compared in the other cases only.
        if (!c.otherAdShowing) {
            EXPECT_EQ(h.Pauses().size(), pausesBefore);
        }
        // Refused for another ad on screen, the ad stays unused and can show later.
        EXPECT_EQ(ad->CanShowAd(), c.otherAdShowing);
    }
}

TEST(FullScreenAd, DestroyInsideItsOwnHandlerEndsItsEventsButTheAppStillReturns) {
    SimHarness h;
    auto ad = LoadNow<InterstitialAd>(h, "inter");
    ASSERT_TRUE(ad);
    EventLog log(h);
    // The handlers are added by hand because this one has to destroy the ad in the middle of its
    // own event.
    ad->OnAdFullScreenContentOpened += [&] {
        log.Note("opened");
        ad->Destroy();
        ad->Destroy();  // twice is harmless
    };
    ad->OnAdPaid += [&](AdValue) { log.Note("paid"); };
    ad->OnAdFullScreenContentClosed += [&] { log.Note("closed"); };
    ad->Show("mission");
    h.RunUntil(h.now + 5);
    // The payment and the close would follow the opening, but the destroyed ad reports neither.
    EXPECT_EQ(log.Names(), std::vector<std::string>{"opened"});
    EXPECT_TRUE(ad->IsDestroyed());
    EXPECT_FALSE(ad->CanShowAd());
    // The return notice does not depend on the ad's events: the app gets it although the close was
    // not reported.
    EXPECT_EQ(h.Pauses(), (std::vector<bool>{true, false}));
    // The second Destroy leaves no trace entry.
    EXPECT_EQ(SimHarness::Traced("ad", "destroy").size(), 1u);
    // The screen is free again: the next ad shows.
    auto next = LoadNow<InterstitialAd>(h, "inter");
    ASSERT_TRUE(next);
    EventLog nextLog(h);
    nextLog.Attach(*next);
    next->Show("mission");
    h.RunUntil(h.now + 5);
    // A screen still held by the destroyed ad would make this show fail as another ad showing.
    EXPECT_EQ(nextLog.At("failed"), -1);
    EXPECT_NE(nextLog.At("closed"), -1);
}

}  // namespace
