// Many SDK callbacks from the workers racing into a thread-safe consumer while another thread
// drains it and keeps calling the SDKs, as the game's main thread does. Run under TSan.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/NativeAd.h"
#include "platform/analytics/Analytics.h"
#include "platform/javabridge/JavaBridge.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using namespace platform;
using namespace platform::ads;
using namespace platform::javabridge;

// The consumer: any thread pushes, one thread drains.
class Queue {
public:
    void Push(std::function<void()> fn) {
        std::lock_guard lock(m_);
        items_.push_back(std::move(fn));
        ++pushed;
    }
    void Drain() {
        std::vector<std::function<void()>> items;
        {
            std::lock_guard lock(m_);
            items.swap(items_);
        }
        for (auto& fn : items) {
            fn();
            ++drained;
        }
    }
    std::atomic<int> pushed{0}, drained{0};

private:
    std::mutex m_;
    std::vector<std::function<void()>> items_;
};

enum Kind { kInter, kRewarded, kAppOpen, kKinds };

struct Counters {
    std::atomic<int> loadsRequested{0}, loadsAnswered{0}, loadsFailed{0};
    std::atomic<int> shows{0}, opened{0}, paid{0}, closed{0}, showFailed{0}, rewards{0};
    std::atomic<int> natives{0}, nativePaid{0}, bannerEvents{0};
    std::atomic<int> pluginLoaded{0}, pluginShows{0}, pluginClosed{0}, pluginPaid{0};
    std::atomic<int> pauses{0}, returns{0}, continuations{0};
};

class Game {
public:
    explicit Game(Queue& queue) : queue_(queue) {}

    // Any thread: the adapter's load of one format.
    void Load(Kind k) {
        if (stopping) return;
        ++c.loadsRequested;
        const std::string unit = "unit-" + std::to_string(k) + "-" + std::to_string(++serial_ % 3);
        auto done = [this, k](std::shared_ptr<FullScreenAd> ad, bool ok) {
            ++c.loadsAnswered;
            if (!ok) {
                ++c.loadsFailed;
                queue_.Push([this, k] { Load(k); });  // the retry is scheduled on the main thread
                return;
            }
            Attach(*ad, k);
            std::lock_guard lock(m_);
            held_[k] = ad;
        };
        switch (k) {
            case kInter:
                InterstitialAd::Load(unit, {}, [done](auto ad, auto) { done(ad, ad != nullptr); });
                break;
            case kRewarded:
                RewardedAd::Load(unit, {}, [done](auto ad, auto) { done(ad, ad != nullptr); });
                break;
            default:
                AppOpenAd::Load(unit, {}, [done](auto ad, auto) { done(ad, ad != nullptr); });
                break;
        }
    }

    // Main thread: show whatever is ready.
    void ShowReady() {
        for (int k = 0; k < kKinds; ++k) {
            std::shared_ptr<FullScreenAd> ad;
            {
                std::lock_guard lock(m_);
                ad.swap(held_[k]);
            }
            if (!ad || stopping) continue;
            if (!ad->CanShowAd()) continue;
            ++c.shows;
            if (auto* rw = dynamic_cast<RewardedAd*>(ad.get()))
                rw->Show([this](const Reward&) { ++c.rewards; }, "reward");
            else if (auto* in = dynamic_cast<InterstitialAd*>(ad.get()))
                in->Show("mission");
            else
                static_cast<AppOpenAd*>(ad.get())->Show("resume_app");
        }
    }

    Counters c;
    std::atomic<bool> stopping{false};

private:
    // The handlers as the adapter registers them: log-level work on the SDK's thread
    // (counting, the reload after a close), the rest posted.
    void Attach(FullScreenAd& ad, Kind k) {
        ad.OnAdFullScreenContentOpened += [this] { ++c.opened; };
        ad.OnAdPaid += [this](AdValue v) {
            ++c.paid;
            queue_.Push([v] { analytics::LogEvent("ad_impression", "value", v.value / 1e6); });
        };
        ad.OnAdFullScreenContentClosed += [this, k] {
            ++c.closed;
            Load(k);
            queue_.Push([] { analytics::LogEvent("ad_closed"); });
        };
        ad.OnAdFullScreenContentFailed += [this, k](AdError) {
            ++c.showFailed;
            Load(k);
        };
    }

