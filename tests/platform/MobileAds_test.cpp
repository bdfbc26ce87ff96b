/*
 * Drives the ads entry points on simulated time: a Profile sets latencies and errors, the harness
 * advances the clock, and callbacks record what arrived. The tests cover how initialisation holds
 * loads back, what stopping the services releases, the request configuration, the inspector, and
 * calls made with no services running. Expected times are worked out from the profile's delays, so
 * changing a delay means recomputing the checks.
 */
#include "platform/ads/MobileAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/NativeAd.h"
#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::ads;
using platform::testing::SimHarness;

TEST(MobileAds, LoadsMadeWhileItInitialisesAreAnsweredAfterTheCompletion) {
    Profile p;
    p.ads.initLatency = 1.0;
    p.ads.defaults.latency = 0.5;
    SimHarness h(p);
    // Keeps each answer with the dispatcher's time in order of arrival, so that sequence and
    // timing can both be checked.
    std::vector<std::pair<std::string, double>> answers;
    auto note = [&](const std::string& what) {
        answers.emplace_back(what, h.services->dispatcher().Now());
    };
    bool completedOnWorker = false;
    MobileAds::Initialize([&](const InitializationStatus& status) {
        completedOnWorker = !h.OnMainThread();
        EXPECT_FALSE(status.adapterStates.empty());
        note("initialized");
    });
    // The loads below are made after this frame but before initialisation ends at 1.0. Their
    // latency of 0.5 counts from that end, so they answer at 1.0 + 0.5 = 1.5 and not at about 0.6.
    h.Frame(0.1);
    InterstitialAd::Load("inter", {}, [&](auto ad, auto) { note(ad ? "inter" : "inter failed"); });
    AppOpenAd::Load("ao", {}, [&](auto ad, auto) { note(ad ? "app open" : "app open failed"); });
    AdLoader natives("native");
    natives.OnNativeAdLoaded += [&](std::shared_ptr<NativeAd>) { note("native"); };
    natives.LoadAd({});
    h.RunUntil(1.4);
    ASSERT_EQ(answers.size(), 1u);  // only the completion so far
    EXPECT_EQ(answers[0].first, "initialized");
    EXPECT_TRUE(completedOnWorker);
    h.RunUntil(1.5);
    ASSERT_EQ(answers.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(answers[i].second, 1.5, 1e-9);
    // The three answers fall at the same time and arrive in the order in which the loads were
    // made.
    EXPECT_EQ(answers[1].first, "inter");
    EXPECT_EQ(answers[2].first, "app open");
    EXPECT_EQ(answers[3].first, "native");
    const auto loads = SimHarness::Traced("ad", "load");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_TRUE(loads[0]["waits_for_init"].get<bool>());

    // Once initialised, a load takes its own latency only.
    InterstitialAd::Load("inter", {}, [&](auto ad, auto) { note("late inter"); });
    // This load was made at 1.5, so it answers at 1.5 + 0.5 = 2.0.
    h.RunUntil(2.0);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_NEAR(answers[4].second, 2.0, 1e-9);
    EXPECT_FALSE(SimHarness::Traced("ad", "load")[3]["waits_for_init"].get<bool>());
}

// Loads waiting for an initialisation that never completes are let go when the services stop:
// the ad objects' handlers and states are freed, and a load after the stop waits for nothing.
TEST(MobileAds, LoadsWaitingForAnInitialisationThatNeverCompletesAreFreedAtTheStop) {
    Profile p;
    p.ads.initLatency = 1e9;
    // Copies of this pointer go into the handlers below. The weak pointer shows when the last copy
    // is gone without keeping the object alive itself.
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watched = sentinel;
    {
        SimHarness h(p);
        MobileAds::Initialize({});
        h.Frame(0.1);
        auto banner = std::make_unique<BannerView>("bn", AdSize::Banner, AdPosition::Bottom);
        banner->OnAdLoaded += [sentinel] {};
        banner->LoadAd({});
        auto natives = std::make_unique<AdLoader>("native");
        natives->OnNativeAdLoaded += [sentinel](std::shared_ptr<NativeAd>) {};
        natives->LoadAd({});
        InterstitialAd::Load("inter", {}, [sentinel](auto, auto) {});
        // Drops the test's own reference, so from here on only the handlers keep the object alive.
        sentinel.reset();
        h.RunUntil(2.0);
        // With the banner and the loader gone before the stop, only waiting loads can still hold
        // the handlers. The expiry after Shutdown therefore shows that all of them were let go,
        // since one remaining copy would keep the object alive.
        banner.reset();
        natives.reset();
        EXPECT_FALSE(watched.expired());  // still waiting while the services run
        h.services->Shutdown();
        EXPECT_TRUE(watched.expired());
        auto late = std::make_shared<int>(0);
        std::weak_ptr<int> lateWatched = late;
        // The callback is not kept after the stop, so the object dies as soon as the test gives up
        // its own reference.
        InterstitialAd::Load("inter", {}, [late](auto, auto) {});
        late.reset();
        EXPECT_TRUE(lateWatched.expired());
    }
}

TEST(MobileAds, KeepsTheRequestConfigurationAndTracesIt) {
    SimHarness h;
    RequestConfiguration c;
    c.testDeviceIds = {"0123456789ABCDEF0123456789ABCDEF", "SIMULATOR"};
    c.maxAdContentRating = MaxAdContentRating::T;
    c.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    c.tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::False;
    MobileAds::SetRequestConfiguration(c);
    const RequestConfiguration got = MobileAds::GetRequestConfiguration();
    EXPECT_EQ(got.testDeviceIds, c.testDeviceIds);
    EXPECT_EQ(got.maxAdContentRating, MaxAdContentRating::T);
    EXPECT_EQ(got.tagForUnderAgeOfConsent, TagForUnderAgeOfConsent::False);
    const auto traced = SimHarness::Traced("ad", "request_configuration");
    // Setting the configuration leaves one trace entry, and reading it back adds none.
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["test_device_ids"][1], "SIMULATOR");
}

TEST(MobileAds, TheInspectorClosesAfterTheProfilesTimeWithItsError) {
    for (const std::string error : {"", "Inspector unavailable."}) {
        SCOPED_TRACE(error);
        Profile p;
        // The clock has not been advanced when the inspector opens, so it closes at 2: still open
        // at 1.9, closed at 2.0.
        p.ads.inspectorCloseAfter = 2;
        p.ads.inspectorError = error;
        SimHarness h(p);
        bool closed = false;
        std::optional<AdInspectorError> got;
        MobileAds::OpenAdInspector([&](const std::optional<AdInspectorError>& e) {
            closed = true;
            got = e;
        });
        h.RunUntil(1.9);
        EXPECT_FALSE(closed);
        h.RunUntil(2.0);
        EXPECT_TRUE(closed);
        // The handler gets an error object only when the profile's error text is not empty;
        // otherwise the optional has no value.
        EXPECT_EQ(got.has_value(), !error.empty());
        if (got) {
            EXPECT_EQ(got->GetMessage(), error);
        }
    }
}

// No harness is created here. The callbacks must stay uncalled, and the configuration read back
// lists no test devices.
TEST(MobileAds, WithoutRunningServicesCallsDoNothing) {
    bool called = false;
    MobileAds::Initialize([&](const InitializationStatus&) { called = true; });
    InterstitialAd::Load("inter", {}, [&](auto, auto) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(MobileAds::GetRequestConfiguration().testDeviceIds.empty());
}

}  // namespace
