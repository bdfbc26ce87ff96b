/*
 * Checks how the game's remote config component turns fetched texts into fields and preferences.
 * Each test scripts the simulated server and the fetch results in profile, then calls Run, which
 * boots the services, builds the facade and steps until both the client's fetch and the
 * component's own one have ended. The assertions read the component, the captured log and the
 * preferences. One test plays two starts in a row by destroying the objects and calling Run again.
 */
#include "services/game/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"
#include "platform/Profile.h"
#include "tests/services/ServicesFixture.h"

namespace services_test {
namespace {

class RemoteConfigControlTest : public ServicesTest {
protected:
    // The first scene's client and the game's own component; steps until the game's fetch
    // has ended and been logged.
    RemoteConfigControl* Run() {
        BootServices();
        BuildFacade();
        RemoteConfig* rc = AddRemoteConfig();
        RemoteConfigControl* control =
            GameObject::Create("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        EXPECT_TRUE(UntilFetched(rc));
        // UntilFetched watches only the client, so five more seconds let the component's own fetch
        // finish.
        StepUntil(Time::realtimeSinceStartup() + 5.0f);
        return control;
    }
};

TEST_F(RemoteConfigControlTest, ASuccessfulFetchCachesTheGameKeysUnderTheirPreferenceNames) {
    profile.remoteConfig.server = {{"ads_time", "12.9"},
                                   {"force_ads", "0"},
                                   {"ga_bn", "unit-bn"},
                                   {"btrope", "3"},
                                   {"break_time", "-7.5"}};
    RemoteConfigControl* control = Run();
    EXPECT_EQ(RemoteConfigControl::instance(), control);
    EXPECT_TRUE(control->isFirebaseInitialized);
    EXPECT_TRUE(Debug::CapturedContains("Fetch completed successfully!"));
    EXPECT_TRUE(Debug::CapturedContains("Remote data loaded and ready (last fetch time "));

    EXPECT_EQ(control->ads_time, 12);  // truncated
    EXPECT_EQ(Preferences::GetInt("remote_ads_time", -1), 12);
    EXPECT_EQ(Preferences::GetInt("remote_force_ads", -1), 0);
    EXPECT_EQ(Preferences::GetInt("btrope", -1), 3);
    // Truncation goes toward zero: "-7.5" becomes -7, where rounding down would give -8.
    EXPECT_EQ(Preferences::GetInt("break_time", 0), -7);
    EXPECT_EQ(Preferences::GetString("ga_bn"), "unit-bn");
    // Keys the server lacks read their registered defaults: the cache defaults.
    EXPECT_EQ(Preferences::GetInt("remote_banner", -1), 0);
    EXPECT_EQ(Preferences::GetInt("double_ads", -1), 0);
    EXPECT_TRUE(Preferences::HasKey("ga_rw"));
    // Some keys gain a remote_ prefix in the cache while btrope and break_time keep their names,
    // so the bare ads_time must stay absent.
    EXPECT_FALSE(Preferences::HasKey("ads_time"));
}

TEST_F(RemoteConfigControlTest, AFirstStartCachesTheDefaultOnlyAfterASuccessfulFetch) {
    // Outcomes are used up in order: the first goes to the client, the second to the component.
    profile.remoteConfig.fetch = {platform::FetchOutcome::Success(),
                                  platform::FetchOutcome::Error()};  // the game's fetch fails
    RemoteConfigControl* control = Run();
    EXPECT_TRUE(Debug::CapturedContains("Fetch encountered an error."));
    EXPECT_TRUE(Debug::CapturedContains("Fetch failed for unknown reason"));
    // Without a successful fetch the field holds 20 and no preference is written. The registered
    // default is 10, so the two numbers tell which source was used.
    EXPECT_EQ(control->ads_time, 20);
    EXPECT_FALSE(Preferences::HasKey("remote_ads_time"));

    // The next start fetches successfully: the cache default 10 is what the server did not
    // override.
    Object::Destroy(control->gameObject());
    Object::Destroy(RemoteConfig::Ins()->gameObject());
    Object::Destroy(AdsManager::Ins()->gameObject());
    StepFrames(1);
    profile.remoteConfig.fetch = {platform::FetchOutcome::Success()};
    RemoteConfigControl* next = Run();
    EXPECT_EQ(next->ads_time, 10);
    EXPECT_EQ(Preferences::GetInt("remote_ads_time", -1), 10);
    EXPECT_EQ(Preferences::GetInt("break_time", -1), 60);
}

}  // namespace
}  // namespace services_test
