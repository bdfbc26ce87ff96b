// Simulated full-screen ads: interstitial, rewarded (with its reward) and app-open ads:
// load with a completion, can-show, show, destroy, response information and the per-ad
// events. Depends on platform/sim, platform/Profile.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Profile.h"
#include "platform/ads/AdTypes.h"
#include "platform/sim/Signal.h"

namespace platform::ads {

namespace detail {
class AdsSim;
// Only the simulation builds ads.
struct AdKey {
    explicit AdKey() = default;
};
}  // namespace detail

// What the three full-screen formats share. Every event is raised on the SDK's thread.
// A shown ad sends the app to the background while it is on screen (the engine's pause
// notice after the show, the return notice at its close).
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(detail::AdKey, std::shared_ptr<detail::AdsSim> sim, std::string format,
                 std::string unit, AdUnitProfile profile, ResponseInfo response);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Signal<AdValue> OnAdPaid;
    Signal<> OnAdImpressionRecorded;
    Signal<> OnAdClicked;
    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdFullScreenContentClosed;
    Signal<AdError> OnAdFullScreenContentFailed;

    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    // No event follows, its handlers are dropped; safe inside its own handlers.
    void Destroy();
    bool IsDestroyed() const;
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& GetAdUnitID() const { return unit_; }
    const std::string& Format() const { return format_; }

protected:
    // `placement` only labels the trace records of this show.
    void ShowAd(const std::string& placement, std::function<void(const Reward&)> onReward);

private:
    bool Gone() const { return IsDestroyed(); }
    void Fail(const AdError& error, const std::string& placement);

    const std::shared_ptr<detail::AdsSim> sim_;
    const std::string format_;
    const std::string unit_;
    const AdUnitProfile profile_;
    const ResponseInfo response_;
    mutable std::mutex m_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    // The completion runs on the SDK's thread with the ad or the error.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show(const std::string& placement = "");
};

class RewardedAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // onUserEarnedReward runs on the SDK's thread when the viewer earns the reward (before
    // the close), never when the viewer closes first.
    void Show(std::function<void(const Reward&)> onUserEarnedReward,
              const std::string& placement = "");
};

class AppOpenAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show(const std::string& placement = "");
};

}  // namespace platform::ads
