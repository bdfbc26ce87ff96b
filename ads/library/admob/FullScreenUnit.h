// FullScreenUnit: one full-screen ads-SDK unit (interstitial group, rewarded, app open): held
// ad behind its own lock, loads, retry back-off, per-ad handlers split SDK thread / queue.
// Depends on the simulated ads SDK, VQ_Event, AdsManager and FirebaseEvent.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/library/VQ_Event.h"
#include "platform/ads/FullScreenAd.h"

namespace VQ_Library::NET::admob {

using platform::ads::AdError;
using platform::ads::AdValue;
using platform::ads::FullScreenAd;
using platform::ads::LoadAdError;
using platform::ads::ResponseInfo;

// The platform name that this adapter's analytics records carry.
inline constexpr const char* kPlatform = "admob_sdk";
// The name of the source that filled the response, "" without one.
const std::string& SourceName(const ResponseInfo& response);
// Milliseconds of real time since `start` (seconds since start-up).
int MillisSince(float start);

// The VQ_Event members every ads-SDK unit raises, full-screen or view.
struct UnitEvents {
    Event<std::string>* OnAdRequest;
    Event<std::string, ResponseInfo>* OnAdLoaded;
    Event<std::string, LoadAdError>* OnAdLoadFailed;
    Event<std::string, AdValue>* OnAdPaid;
    Event<std::string>* OnAdImpressionRecorded;
    Event<std::string>* OnAdClicked;
    Event<std::string>* OnAdFullScreenContentOpened;
    Event<std::string>* OnAdFullScreenContentClosed;

    template <class Group>
    static UnitEvents Of() {
        return {&Group::OnAdRequest,
                &Group::OnAdLoaded,
                &Group::OnAdLoadFailed,
                &Group::OnAdPaid,
                &Group::OnAdImpressionRecorded,
                &Group::OnAdClicked,
                &Group::OnAdFullScreenContentOpened,
                &Group::OnAdFullScreenContentClosed};
    }
};

// A full-screen format's events: the unit's and the failure to show.
struct FullScreenEvents : UnitEvents {
    Event<std::string, AdError>* OnAdFullScreenContentFailed;

    template <class Group>
    static FullScreenEvents Of() {
        return {UnitEvents::Of<Group>(), &Group::OnAdFullScreenContentFailed};
    }
};

// The texts, events and placement of one full-screen format.
struct FullScreenKind {
    std::string format;  // analytics ad format: "INTER", "REWARDED", "APPOPEN"
    std::string failedToLoad, loadedWithResponse;
    std::string revenuePaid, impression, clicked, opened, closed, failedToShow;
    bool failedToShowWithError = false;  // the error's text follows failedToShow
    FullScreenEvents events;
    const std::string* placement;  // the facade's last placement of the format

    static FullScreenKind Interstitial();
    static FullScreenKind Rewarded();
    static FullScreenKind AppOpen();
};

class FullScreenUnit : public std::enable_shared_from_this<FullScreenUnit> {
public:
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<LoadAdError>)>;
    // Asks the SDK to load the unit; the completion runs on the SDK's thread.
    using Loader = std::function<void(const std::string& unit, LoadDone done)>;

    // Main-thread additions to the close and failed-show steps, run before the events.
    struct Hooks {
        std::function<void()> closed;
        std::function<void()> failedToShow;
    };

    FullScreenUnit(FullScreenKind kind, std::string unit, Loader loader, bool reloadOnClose,
                   Hooks hooks);

    const std::string& Unit() const { return unit_; }
    // Any thread: posts the request step, destroys and forgets a held ad, asks the SDK.
    void Load();
    // The held ad (none when nothing is loaded); the copy stays usable after a reload.
    std::shared_ptr<FullScreenAd> Held() const;
    // A held ad that can show.
    bool IsReady() const;

    // Main-thread counters of the load steps.
    int RetryAttempt() const { return retryAttempt_; }
    float StartLoadTime() const { return startLoadTime_; }
    int LoadTime() const { return loadTime_; }

    // Seconds of game time before the retry after `failures` failed loads: 2^min(6, n).
    static float RetryDelay(int failures);

private:
    void Post(std::function<void(FullScreenUnit&)> step);
    void OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<LoadAdError> error);
    void RegisterEventHandlers(const std::shared_ptr<FullScreenAd>& ad);
    void MeasureLoadTime();
    void ReloadAfterShow();

    const FullScreenKind kind_;
    const std::string unit_;
    const Loader loader_;
    const bool reloadOnClose_;
    const Hooks hooks_;

    mutable std::mutex adLock_;
    std::shared_ptr<FullScreenAd> ad_;

    int retryAttempt_ = 0;  // never reset
    float startLoadTime_ = 0.0f;
    int loadTime_ = 0;
};

// Runs `fn` after `seconds` of game time, hosted by the facade (a tween delay without one).
void AfterGameTime(float seconds, std::function<void()> fn);

}  // namespace VQ_Library::NET::admob
