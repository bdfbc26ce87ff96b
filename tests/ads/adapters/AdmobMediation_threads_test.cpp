// The ads-SDK adapter under threads: the SDK's callbacks arrive on its own worker while the
// main thread polls readiness and shows, and reloads started from several threads race the
// main thread's reads of the held ads. Every VQ_Event member is heard on the main thread.
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tests/ads/adapters/AdapterFixture.h"

namespace ads_adapters_test {
namespace {

constexpr const char* kAllFormats = R"({
    "interstitial": {"isEnable": true, "posInfos": [{"pos": "mission", "isShow": true}]},
    "rewarded": {"isEnable": true}, "openApp": {"isEnable": true},
    "banner": {"isEnable": true, "isAutoShow": true}, "mrec": {"isEnable": true}})";
constexpr const char* kAllCore = R"({"admob_idAO": "ao", "admob_idRW": "rw", "admob_idBN": "bn",
    "admob_idMREC": "mrec", "interstitialInfos": [{"groupName": "gameplay", "pos": ["mission"],
    "id": "inter", "reloadAfterShow": true}]})";

// Records the thread of every event of the ads-SDK groups.
class ThreadLog {
public:
    template <class E>
    void Listen(E& event) {
        subs_.push_back(event.Subscribe([this](auto&&...) {
            std::lock_guard lock(m_);
            threads_.insert(std::this_thread::get_id());
            ++count_;
        }));
    }
    std::set<std::thread::id> Threads() {
        std::lock_guard lock(m_);
        return threads_;
    }
    int Count() {
        std::lock_guard lock(m_);
        return count_;
    }

private:
    std::mutex m_;
    std::set<std::thread::id> threads_;
    int count_ = 0;
    std::vector<Subscription> subs_;
};

template <class G>
void ListenAll(ThreadLog& log) {
    log.Listen(G::OnAdRequest);
    log.Listen(G::OnAdLoaded);
    log.Listen(G::OnAdLoadFailed);
    log.Listen(G::OnAdPaid);
    log.Listen(G::OnAdImpressionRecorded);
    log.Listen(G::OnAdClicked);
    log.Listen(G::OnAdFullScreenContentOpened);
    log.Listen(G::OnAdFullScreenContentClosed);
}

using AdmobMediationThreadsTest = AdapterTest;

TEST_F(AdmobMediationThreadsTest, SdkCallbacksReachListenersOnlyOnTheMainThread) {
    for (const char* format : {"interstitial", "rewarded", "app_open"})
        profile.ads.Format(format).viewer.click = true;
    ThreadLog log;
    ListenAll<VQ_Event::AdmobMediation::Interstitial>(log);
    ListenAll<VQ_Event::AdmobMediation::Rewarded>(log);
    ListenAll<VQ_Event::AdmobMediation::AppOpen>(log);
    ListenAll<VQ_Event::AdmobMediation::Banner>(log);
    log.Listen(VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward);
    log.Listen(VQ_Event::Common::FS_OnClose);
    Start(kAllFormats, kAllCore);

    int paid = 0, done = 0;
    ASSERT_TRUE(
        StepUntilTrue([&] { return core->IsRWReady() && core->IsFAReady("mission"); }, 300));
    ASSERT_TRUE(AdsManager::ShowRewardVideo("shop", [&] { ++paid; }));
    ASSERT_TRUE(StepUntilTrue([&] { return paid == 1 && core->IsFAReady("mission"); }, 900));
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
    ASSERT_TRUE(StepUntilTrue([&] { return done == 1 && core->IsAOReady(); }, 900));
    core->ShowOpenApp();
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsAOReady(); }, 1200));
    StepFrames(120);  // the queue drains

    EXPECT_GT(log.Count(), 20);
    EXPECT_EQ(log.Threads(), std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AdsManager::AdsThreadCallback().Count(), 0u);
}

TEST_F(AdmobMediationThreadsTest, ReloadsFromSeveralThreadsRaceTheMainThreadsReadsSafely) {
    profile.ads.defaults.latency = 0.05;
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsRWReady(); }, 300));

    std::atomic<bool> stop{false};
    std::atomic<int> finished{0};
    std::vector<std::thread> reloaders;
    for (int i = 0; i < 4; ++i) {
        reloaders.emplace_back([&] {
            AdmobMediation& sdk = Sdk();
            for (int n = 0; n < 40 && !stop; ++n) {
                sdk.LoadRewarded();
                sdk.listFA[0]->LoadInterstitial();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            ++finished;
        });
    }
    int shown = 0;
    // At least 400 frames, and on until the reloaders are through and a show got in: on a
    // loaded machine the threads may outlast the first 400 frames.
    for (int frame = 0; frame < 400 || ((finished < 4 || shown == 0) && frame < 6000); ++frame) {
        // Main-thread reads and shows while the held ads are replaced and destroyed.
        if (core->IsRWReady() && AdsManager::ShowRewardVideo("shop", [] {})) ++shown;
        (void)core->IsFAReady("mission");
        if (auto ad = Sdk().listFA[0]->_interstitialAd()) (void)ad->CanShowAd();
        StepFrames(1);
    }
    stop = true;
    for (auto& t : reloaders) t.join();
    StepFrames(600);
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(core->IsRWReady());
    EXPECT_TRUE(core->IsFAReady("mission"));
}

}  // namespace
}  // namespace ads_adapters_test