    Queue& queue_;
    std::mutex m_;
    std::shared_ptr<FullScreenAd> held_[kKinds];
    std::atomic<int> serial_{0};
};

// The full-screen native plug-in's listeners, called on the plug-in's thread.
class PluginListener : public JavaProxy {
public:
    PluginListener(Counters& c, Queue& q, std::function<void()> show, std::function<void()> retry)
        : JavaProxy(kAdCallbackListenerInterface),
          c_(c),
          q_(q),
          show_(std::move(show)),
          retry_(std::move(retry)) {}
    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        if (method == "onAdLoaded") {
            ++c_.pluginLoaded;
            q_.Push(show_);
        } else if (method == "onAdFailedToLoad") {
            q_.Push(retry_);
        } else if (method == "onPaidAdImpression") {
            ++c_.pluginPaid;
        }
        return {};
    }

private:
    Counters& c_;
    Queue& q_;
    std::function<void()> show_, retry_;
};

class PluginCloser : public JavaProxy {
public:
    PluginCloser(Counters& c, Queue& q, std::function<void()> next)
        : JavaProxy(kAdCloseListenerInterface), c_(c), q_(q), next_(std::move(next)) {}
    JavaValue Invoke(const std::string&, const JavaArgs&) override {
        ++c_.pluginClosed;
        q_.Push(next_);
        return {};
    }

private:
    Counters& c_;
    Queue& q_;
    std::function<void()> next_;
};

