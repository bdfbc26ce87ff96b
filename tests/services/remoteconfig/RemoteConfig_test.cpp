/*
 * Follows the remote config client through whole start-up cycles against simulated Firebase
 * services, from the dependency check and the fetch to the caching of the texts and the start of
 * the ads core. A typical test scripts the server and the fetch in profile, boots the services,
 * builds the ads facade, adds the client and waits in UntilFetched. Status lines, preferences,
 * events and the calls recorded by the core then show what happened and in which order.
 * UntilFetched has to succeed in every test, even when the fetch or the SDK fails; the texts then
 * come from an earlier cache or from the shipped asset.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/system/Preferences.h"
#include "platform/Profile.h"
#include "tests/services/ServicesFixture.h"

namespace services_test {
namespace {

using platform::FetchOutcome;

// The server texts differ from the shipped ones, so each assertion can tell which source was read.
// Here the interstitial is enabled, while the shipped configuration leaves it disabled.
constexpr const char* kServerAds = R"({"typeMediation":0,"interstitial":{"isEnable":true}})";
constexpr const char* kServerCore0 = R"({"core":"server0"})";

// ---- Each fetch outcome: its status line, then the read, the cache and the hand-over. ----

struct OutcomeCase {
    // Names the generated test and, through PrintTo, the case in failure messages.
    const char* name;
    FetchOutcome outcome;
    std::string line;  // prefix of the third status line ("" for none)
    bool fetched;      // the server's texts are read (else the registered defaults)
    // GoogleTest finds this function through the argument type and uses it instead of dumping the
    // bytes of the struct.
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class FetchOutcomes : public ServicesTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FetchOutcomes, EveryOutcomeReadsCachesAndHandsOver) {
    const OutcomeCase& c = GetParam();
    profile.remoteConfig.server = {{"ads_config", kServerAds}, {"ad_core_config_0", kServerCore0}};
    profile.remoteConfig.fetch = {c.outcome};
    BootServices();
    BuildFacade();
    RemoteConfig* rc = AddRemoteConfig();
    int completions = 0;
    // Subscribed before the first step of the wait, so the one completion cannot slip by
    // uncounted.
    Subscription sub = RemoteConfig::OnFetchComplete.Subscribe([&] { ++completions; });
    ASSERT_TRUE(UntilFetched(rc));

    // Guards the two index accesses below; the exact count depends on the outcome and is checked
    // further down.
    ASSERT_GE(fbStatus.size(), 2u);
    EXPECT_EQ(fbStatus[0], "Init Firebase");
    EXPECT_EQ(fbStatus[1], "RemoteConfig configured and ready, cache: False");
    if (c.line.empty()) {
        EXPECT_EQ(fbStatus.size(), 2u);
    } else {
        ASSERT_EQ(fbStatus.size(), 3u);
        // Searching backwards from position 0 can match only at the start of the line. That makes
        // it a prefix test, which is needed because some lines end in a time that varies.
        EXPECT_EQ(fbStatus[2].rfind(c.line, 0), 0u) << fbStatus[2];
    }
    // True even after a failed fetch: the flag speaks of the SDK and not of the data.
    EXPECT_TRUE(rc->isFirebaseInitialized);
    EXPECT_EQ(rc->ads_config, c.fetched ? kServerAds : kShippedAds);
    EXPECT_EQ(rc->ad_core_configs.AdConfigCore0(), c.fetched ? kServerCore0 : kShippedCore0);
    // Whatever text was settled on is cached, the registered default included, so a failed fetch
    // also leaves a filled cache.
    EXPECT_EQ(Preferences::GetString("ads_config"), rc->ads_config);
    EXPECT_EQ(Preferences::GetString("ad_core_config_0"), rc->ad_core_configs.AdConfigCore0());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(AdsManager::Ins()->AdsConfig().interstitial.isEnable, c.fetched);
    // The core is started with the very text the client has just read, whichever source it came
    // from.
    EXPECT_EQ(core->calls.front(), "InitStats:" + rc->ad_core_configs.AdConfigCore0());
}

// Faulted and Canceled end the fetch task itself and share one status line. The three outcomes
// spelled out by hand complete the task but report a failure, and the reason picks the line;
// without a reason no third line appears. Only Success reads the server's texts, and the other
// outcomes fall back to the registered defaults.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfig, FetchOutcomes,
    ::testing::Values(OutcomeCase{"Success", FetchOutcome::Success(),
                                  "Remote data loaded and ready (last fetch time 20", true},
                      OutcomeCase{"Faulted", FetchOutcome::Error(), "Fetch canceled", false},
                      OutcomeCase{"Canceled", FetchOutcome::Canceled(), "Fetch canceled", false},
                      OutcomeCase{"Pending", FetchOutcome::Pending(),
                                  "Latest Fetch call still pending.", false},
                      OutcomeCase{"Throttled",
                                  {FetchOutcome::Status::Failure, FetchOutcome::Reason::Throttled,
                                   FetchOutcome::TaskEnd::Completed},
                                  "Fetch throttled until 20",
                                  false},
                      OutcomeCase{"FailedError",
                                  {FetchOutcome::Status::Failure, FetchOutcome::Reason::Error,
                                   FetchOutcome::TaskEnd::Completed},
                                  "Fetch failed for unknown reason",
                                  false},
                      OutcomeCase{"FailedNoReason",
                                  {FetchOutcome::Status::Failure, FetchOutcome::Reason::None,
                                   FetchOutcome::TaskEnd::Completed},
                                  "",
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The strict order of the end of the cycle, per setup type. ----

struct Step {
    // Which event was raised: "all" for OnAllJsonsComplete, "complete" for OnFetchComplete. The
    // other fields are a snapshot taken inside that event.
    std::string what;
    bool cached;
    bool fetched;
    // Whether the core has received a call since the list was cleared after the facade was built.
    bool coreStarted;
};

class HandOver : public ServicesTest, public ::testing::WithParamInterface<InitNetType> {};

TEST_P(HandOver, JsonsCompleteThenCacheThenFetchedThenHandOver) {
    // Has to be set before BuildFacade, because the type already decides there whether the core
    // starts at once.
    setupType = GetParam();
    profile.remoteConfig.server = {{"ads_config", kServerAds}};
    BootServices();
    BuildFacade();
    const bool startedAtCreation = !core->calls.empty();  // value 0: the facade applies the asset
    // Drops the calls made at creation, so that any call seen later belongs to the end of the
    // cycle.
    core->calls.clear();
    RemoteConfig* rc = AddRemoteConfig();
    std::vector<Step> steps;
    auto record = [&](const char* what) {
        // The presence of custom_config_unity stands for the whole cache step. The server does not
        // send this key, so its appearance also shows that keys without a server value are cached.
        steps.push_back({what, Preferences::HasKey("custom_config_unity"), rc->isDataFetched,
                         !core->calls.empty()});
    };
    Subscription all = RemoteConfig::OnAllJsonsComplete.Subscribe([&] { record("all"); });
    Subscription done = RemoteConfig::OnFetchComplete.Subscribe([&] { record("complete"); });
    ASSERT_TRUE(UntilFetched(rc));
    // A few more frames give a late or repeated event the chance to show up in the exact counts
    // below.
    StepFrames(3);

    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].what, "all");
    // Listeners of the first event find the texts in the client only: the cache, the fetched flag
    // and the core all come later.
    EXPECT_FALSE(steps[0].cached);
    EXPECT_FALSE(steps[0].fetched);
    EXPECT_FALSE(steps[0].coreStarted);
    switch (setupType) {
        // The core already runs on the asset when the fetch ends. The fetched texts are cached,
        // but they do not start it a second time.
        case InitNetType::Default:
            EXPECT_TRUE(startedAtCreation);
            ASSERT_EQ(steps.size(), 2u);
            EXPECT_EQ(steps[1].what, "complete");
            EXPECT_TRUE(steps[1].cached && steps[1].fetched);
            EXPECT_FALSE(steps[1].coreStarted);  // chosen once, at creation
            break;
        // The core is started before OnFetchComplete is raised, so subscribers of that event
        // already find it running on the server's configuration.
        case InitNetType::RemoteConfigs:
            EXPECT_FALSE(startedAtCreation);
            ASSERT_EQ(steps.size(), 2u);
            EXPECT_TRUE(steps[1].cached && steps[1].fetched && steps[1].coreStarted);
            EXPECT_TRUE(AdsManager::Ins()->AdsConfig().interstitial.isEnable);
            break;
        case InitNetType::MMP:  // the attribution manager hands over
            EXPECT_FALSE(startedAtCreation);
            // Only the first event arrives. OnFetchComplete is not raised by the client under this
            // type, although UntilFetched succeeds, so nothing may wait for it here.
            EXPECT_EQ(steps.size(), 1u);
            EXPECT_TRUE(core->calls.empty());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, HandOver,
                         ::testing::Values(InitNetType::Default, InitNetType::RemoteConfigs,
                                           InitNetType::MMP),
                         [](const auto& info) {
                             return std::string(info.param == InitNetType::Default ? "Default"
                                                : info.param == InitNetType::MMP   ? "MMP"
                                                                                 : "RemoteConfigs");
                         });

// ---- Failed dependency check: no SDK use, the defaults, and the cycle still completes. ----

TEST_F(ServicesTest, AFailedDependencyCheckCompletesOnTheDefaults) {
    profile.analytics.dependencyStatus = platform::analytics::DependencyStatus::UnavailableMissing;
    // The server offers a different text on purpose: if the client used the SDK after the failed
    // check, the shipped text expected below would not appear.
    profile.remoteConfig.server = {{"ads_config", kServerAds}};
    BootServices();
    BuildFacade();
    // Put in place before the client exists, as a text left by an earlier start. It must win over
    // the asset for this one key, while ads_config, which has no cached text, takes the asset's.
    Preferences::SetString("custom_config", R"({"cached":1})");
    RemoteConfig* rc = AddRemoteConfig();
    bool completed = false;
    Subscription sub = RemoteConfig::OnFetchComplete.Subscribe([&] { completed = true; });
    ASSERT_TRUE(UntilFetched(rc));

    EXPECT_TRUE(LoggedError("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(rc->dependencyStatus, platform::analytics::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(rc->isFirebaseInitialized);
    EXPECT_EQ(fbStatus, std::vector<std::string>{"Init Firebase"});  // nothing registered
    EXPECT_EQ(rc->ads_config, kShippedAds);           // the asset's, not the server's
    EXPECT_EQ(rc->custom_config, R"({"cached":1})");  // the cache wins over the asset
    EXPECT_EQ(rc->ads_config_google, "");
    EXPECT_EQ(rc->ad_core_configs.AdConfigCore0(), kShippedCore0);
    EXPECT_EQ(rc->ad_core_configs.AdmobNative(), kShippedNative);
    // The cache is written on this path too, with the text that was used.
    EXPECT_EQ(Preferences::GetString("ads_config"), kShippedAds);
    EXPECT_TRUE(completed);
    EXPECT_EQ(core->calls.front(), std::string("InitStats:") + kShippedCore0);
}

// ---- The cache of one start is the next offline start's configuration. ----

TEST_F(ServicesTest, TheNextOfflineStartRunsOnTheCachedTexts) {
    // One text of each kind, so that the ads, custom, core and native configurations are all
    // carried over to the second start.
    profile.remoteConfig.server = {{"ads_config", kServerAds},
                                   {"custom_config", R"({"Splash":{}})"},
                                   {"ad_core_config_0", kServerCore0},
                                   {"admob_native_config", R"({"unitInfos":[{"pos":"x"}]})"}};
    BootServices();
    BuildFacade();
    RemoteConfig* first = AddRemoteConfig();
    ASSERT_TRUE(UntilFetched(first));
    EXPECT_FALSE(Preferences::HasUnsavedChanges());  // the cache forces a save

    // Next start: no network, a fresh client (and SDK, whose defaults come from the cache).
    Object::Destroy(first->gameObject());
    StepFrames(1);
    // With the server emptied and the fetch failing, the cache is the only place left that can
    // hold these texts.
    profile.remoteConfig.server.clear();
    profile.remoteConfig.fetch = {FetchOutcome::Error()};
    // Only the services and the client are made anew; the facade from the first start stays in the
    // scene, so BuildFacade is not repeated.
    BootServices();
    RemoteConfig* second = AddRemoteConfig();
    ASSERT_TRUE(UntilFetched(second));
    // The cached text is expected, not the shipped one: a registered default prefers the cache
    // over the asset.
    EXPECT_EQ(second->ads_config, kServerAds);
    EXPECT_EQ(second->custom_config, R"({"Splash":{}})");
    EXPECT_EQ(second->ad_core_configs.AdConfigCore0(), kServerCore0);
    EXPECT_EQ(second->ad_core_configs.AdmobNative(), R"({"unitInfos":[{"pos":"x"}]})");
}

// ---- Keys: variants cached as "", unknown core types, the native switch. ----

TEST_F(ServicesTest, VariantsCoreTypesAndTheNativeSwitchDecideWhatIsReadAndCached) {
    profile.remoteConfig.server = {{"ads_config_mtg", R"({"mtg":1})"},
                                   {"ad_core_config_4", R"({"never":1})"},
                                   {"admob_native_config", R"({"unitInfos":[{"pos":"y"}]})"}};
    BootServices();
    BuildFacade();
    // Switched off before the client is added, because the client consults it while deciding which
    // keys to read.
    natives->IsAble = false;
    ads_test::RecordingCore* odd =
        AdsManager::Ins()->gameObject()->AddComponent<ads_test::RecordingCore>();
    // A number for which no default configuration exists. The core still joins the list, which
    // then has two entries.
    odd->type = static_cast<AdCoreType>(4);
    AdsManager::Ins()->listAvailableAdCore.push_back(Ref<AdsCore>(odd));
    RemoteConfig* rc = AddRemoteConfig();
    ASSERT_TRUE(UntilFetched(rc));

    // The length counts the unknown core as well; only its configuration is skipped, with a
    // warning and without an entry in the cache.
    EXPECT_EQ(rc->adCoreLength, 2);
    EXPECT_TRUE(Warned("No default config found for 4"));
    EXPECT_FALSE(Preferences::HasKey("ad_core_config_4"));
    EXPECT_EQ(rc->ads_config_mtg, R"({"mtg":1})");
    EXPECT_EQ(rc->ads_config_google, "");
    EXPECT_TRUE(Preferences::HasKey("ads_config_google"));
    // The fallback "unset" would come back if the key were absent, so this tells a stored text
    // from none.
    EXPECT_EQ(Preferences::GetString("ads_config_google", "unset"), "");
    EXPECT_EQ(Preferences::GetString("ads_config_mtg"), R"({"mtg":1})");
    EXPECT_EQ(rc->ad_core_configs.AdmobNative(), "");  // not able: never read
    // A key that was not read is not cached either, even though the server has a text for it.
    EXPECT_FALSE(Preferences::HasKey("admob_native_config"));
    EXPECT_EQ(rc->ad_core_configs.AdConfigCore0(), kShippedCore0);
}

TEST_F(ServicesTest, WithoutTheFacadeTheClientReadsNoCoresAndIsNotAble) {
    profile.remoteConfig.server = {{"ads_config", kServerAds}};
    BootServices();
    RemoteConfig* rc = AddRemoteConfig();
    bool completed = false;
    Subscription sub = RemoteConfig::OnFetchComplete.Subscribe([&] { completed = true; });
    ASSERT_TRUE(UntilFetched(rc));
    // The list of cores belongs to the facade, so without one there is nothing to count, while the
    // plain keys are still read from the server.
    EXPECT_EQ(rc->adCoreLength, 0);
    EXPECT_EQ(rc->ads_config, kServerAds);
    EXPECT_EQ(rc->ad_core_configs.AdmobNative(), "");
    EXPECT_TRUE(completed);
    // Counted instead of merely searched for, because each warning must appear once and not again
    // for every key or frame.
    int facadeWarnings = 0, nativeWarnings = 0;
    for (const std::string& w : Debug::CapturedText(LogType::Warning)) {
        facadeWarnings += w.find("no AdsManager") != std::string::npos;
        nativeWarnings += w.find("no AdmobNativeConfigs") != std::string::npos;
    }
    EXPECT_EQ(facadeWarnings, 1);
    EXPECT_EQ(nativeWarnings, 1);
}

TEST_F(ServicesTest, WithoutAnySdkTheCycleStillCompletes) {
    // BootServices is left out on purpose, so the dependency check has no SDK to ask and reports
    // UnavailableOther. The client then runs on the shipped texts, as after any other failed
    // check.
    BuildFacade();  // no simulated services run
    RemoteConfig* rc = AddRemoteConfig();
    ASSERT_TRUE(UntilFetched(rc));
    EXPECT_TRUE(LoggedError("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_EQ(rc->ads_config, kShippedAds);
}

}  // namespace
}  // namespace services_test
