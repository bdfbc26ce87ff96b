// The full-screen native adapter under threads: plug-in callbacks delivered at once from
// several threads only post; flags, events and analytics change on the main thread.
#include <atomic>
#include <thread>

#include "tests/ads/adapters/AdapterFixture.h"

namespace ads_adapters_test {
namespace {

using Native = AndroidMediationEvent::FullScreenNative;

constexpr const char* kAds =
    R"({"interstitial": {"isEnable": true, "posInfos": [{"pos": "mission", "isShow": true}]}})";
constexpr const char* kCore = R"({"fsna_infos": [{"groupName": "gameplay", "pos": ["mission"],
    "idFSNA": "fs1", "idFSNA2": "fs2", "useEndCard": true, "reloadAfterShow": true}]})";

using AndroidMediationThreadsTest = AdapterTest;

TEST_F(AndroidMediationThreadsTest, CallbacksFromSeveralThreadsAreHandledOnTheMainThread) {
    // The delay is set before Start so that it already applies to the first requests.
    profile.ads.Format(platform::ads::kFormatFullScreenNative).latency = 100.0;  // no own answers
    Start(kAds, kCore);
    ASSERT_TRUE(StepUntilTrue([&] { return Natives().listFSNA[0]->isInit; }, 300));
    auto& group = *Natives().listFSNA[0];
    auto ad = group._fsnaAd;
    ASSERT_TRUE(ad && ad->NativeAdFullScreenObject);

    const auto mainThread = std::this_thread::get_id();
    // Only offMain is atomic, because it would be raised on a plug-in thread if a handler ran
    // there. The other counters are plain ints, since their handlers are expected on the main
    // thread alone.
    std::atomic<int> offMain{0};
    int loaded = 0, paid = 0, clicked = 0;
    auto a = Native::OnAdLoaded.Subscribe([&](std::string) {
        ++loaded;
        if (std::this_thread::get_id() != mainThread) ++offMain;
    });
    auto b = Native::OnAdPaid.Subscribe([&](std::string, NativeAdsInfo) { ++paid; });
    auto c = Native::OnAdClicked.Subscribe([&](std::string) { ++clicked; });

    constexpr int kThreads = 4, kEach = 25;
    std::vector<std::thread> plugin;
    for (int i = 0; i < kThreads; ++i) {
        // Two threads share each listener: odd ones use the end card with fs2, even ones the first
        // ad with fs1. i is copied because the loop changes it while the threads run. Keep ASSERT
        // macros out of the stretch up to the joins: they return early, and destroying a joinable
        // std::thread ends the process.
        plugin.emplace_back([&, i] {
            auto& listener = i % 2 ? *ad->NativeAdEndCardAdCallback : *ad->NativeAdAdCallback;
            const std::string unit = i % 2 ? "fs2" : "fs1";
            for (int n = 0; n < kEach; ++n) {
                listener.Invoke("onAdLoaded", {unit});
                listener.Invoke("onPaidAdImpression",
                                {unit, int64_t{2000}, std::string("USD"), 1, std::string("Sim")});
                listener.Invoke("onAdClicked", {unit});
            }
        });
    }
    // The main thread reads the flags meanwhile; they change only in its own frames.
    for (int frame = 0; frame < 50; ++frame) {
        (void)core->IsFAReady("mission");
        StepFrames(1);
    }
    for (auto& t : plugin) t.join();
    // Joining ends the senders, but posted calls may still be waiting for a frame. The click is
    // the last callback of each round, so the test waits for 4 * 25 = 100 clicks before it
    // compares the other counts.
    ASSERT_TRUE(StepUntilTrue([&] { return clicked == kThreads * kEach; }, 2000));
    EXPECT_EQ(loaded, kThreads * kEach);
    EXPECT_EQ(paid, kThreads * kEach);
    EXPECT_EQ(offMain, 0);
    EXPECT_TRUE(group.isReady);
    EXPECT_TRUE(group.isReady2);
    EXPECT_EQ(Events("ad_impression").size(), static_cast<size_t>(kThreads * kEach));
}

}  // namespace
}  // namespace ads_adapters_test