TEST(ServicesThreads, CallbacksFromEveryWorkerRaceIntoOneConsumerAndNothingIsLostOrDoubled) {
    Profile p;
    p.ads.initLatency = 0.05;
    AdUnitProfile& d = p.ads.defaults;
    d.latency = 0.05;
    d.fill = {LoadOutcome::Fill(), LoadOutcome::NoFill(), LoadOutcome::Fill(),
              LoadOutcome::Error(2, "Network error."), LoadOutcome::Fill()};
    d.viewer.closeAfter = 0.15;
    d.viewer.click = true;
    d.viewer.clickAfter = 0.05;
    d.impressionDelay = 0.02;
    p.remoteConfig.fetchLatency = 0.05;
    p.analytics.dependencyLatency = 0.01;

    Queue queue;
    Game game(queue);
    Counters& c = game.c;
    Services::Options o;
    o.useEngine = false;
    o.postToMainThread = [&](std::function<void()> fn) { queue.Push(std::move(fn)); };
    o.setApplicationPaused = [&](bool paused) { ++(paused ? c.pauses : c.returns); };
    auto services = std::make_unique<Services>(p, o);

    // The plug-in: a new ad object after each close, shown when it loads.
    JavaObjectPtr manager =
        JavaClass::Find(kNativeAdsManagerClass)->CallStatic<JavaObjectPtr>("getInstance");
    manager->Call("initializeSdk",
                  JavaClass::Find(kPlayerClass)->GetStatic<JavaObjectPtr>("currentActivity"));
    JavaObjectPtr pluginAd;  // main thread only
    std::function<void()> newPluginAd;
    auto showPlugin = [&] {
        if (pluginAd && !game.stopping) {
            ++c.pluginShows;
            pluginAd->Call("showNativeAds");
        }
    };
    newPluginAd = [&] {
        if (game.stopping) return;
        pluginAd = manager->Call<JavaObjectPtr>(
            "CreateNativeAdFullScreen", "fsna", "",
            std::make_shared<PluginListener>(c, queue, showPlugin, [&] { newPluginAd(); }), nullptr,
            std::make_shared<PluginCloser>(c, queue, [&] { newPluginAd(); }), 0, false, 0);
        pluginAd->Call("loadNativeAds");
    };

    // Native ads reload from the SDK's thread as the panels do; banners toggle on main.
    AdLoader natives("native-all");
    natives.OnNativeAdLoaded += [&](std::shared_ptr<NativeAd> ad) {
        ++c.natives;
        ad->OnAdPaid += [&](AdValue) { ++c.nativePaid; };
        queue.Push([ad] { ad->Destroy(); });
        if (!game.stopping) natives.LoadAd({});
    };
    natives.OnAdFailedToLoad += [&](LoadAdError) {
        if (!game.stopping) natives.LoadAd({});
    };
    BannerView banner("banner", AdSize::Banner, AdPosition::Bottom);
    banner.OnAdLoaded += [&] { ++c.bannerEvents; };
    banner.OnAdPaid += [&](AdValue) { ++c.bannerEvents; };
    banner.OnAdLoadFailed += [&](LoadAdError) { ++c.bannerEvents; };

    // The first loads wait for the initialisation.
    MobileAds::Initialize([](const InitializationStatus&) {});
    analytics::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [&](const Task<analytics::DependencyStatus>&) { ++c.continuations; });
    for (int k = 0; k < kKinds; ++k) game.Load(static_cast<Kind>(k));
    natives.LoadAd({});
    newPluginAd();

    // Phase 1: the pump runs on its own thread while this thread drains and calls the SDKs.
    // The pump stays at most one game frame (0.05 s) ahead of this thread.
    std::atomic<double> pumped{0};
    std::atomic<int> mainFrame{0};
    std::thread pump([&] {
        for (int i = 1; i <= 800; ++i) {
            while (i / 5 > mainFrame.load() + 1) std::this_thread::yield();
            services->Pump(i * 0.01);
            pumped = i * 0.01;
        }
    });
    // Frames of the game at the pump's pace: each 0.05 s of simulated time, while the
    // consumer is drained all the time.
    int frame = 0;
    while (pumped.load() < 8.0) {
        queue.Drain();
        const int due = static_cast<int>(pumped.load() / 0.05);
        if (due <= frame) {
            std::this_thread::yield();
            continue;
        }
        frame = due;
        game.ShowReady();
        if (frame % 10 == 0) {
            banner.LoadAd({});
            (frame / 10) % 2 ? banner.Hide() : banner.Show();
            remoteconfig::FetchAsync(0).ContinueWithOnMainThread(
                [&](const Task<>&) { ++c.continuations; });
            analytics::LogEvent("frame", "n", int64_t{frame});
        }
        mainFrame = frame;
    }
    pump.join();

    // Phase 2, one thread: no new loads or shows; everything in flight ends.
    game.stopping = true;
    for (int i = 1; i <= 300; ++i) {
        queue.Drain();
        services->Pump(8.0 + i * 0.01);
    }
    queue.Drain();

    EXPECT_GT(c.shows, 5);
    EXPECT_GT(c.pluginShows, 5);
    EXPECT_GT(c.natives, 5);
    EXPECT_EQ(c.loadsAnswered.load(), c.loadsRequested.load());
    EXPECT_GT(c.loadsFailed, 0);
    // Every show ends once: closed or failed; every opened one pays and closes.
    EXPECT_EQ(c.closed + c.showFailed, c.shows.load());
    EXPECT_EQ(c.opened.load(), c.closed.load());
    EXPECT_EQ(c.paid.load(), c.opened.load());
    EXPECT_LE(c.rewards, c.closed);
    // The app went to the background and came back once per opened ad and plug-in show.
    EXPECT_EQ(c.pauses.load(), c.returns.load());
    EXPECT_EQ(c.pauses.load(), c.opened + c.pluginShows);
    EXPECT_EQ(c.pluginClosed.load(), c.pluginShows.load());
    EXPECT_EQ(c.pluginPaid.load(), c.pluginShows.load());
    EXPECT_LE(c.pluginShows, c.pluginLoaded);
    EXPECT_EQ(queue.pushed.load(), queue.drained.load());
    EXPECT_GE(c.continuations, 2);

    pluginAd.reset();
    services.reset();
}

}  // namespace
