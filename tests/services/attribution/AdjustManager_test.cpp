/*
 * Follows an attribution from the simulated SDK to its effects: a normalised network name, an
 * order number, a user property and, in the MMP setup, the choice of configuration texts and the
 * start of the ads. The manager waits up to seven seconds of game time and then settles on
 * "time_out", so most tests shape the profile, call Start() and step frames to one side of that
 * limit. The profile must be filled in before Start(), which boots the services from it. The
 * completions counter shows that the start is announced once, whichever object announces it.
 */
#include "services/attribution/AdjustManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"
#include "tests/services/attribution/AttributionFixture.h"

namespace services_test {
namespace {

TEST(AdjustManagerRules, NetworkNamesAreNormalisedThenClassifiedByTheFirstMatch) {
    struct Case {
        const char* network;
        const char* name;
        int order;
    };
    // Spaces turn into underscores, hyphens vanish and the result is cut to 30 characters, as the
    // last row shows. Classification looks for a fragment anywhere in the name, so "mtgnetwork"
    // gives 2, and -1 stands for no match.
    const Case cases[] = {
        {"Google Ads", "google_ads", 0},
        {"unity google", "unity_google", 0},  // google is tested first
        {"AppLovin", "applovin", 1},
        {"Mintegral", "mintegral", 2},
        {"mtg-network", "mtgnetwork", 2},
        {"Unity Ads", "unity_ads", 3},
        {"1google", "google", 0},  // one leading digit dropped
        {"Organic", "organic", -1},
        {"", "", -1},
        {"Example Installs Very Long Network Name", "example_installs_very_long_net", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        const std::string name = AdjustManager::ConvertString(c.network);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(AdjustManager::Classify(name), c.order);
    }
    EXPECT_EQ(AdjustManager::Classify("Google"), -1);  // the test itself is case-sensitive
}

TEST_F(AttributionTest, InMmpTheNetworkVariantsAreSwappedInWhileTheCacheKeepsTheOriginals) {
    Start();
    ASSERT_TRUE(UntilClassified());
    // The name can be set before its consequences have run, so two more frames pass before the
    // property, the event and the swapped texts are checked.
    StepFrames(2);

    EXPECT_EQ(adjust->NetworkName, "google_ads");
    EXPECT_EQ(adjust->UserSourceOrder, 0);
    EXPECT_EQ(UserProperty("vq_network"), "google_ads");
    EXPECT_EQ(adjust->AdjustAttri()->network, "Google Ads");
    EXPECT_EQ(networkReady, 1);
    EXPECT_EQ(rc->ads_config, kGoogleAds);
    EXPECT_EQ(rc->custom_config, kGoogleCustom);
    // The stored copies must stay the base texts: a variant saved here would pass for the base on
    // a later start.
    EXPECT_EQ(Preferences::GetString("ads_config"), kBaseAds);
    EXPECT_EQ(Preferences::GetString("custom_config"), kBaseCustom);
    EXPECT_EQ(completions, 1);  // raised by the manager, not by the client
    // Only the Google text enables the interstitial, so this proves the facade was configured
    // after the swap, not before it.
    EXPECT_TRUE(AdsManager::Ins()->AdsConfig().interstitial.isEnable);
    ASSERT_FALSE(core->calls.empty());
    // The simulated server holds no core text, so the core starts from the shipped one.
    EXPECT_EQ(core->calls.front(), std::string("InitStats:") + kShippedCore0);
}

TEST_F(AttributionTest, AnEmptyVariantOrAnUnknownNetworkKeepsTheBaseTexts) {
    profile.attribution.attribution.network = "Unity Ads";  // no "_unity" variants on the server
    Start();
    ASSERT_TRUE(UntilClassified());
    StepFrames(2);
    EXPECT_EQ(adjust->UserSourceOrder, 3);
    EXPECT_EQ(rc->ads_config, kBaseAds);
    EXPECT_EQ(rc->custom_config, kBaseCustom);
    EXPECT_EQ(completions, 1);
}

struct TimingCase {
    // The name becomes the test's suffix, and network is the expected normalised result, not the
    // raw name the SDK delivers.
    const char* name;
    double latency;  // seconds from the request to the attribution
    const char* network;
};

class AttributionTiming : public AttributionTest,
                          public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AttributionTiming, SevenSecondsOfGameTimeDecideBetweenTheNetworkAndTimeOut) {
    profile.attribution.latency = GetParam().latency;
    Start();
    ASSERT_TRUE(UntilClassified());
    EXPECT_EQ(adjust->NetworkName, GetParam().network);
    // Stepping on to 10 s lets the 7.15 s attribution arrive after the time-out. It still raises
    // the ready event and sets the ready flag, but the name stays "time_out".
    StepUntil(10.0f);
    EXPECT_EQ(networkReady, 1);  // however late the attribution comes
    EXPECT_TRUE(adjust->AttributionFromAdjustReady());
    EXPECT_EQ(adjust->NetworkName, GetParam().network);  // never classified again
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(AdjustManager, AttributionTiming,
                         ::testing::Values(TimingCase{"JustInTime", 6.85, "google_ads"},
                                           TimingCase{"JustLate", 7.15, "time_out"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttributionTest, TheSevenSecondsDoNotPassWhileTheTimeScaleIsZero) {
    profile.attribution.arrives = false;
    Start();
    Time::timeScale(0.0f);
    // The stepping goes on while game time stands still. The 12 s spent here count for nothing, so
    // 18.5 makes 6.5 s of game time and 20 makes 8 s, past the limit.
    StepUntil(12.0f);
    EXPECT_TRUE(adjust->NetworkName.empty());
    EXPECT_EQ(completions, 0);
    Time::timeScale(1.0f);
    StepUntil(18.5f);
    EXPECT_TRUE(adjust->NetworkName.empty());  // 6.5 s of game time so far
    StepUntil(20.0f);
    EXPECT_EQ(adjust->NetworkName, "time_out");
    EXPECT_EQ(adjust->UserSourceOrder, -1);
    EXPECT_EQ(UserProperty("vq_network"), "time_out");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(networkReady, 0);  // never, when the attribution never comes
}

TEST_F(AttributionTest, AnSdkThatNeverReportsItselfEnabledStillLetsTheAdsStart) {
    profile.attribution.enabled = false;
    Start();
    // By 6.5 s the configuration is already fetched, yet nothing has completed: in this setup the
    // ads wait for the manager's verdict as well as for the texts.
    StepUntil(6.5f);
    EXPECT_TRUE(rc->isDataFetched);
    EXPECT_TRUE(adjust->NetworkName.empty());
    EXPECT_EQ(completions, 0);
    StepUntil(8.0f);
    EXPECT_EQ(adjust->NetworkName, "time_out");
    EXPECT_TRUE(Warned("did not report itself enabled within 7 s"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(core->calls.empty());
    EXPECT_EQ(rc->ads_config, kBaseAds);
}

TEST_F(AttributionTest, TheDebugOverrideCountsOnlyInADebugBuild) {
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        VQ_SETUP* setup = GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>();
        setup->isDebug = debug;
        // The override is stored in both rounds, so isDebug is the only difference: "mtg" gives
        // order 2 in the first, and in the second the SDK's "Google Ads" wins with order 0.
        Preferences::SetString("debug_source_path", "mtg");
        Start();
        ASSERT_TRUE(UntilClassified());
        EXPECT_EQ(adjust->NetworkName, debug ? "mtg" : "google_ads");
        EXPECT_EQ(adjust->UserSourceOrder, debug ? 2 : 0);
        EXPECT_EQ(UserProperty("vq_network"), debug ? "mtg" : "google_ads");
        if (!debug) break;
        // A fresh start for the second case.
        StepFrames(2);
        // Start() builds a new facade, client and manager, so the first round's objects must go
        // first or two sets would run side by side.
        Object::Destroy(AdsManager::Ins()->gameObject());
        Object::Destroy(rc->gameObject());
        Object::Destroy(adjust->gameObject());
        Object::Destroy(setup->gameObject());
        StepFrames(1);
    }
}

TEST_F(AttributionTest, InSetupRemoteConfigsTheManagerClassifiesButStartsNothing) {
    setupType = InitNetType::RemoteConfigs;
    Start();
    ASSERT_TRUE(UntilClassified());
    StepFrames(5);
    EXPECT_EQ(UserProperty("vq_network"), "google_ads");
    EXPECT_EQ(rc->ads_config, kBaseAds);  // no swap
    EXPECT_EQ(completions, 1);            // the client's only
}

// Classification depends on the attribution alone, so the order is still 0; only the user property
// is missing.
TEST_F(AttributionTest, WithoutTheAnalyticsSdkTheManagerWaitsForTheClientAndSetsNoProperty) {
    profile.analytics.dependencyStatus = platform::analytics::DependencyStatus::UnavailableOther;
    Start();
    ASSERT_TRUE(UntilClassified());
    StepFrames(2);
    EXPECT_EQ(adjust->UserSourceOrder, 0);
    EXPECT_EQ(UserProperty("vq_network"), "<unset>");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rc->ads_config, kShippedAds);  // the client's defaults; no server variant to swap
}

}  // namespace
}  // namespace services_test
