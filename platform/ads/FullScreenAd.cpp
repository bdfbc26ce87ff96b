/*
 * Loads full-screen ads and plays a show as a timed series of events. The static Load methods
 * share one template, which turns the outcome of the scheduled load into an ad or an error for the
 * callback. ShowAd decides under the lock whether the show can start, then schedules the opened,
 * impression and paid events, the optional click and reward, and the close. An ad can be shown
 * once, and BeginShow and EndShow keep two ads from showing together. The event steps hold the ad
 * itself and stop once it is destroyed.
 */
#include "platform/ads/FullScreenAd.h"

#include <algorithm>

#include "platform/ads/AdsSim.h"

namespace platform::ads {

namespace {

// Loads one full-screen ad of type T: the completion runs on the SDK's thread after the
// unit's latency with the ad or the load error.
template <class T>
void LoadFullScreen(const char* format, const std::string& unit,
                    std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> callback) {
    auto sim = detail::CurrentAdsSim();
    if (!sim) return;
    // The profile is copied here, so the answer, the ad and its later show use the values as they
    // were at the request. The answer also keeps the format pointer, whose text must therefore
    // outlive the load.
    const AdUnitProfile p = sim->profile().For(format, unit);
    auto answer = [format, unit, p, cb = std::move(callback)](
                      const std::shared_ptr<detail::AdsSim>& sim, const LoadOutcome& outcome) {
        if (outcome.kind == LoadOutcome::Kind::Fill) {
            auto ad = std::make_shared<T>(detail::AdKey{}, sim, format, unit, p,
                                          sim->Response(unit, p, true));
            sim->Trace("loaded", format, unit, "", 0, "", {{"ad_source", p.adSourceName}});
            if (cb) cb(ad, std::nullopt);
        } else {
            LoadAdError error = sim->LoadError(outcome, unit, p);
            sim->Trace("load_failed", format, unit, "", 0, "", {{"error", error.message}});
            if (cb) cb(nullptr, error);
        }
    };
    sim->ScheduleLoad(format, unit, p, std::move(answer));
}

}  // namespace

FullScreenAd::FullScreenAd(detail::AdKey, std::shared_ptr<detail::AdsSim> sim, std::string format,
                           std::string unit, AdUnitProfile profile, ResponseInfo response)
    : sim_(std::move(sim)),
      format_(std::move(format)),
      unit_(std::move(unit)),
      profile_(std::move(profile)),
      response_(std::move(response)) {}

bool FullScreenAd::CanShowAd() const {
    std::lock_guard lock(m_);
    // Does not ask whether another ad is on screen, so a show can still end in the Busy failure
    // after true.
    return !shown_ && !destroyed_;
}

bool FullScreenAd::IsDestroyed() const {
    std::lock_guard lock(m_);
    return destroyed_;
}

void FullScreenAd::Destroy() {
    {
        std::lock_guard lock(m_);
        if (destroyed_) return;
        destroyed_ = true;
    }
    sim_->Trace("destroy", format_, unit_);
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
}

void FullScreenAd::Fail(const AdError& error, const std::string& placement) {
    sim_->Trace("show_failed", format_, unit_, placement, 0, "", {{"error", error.message}});
    // Deferred even with no delay, so that the handler runs on the SDK's thread and not inside the
    // caller's Show. self keeps the ad alive until then, which requires the ad to be owned by a
    // shared_ptr.
    sim_->After(0, [self = shared_from_this(), error] {
        if (!self->Gone()) self->OnAdFullScreenContentFailed.Raise(error);
    });
}

void FullScreenAd::ShowAd(const std::string& placement,
                          std::function<void(const Reward&)> onReward) {
    enum class Start { Shown, Used, Busy, ViewerFails } start = Start::Shown;
    const ViewerProfile& viewer = profile_.viewer;
    {
        // One lock covers test and claim, so two threads showing the same ad cannot both start. A
        // Busy ad keeps shown_ false and can be tried again later; a viewer failure uses the ad
        // up, and gives the screen back at once because no close step will follow.
        std::lock_guard lock(m_);
        if (destroyed_ || !sim_->Alive()) return;
        if (shown_) {
            start = Start::Used;
        } else if (!sim_->BeginShow()) {
            start = Start::Busy;
        } else {
            shown_ = true;
            start = viewer.failToShow ? Start::ViewerFails : Start::Shown;
            if (viewer.failToShow) sim_->EndShow();
        }
    }
    sim_->Trace("show", format_, unit_, placement);
    switch (start) {
        case Start::Used:
            return Fail({kErrorAdAlreadyUsed, "The ad has already been shown."}, placement);
        case Start::Busy:
            return Fail({kErrorAnotherAdShowing, "Another ad is showing."}, placement);
        case Start::ViewerFails:
            return Fail({kErrorInternal, viewer.failMessage}, placement);
        case Start::Shown:
            break;
    }

    auto self = shared_from_this();
    auto sim = sim_;
    const double close = std::max(0.0, viewer.closeAfter);
    sim->OnPumpThread(0, [sim] { sim->runtime().SetApplicationPaused(true); });
    // A handler may destroy the ad, so Gone is asked before each event; a Destroy in the opened
    // handler drops impression and paid.
    sim->After(0, [self, placement] {
        const AdValue value = self->sim_->Value(self->profile_);
        const std::string& f = self->format_;
        const std::string& u = self->unit_;
        if (self->Gone()) return;
        self->sim_->Trace("opened", f, u, placement);
        self->OnAdFullScreenContentOpened.Raise();
        if (self->Gone()) return;
        self->sim_->Trace("impression", f, u, placement);
        self->OnAdImpressionRecorded.Raise();
        if (self->Gone()) return;
        self->sim_->Trace("paid", f, u, placement, double(value.value) / 1e6, value.currencyCode,
                          {{"micros", value.value}});
        self->OnAdPaid.Raise(value);
    });
    if (viewer.click) {
        // The click is kept within the show: a click time of 8 with a close at 5 is moved to 5.
        sim->After(std::min(std::max(0.0, viewer.clickAfter), close), [self, placement] {
            if (self->Gone()) return;
            self->sim_->Trace("clicked", self->format_, self->unit_, placement);
            self->OnAdClicked.Raise();
        });
    }
    // A viewer who closes before the reward time earns nothing.
    if (onReward && viewer.earnReward && viewer.rewardAfter <= close) {
        // A negative reward time means at the close. With a close at 5, rewardAfter -1 pays at 5,
        // 3 pays at 3, and 30 fails the test above, so nothing is scheduled.
        const double at = viewer.rewardAfter < 0 ? close : viewer.rewardAfter;
        sim->After(at, [self, placement, onReward] {
            if (self->Gone()) return;
            const Reward reward{self->profile_.rewardType, self->profile_.rewardAmount};
            self->sim_->Trace("reward", self->format_, self->unit_, placement, 0, "",
                              {{"type", reward.type}, {"amount", reward.amount}});
            onReward(reward);
        });
    }
    // The return notice and the end of the show come even for a destroyed ad.
    sim->OnPumpThread(close, [sim] {
        // Pairs with the successful BeginShow; without it later shows would keep failing as Busy.
        // The step captures sim and not the ad, and so has no Gone test.
        sim->EndShow();
        sim->runtime().SetApplicationPaused(false);
    });
    sim->After(close, [self, placement] {
        if (self->Gone()) return;
        self->sim_->Trace("closed", self->format_, self->unit_, placement);
        self->OnAdFullScreenContentClosed.Raise();
    });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFullScreen<InterstitialAd>(kFormatInterstitial, adUnitId, std::move(callback));
}

void InterstitialAd::Show(const std::string& placement) {
    ShowAd(placement, nullptr);
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFullScreen<RewardedAd>(kFormatRewarded, adUnitId, std::move(callback));
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward,
                      const std::string& placement) {
    // With an empty function ShowAd skips the reward step, including its trace record; the other
    // two formats pass nullptr for that.
    ShowAd(placement, std::move(onUserEarnedReward));
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFullScreen<AppOpenAd>(kFormatAppOpen, adUnitId, std::move(callback));
}

void AppOpenAd::Show(const std::string& placement) {
    ShowAd(placement, nullptr);
}

}  // namespace platform::ads
