/*
 * Tests the component that parses the client's custom_config text when
 * RemoteConfig::OnFetchComplete fires and publishes the result as static records. The tests raise
 * that event by hand, so no fetch is needed. On each completion the records are replaced,
 * FetchDone is raised and then fetchComplete is set. As the records belong to the class and not to
 * an object, the fixture clears them before each test.
 */
#include "services/remoteconfig/CommonRemoteConfig.h"

#include <gtest/gtest.h>

#include "services/remoteconfig/RemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace services_test {
namespace {

using VQ_Library::NET::RemoteConfig;
using WendoLib::Scripts::Common::CommonRemoteConfig;

class CommonRemoteConfigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonRemoteConfig::CustomConfigValue.reset();  // static records of an earlier test
        CommonRemoteConfig::adsConfig.reset();
        CommonRemoteConfig::commonConfig.reset();
    }
    CommonRemoteConfig* Add() {
        GameObject* object = GameObject::Create("CommonRemoteConfig");
        return object->AddComponent<CommonRemoteConfig>();
    }
};

TEST_F(CommonRemoteConfigTest, ParsesOnTheCompletionAndReadersSeeNoneBefore) {
    RemoteConfig* rc = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    rc->enabled(false);  // no SDK cycle: the test raises the completion itself
    CommonRemoteConfig* common = Add();
    int done = 0;
    // Starts as true so that only a callback that really ran can turn it to false.
    bool flagAtFirstDone = true;
    Subscription sub = CommonRemoteConfig::FetchDone.Subscribe([&] {
        // Only the first completion is recorded, because the flag stays set from then on and a
        // later one would read true.
        if (done++ == 0) flagAtFirstDone = CommonRemoteConfig::instance()->fetchComplete;
    });
    EXPECT_FALSE(CommonRemoteConfig::CustomConfigValue);  // not configured until parsed
    EXPECT_FALSE(common->fetchComplete);
    EXPECT_EQ(CommonRemoteConfig::instance(), common);

    rc->custom_config = R"({"Splash":{"loadIntro":true},"CommonConfig":{"isProduct":true}})";
    RemoteConfig::OnFetchComplete.Invoke();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(flagAtFirstDone);  // FetchDone is raised before the flag is set
    EXPECT_TRUE(common->fetchComplete);
    ASSERT_TRUE(CommonRemoteConfig::CustomConfigValue);
    EXPECT_TRUE(CommonRemoteConfig::CustomConfigValue->loadIntro);
    // A record whose key is not in the document is none, not a record of default values.
    EXPECT_FALSE(CommonRemoteConfig::adsConfig);
    EXPECT_TRUE(CommonRemoteConfig::commonConfig->isProduct);
    EXPECT_TRUE(Debug::CapturedContains("remote config"));
    EXPECT_TRUE(Debug::CapturedContains("fetch complete"));

    // A later, unparsable document replaces the records as a whole.
    rc->custom_config = "{broken";
    RemoteConfig::OnFetchComplete.Invoke();
    EXPECT_FALSE(CommonRemoteConfig::CustomConfigValue);
    EXPECT_FALSE(CommonRemoteConfig::commonConfig);
    // The flag tells that a fetch has ended, not that its text could be parsed, so readers must
    // still test each record.
    EXPECT_TRUE(common->fetchComplete);
}

TEST_F(CommonRemoteConfigTest, KeptAcrossLoadsAndUnsubscribedWhenDestroyed) {
    CommonRemoteConfig* common = Add();
    EXPECT_EQ(RemoteConfig::OnFetchComplete.subscriberCount(), 1);
    RemoteConfig::OnFetchComplete.Invoke();  // no client at all: a document without keys
    EXPECT_TRUE(common->fetchComplete);
    EXPECT_FALSE(CommonRemoteConfig::CustomConfigValue);

    SceneManager::RegisterScene("Other", [] {});
    SceneManager::LoadScene("Other");
    StepFrames(2);
    ASSERT_TRUE(CommonRemoteConfig::instance());
    EXPECT_EQ(CommonRemoteConfig::instance(), common);

    Object::Destroy(common->gameObject());
    StepFrames(1);
    // A subscription left behind would let the next completion call into a destroyed component.
    EXPECT_EQ(RemoteConfig::OnFetchComplete.subscriberCount(), 0);
}

}  // namespace
}  // namespace services_test
