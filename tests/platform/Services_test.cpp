/*
 * Runs the platform services inside the real engine loop, where engine frames rather than a test
 * harness move the simulated SDKs on. A fixture boots the services from a profile and steps the
 * engine. The tests then check which thread callbacks arrive on, how a shown ad pauses the
 * application, what a shutdown silences and how booting from a file fails. The services must be
 * destroyed before the engine is torn down.
 */
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/FullScreenAd.h"
#include "platform/analytics/Analytics.h"
#include "platform/console/Console.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;
using namespace platform::ads;

// Records the engine's pause and return notices with the time they came at.
struct PauseRecorder : EngineModule {
    std::vector<std::pair<bool, double>> notices;
    void OnApplicationPause(bool paused) override {
        // Real time is recorded because it keeps running when the time scale is 0, as it is while
        // the ad shows.
        notices.emplace_back(paused, Time::realtimeSinceStartupAsDouble());
    }
};

class ServicesInEngine : public EngineTest {
protected:
    void TearDown() override {
        // The services go first, while the engine they are attached to still exists; the base
        // class then takes the engine down.
        services.reset();
        EngineTest::TearDown();
    }
    void Boot(Profile p = {}) { services = std::make_unique<Services>(std::move(p)); }
    std::unique_ptr<Services> services;
    // Taken when the fixture is built, on the thread that also runs the test body and steps the
    // frames.
    const std::thread::id main = std::this_thread::get_id();
};

TEST_F(ServicesInEngine, EngineFramesPumpTheSdksAndContinuationsComeBackOnTheMainThread) {
    Profile p;
    p.remoteConfig.fetchLatency = 0.5;
    Boot(p);
    std::atomic<bool> answeredOnWorker{false};
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("inter", {}, [&](std::shared_ptr<InterstitialAd> a, auto) {
        // Load callbacks come from another thread than the one stepping the engine, hence the
        // atomic flag. Code that needs the main thread has to go through a continuation, as the
        // fetch below does.
        answeredOnWorker = std::this_thread::get_id() != main;
        ad = a;
    });
    std::optional<long> continuedAtFrame;
    remoteconfig::FetchAsync(0).ContinueWithOnMainThread([&](const Task<>& t) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        EXPECT_TRUE(t.IsCompletedSuccessfully());
        continuedAtFrame = Time::frameCount();
    });
    // The fetch takes 0.5 s, so stopping at 0.45 s and 0.55 s brackets its end.
    StepUntil(0.45f);
    EXPECT_FALSE(ad);
    EXPECT_FALSE(continuedAtFrame);
    StepUntil(0.55f);
    EXPECT_TRUE(ad);
    EXPECT_TRUE(answeredOnWorker);
    ASSERT_TRUE(continuedAtFrame);
}

TEST_F(ServicesInEngine, AShownAdSendsTheAppToTheBackgroundAndBackOnUnscaledTime) {
    Profile p;
    p.ads.Format(kFormatRewarded).viewer.closeAfter = 4;
    Boot(p);
    PauseRecorder recorder;
    // The engine receives a plain pointer to a local object, so the recorder is unregistered
    // before it goes out of scope.
    Engine::RegisterModule(&recorder);
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("rw", {}, [&](std::shared_ptr<RewardedAd> a, auto) { ad = a; });
    StepUntil(1.0f);
    ASSERT_TRUE(ad);
    std::atomic<bool> rewarded{false}, closed{false};
    ad->OnAdFullScreenContentClosed += [&] { closed = true; };
    Time::timeScale(0);  // the game holds its time while the ad shows
    ad->Show([&](const Reward&) { rewarded = true; }, "reward_button");
    StepFrames(2);
    EXPECT_TRUE(Engine::IsApplicationPaused());
    // Shown at about 1 s and closed by the viewer after 4 s, the ad ends near 5 s. It is still
    // open at 4.9 s and closed by 5.1 s even though game time stands still.
    StepUntil(4.9f);
    EXPECT_FALSE(closed);
    StepUntil(5.1f);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(rewarded);
    StepFrames(1);
    EXPECT_FALSE(Engine::IsApplicationPaused());
    // After the engine's first-frame return notice: the ad's pause and return.
    ASSERT_EQ(recorder.notices.size(), 3u);
    EXPECT_TRUE(recorder.notices[1].first);
    EXPECT_FALSE(recorder.notices[2].first);
    // The gap between pause and return equals the viewer's closing time, with a small tolerance
    // because notices arrive with frames.
    EXPECT_NEAR(recorder.notices[2].second - recorder.notices[1].second, 4.0, 0.05);
    Engine::UnregisterModule(&recorder);
}

TEST_F(ServicesInEngine, ShuttingDownInsideACallbackEndsEveryLaterCallback) {
    Boot();
    int answers = 0;
    InterstitialAd::Load("a", {}, [&](auto, auto) {
        ++answers;
        // The shutdown happens while a callback is still on the stack, so it must neither deadlock
        // nor let the second load, already requested, answer afterwards.
        services->Shutdown();
    });
    InterstitialAd::Load("a", {}, [&](auto, auto) { ++answers; });
    StepUntil(2.0f);
    EXPECT_EQ(answers, 1);
    // The object itself still exists after the shutdown and can be asked for its state.
    EXPECT_FALSE(services->IsRunning());
    InterstitialAd::Load("a", {}, [&](auto, auto) { ++answers; });  // no SDK any more
    StepUntil(3.0f);
    EXPECT_EQ(answers, 1);
}

TEST_F(ServicesInEngine, TheConsoleStartIsRecorded) {
    Boot();
    EXPECT_FALSE(console::IsStarted());
    console::Start();
    EXPECT_TRUE(console::IsStarted());
    ASSERT_EQ(Trace::Captured("console").size(), 1u);
    services.reset();
    // The started state ends with the services and does not carry over to a later boot.
    EXPECT_FALSE(console::IsStarted());
}

TEST_F(ServicesInEngine, BootsFromAProfileFileOrSaysWhyNot) {
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "/profile_good.json";
    const std::string bad = dir + "/profile_bad.json";
    std::ofstream(good)
        << R"({"ads": {"init_latency": 0.7}, "remote_config": {"server": {"k": "v"}}})";
    std::ofstream(bad) << R"({"ads": {"init_latency": "soon"}})";
    std::string error;
    auto s = Services::BootFromFile(good, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_DOUBLE_EQ(s->profile().ads.initLatency, 0.7);
    EXPECT_EQ(s->profile().remoteConfig.server.at("k"), "v");
    s.reset();
    // A file that opens but holds a bad value gives no services, and the error names the key, here
    // "ads.init_latency".
    EXPECT_FALSE(Services::BootFromFile(bad, &error));
    EXPECT_NE(error.find("ads.init_latency"), std::string::npos) << error;
    // A missing file fails the same way, with a null result and a message rather than a fallback
    // to the default profile.
    EXPECT_FALSE(Services::BootFromFile(dir + "/missing.json", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
