/*
 * Runs the load, show and retry cycle of a full-screen ad unit across two threads. The SDK's
 * callbacks log and swap the held ad under adLock_, then post the rest to the AdsManager queue,
 * where counters, analytics and events are handled. Load leads to OnLoaded, which either schedules
 * another Load or stores the ad and attaches its handlers; a close or a failed show may start the
 * next Load. Callbacks and queued steps hold the unit weakly, so they do nothing once it is gone.
 * What differs between formats sits in FullScreenKind.
 */
#include "ads/library/admob/FullScreenUnit.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET::admob {

using Common::VQ_Event;

// The static gives the empty answer a lifetime past the return. Otherwise the reference belongs to
// the adapter record, so a caller that keeps the name copies it, as RegisterEventHandlers does.
const std::string& SourceName(const ResponseInfo& response) {
    static const std::string none;
    const auto* adapter = response.GetLoadedAdapterResponseInfo();
    return adapter ? adapter->adSourceName : none;
}

// From a start of 12.5 to a clock of 14.0 this gives 1500; any fraction of a millisecond is cut
// off.
int MillisSince(float start) {
    return static_cast<int>((Time::realtimeSinceStartup() - start) * 1000.0f);
}

namespace {

// The parameters are taken by value because the coroutine frame must own them across the wait; a
// reference to the caller's function could dangle.
Routine AfterSeconds(float seconds, std::function<void()> fn) {
    co_await WaitForSeconds(seconds);
    fn();
}

// placement is stored as a pointer, so a later step reads the facade's current value rather than
// one frozen when the kind was built.
FullScreenKind Generic(std::string format, const std::string& tag, FullScreenEvents events,
                       const std::string* placement) {
    FullScreenKind k;
    k.format = std::move(format);
    k.revenuePaid = tag + " Revenue Paid: ";
    k.impression = tag + " recorded an impression.";
    k.clicked = tag + " was clicked.";
    k.opened = tag + " full screen content opened.";
    k.closed = tag + " full screen content closed.";
    k.failedToShow = tag + " failed to open full screen content.";
    k.events = events;
    k.placement = placement;
    return k;
}

}  // namespace

FullScreenKind FullScreenKind::Interstitial() {
    FullScreenKind k = Generic("INTER", "[FA Admob]",
                               FullScreenEvents::Of<VQ_Event::AdmobMediation::Interstitial>(),
                               &AdsManager::LastInterstitialPos);
    k.failedToLoad = "[FA Admob] Interstitial ad failed to load an ad with error : ";
    k.loadedWithResponse = "[FA Admob] Interstitial ad loaded with response : ";
    return k;
}

FullScreenKind FullScreenKind::Rewarded() {
    FullScreenKind k = Generic("REWARDED", "[RW Admob]",
                               FullScreenEvents::Of<VQ_Event::AdmobMediation::Rewarded>(),
                               &AdsManager::LastRewardedPos);
    k.failedToLoad = "[RW Admob] Rewarded ad failed to load: ";
    k.loadedWithResponse = "[RW Admob] Rewarded ad loaded with response: ";
    k.revenuePaid = "[RW Admob] Rewarded Ad Revenue Paid: ";
    k.impression = "[RW Admob] Rewarded impression recorded.";
    k.clicked = "[RW Admob] Rewarded ad clicked.";
    k.opened = "[RW Admob] Rewarded fullscreen opened.";
    k.closed = "[RW Admob] Rewarded fullscreen closed.";
    k.failedToShow = "[RW Admob] Rewarded fullscreen failed to open: ";
    k.failedToShowWithError = true;
    return k;
}

FullScreenKind FullScreenKind::AppOpen() {
    FullScreenKind k =
        Generic("APPOPEN", "[AO Admob]", FullScreenEvents::Of<VQ_Event::AdmobMediation::AppOpen>(),
                &AdsManager::LastAppOpenPos);
    k.failedToLoad = "[AO Admob] App Open ad failed to load: ";
    k.loadedWithResponse = "[AO Admob] App Open ad loaded with response: ";
    return k;
}

void AfterGameTime(float seconds, std::function<void()> fn) {
    if (AdsManager* facade = AdsManager::Ins()) {
        facade->StartRoutine(AfterSeconds(seconds, std::move(fn)));
        return;
    }
    TweenManager::TweenDelay(seconds, std::move(fn));
}

FullScreenUnit::FullScreenUnit(FullScreenKind kind, std::string unit, Loader loader,
                               bool reloadOnClose, Hooks hooks)
    : kind_(std::move(kind)),
      unit_(std::move(unit)),
      loader_(std::move(loader)),
      reloadOnClose_(reloadOnClose),
      hooks_(std::move(hooks)) {}

// The upper bound stops the doubling at 64 and the lower one keeps the shift count from going
// negative: 1 failure gives 2, 3 give 8, 6 or more give 64.
float FullScreenUnit::RetryDelay(int failures) {
    return static_cast<float>(1 << std::min(6, std::max(0, failures)));
}

// Needs a unit owned by a shared_ptr: otherwise weak_from_this is empty and every step is dropped
// silently. For the same reason nothing can be posted from the constructor.
void FullScreenUnit::Post(std::function<void(FullScreenUnit&)> step) {
    AdsManager::AdsEnqueueCallback([weak = weak_from_this(), step = std::move(step)] {
        if (auto self = weak.lock()) step(*self);
    });
}

std::shared_ptr<FullScreenAd> FullScreenUnit::Held() const {
    std::lock_guard lock(adLock_);
    return ad_;
}

bool FullScreenUnit::IsReady() const {
    auto ad = Held();
    return ad && ad->CanShowAd();
}

void FullScreenUnit::Load() {
    // The request step goes first, so the load's result step always follows it.
    Post([](FullScreenUnit& self) {
        self.startLoadTime_ = Time::realtimeSinceStartup();
        self.kind_.events.OnAdRequest->Invoke(self.unit_);
    });
    // Swapping first makes IsReady false at once, and destroying outside the lock means that no
    // SDK call runs while adLock_ is held.
    std::shared_ptr<FullScreenAd> old;
    {
        std::lock_guard lock(adLock_);
        old.swap(ad_);
    }
    if (old) old->Destroy();
    loader_(unit_, [weak = weak_from_this()](std::shared_ptr<FullScreenAd> ad,
                                             std::optional<LoadAdError> error) {
        if (auto self = weak.lock()) self->OnLoaded(std::move(ad), std::move(error));
    });
}

// Relies on startLoadTime_ from the posted request step, so it is called from posted steps only.
void FullScreenUnit::MeasureLoadTime() {
    loadTime_ = MillisSince(startLoadTime_);
}

// SDK thread.
void FullScreenUnit::OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<LoadAdError> error) {
    // A missing ad without an error also counts as a failure and is reported with a default
    // LoadAdError.
    if (error || !ad) {
        LoadAdError failure = error.value_or(LoadAdError{});
        Debug::LogError(kind_.failedToLoad + failure.ToString());
        Post([failure](FullScreenUnit& self) {
            // Counted before the delay is computed, so the first failure waits 2 seconds and the
            // second 4. The count carries over successful loads, so a third failure waits 8 even
            // after one.
            ++self.retryAttempt_;
            AfterGameTime(RetryDelay(self.retryAttempt_), [weak = self.weak_from_this()] {
                if (auto unit = weak.lock()) unit->Load();
            });
            self.MeasureLoadTime();
            self.kind_.events.OnAdLoadFailed->Invoke(self.unit_, failure);
            FirebaseEvent::LogEventAdRequest(self.kind_.format, kPlatform, "", self.unit_, false,
                                             self.loadTime_);
        });
        return;
    }
    const ResponseInfo response = ad->GetResponseInfo();
    Debug::Log(kind_.loadedWithResponse + response.ToString());
    std::shared_ptr<FullScreenAd> old;
    {
        std::lock_guard lock(adLock_);
        // Another load may have stored its ad in the meantime; that one is replaced and destroyed.
        // The comparison below keeps a repeated delivery of the same object from destroying the ad
        // just stored.
        old = std::exchange(ad_, ad);
    }
    if (old && old != ad) old->Destroy();
    RegisterEventHandlers(ad);
    Post([response](FullScreenUnit& self) {
        self.MeasureLoadTime();
        self.kind_.events.OnAdLoaded->Invoke(self.unit_, response);
        FirebaseEvent::LogEventAdRequest(self.kind_.format, kPlatform, SourceName(response),
                                         self.unit_, true, self.loadTime_);
    });
}

void FullScreenUnit::ReloadAfterShow() {
    if (reloadOnClose_) Load();
}

// The handlers run on the SDK's thread; each only logs, reloads and posts.
void FullScreenUnit::RegisterEventHandlers(const std::shared_ptr<FullScreenAd>& ad) {
    // The ad holds these handlers and the unit holds the ad, so capturing the unit strongly would
    // form a cycle that keeps both alive.
    const std::weak_ptr<FullScreenUnit> weak = weak_from_this();
    const std::string source = SourceName(ad->GetResponseInfo());
    auto post = [weak](std::function<void(FullScreenUnit&)> step) {
        if (auto self = weak.lock()) self->Post(std::move(step));
    };
    auto self = [weak] { return weak.lock(); };

    ad->OnAdPaid += [post, source](AdValue value) {
        post([source, value](FullScreenUnit& u) {
            // The SDK's value is in millionths: 2500000 becomes 2.5. The event below still passes
            // the unconverted value.
            const float revenue = static_cast<float>(value.value) / 1000000.0f;
            FirebaseEvent::LogEventAdImpression(u.kind_.format, kPlatform, source, u.unit_,
                                                *u.kind_.placement, true, revenue,
                                                value.currencyCode);
            Debug::Log(u.kind_.revenuePaid + fmt::format("{}", revenue));
            u.kind_.events.OnAdPaid->Invoke(u.unit_, value);
        });
    };
    ad->OnAdImpressionRecorded += [self, post] {
        if (auto u = self()) Debug::Log(u->kind_.impression);
        post([](FullScreenUnit& u) { u.kind_.events.OnAdImpressionRecorded->Invoke(u.unit_); });
    };
    ad->OnAdClicked += [self, post, source] {
        if (auto u = self()) Debug::Log(u->kind_.clicked);
        post([source](FullScreenUnit& u) {
            FirebaseEvent::LogEventAdClick(u.kind_.format, kPlatform, source, u.unit_,
                                           *u.kind_.placement);
            u.kind_.events.OnAdClicked->Invoke(u.unit_);
        });
    };
    ad->OnAdFullScreenContentOpened += [self, post] {
        if (auto u = self()) Debug::Log(u->kind_.opened);
        post(
            [](FullScreenUnit& u) { u.kind_.events.OnAdFullScreenContentOpened->Invoke(u.unit_); });
    };
    ad->OnAdFullScreenContentClosed += [self, post] {
        if (auto u = self()) {
            Debug::Log(u->kind_.closed);
            // Runs before the close step is posted, so with reloadOnClose_ the next OnAdRequest
            // step is queued ahead of this closed event.
            u->ReloadAfterShow();
        }
        // The hook and LastTimeAd come first, so handlers of both closed events already see the
        // new time; FS_OnClose follows the format's own event.
        post([](FullScreenUnit& u) {
            if (u.hooks_.closed) u.hooks_.closed();
            if (AdsManager* facade = AdsManager::Ins())
                facade->LastTimeAd = Time::realtimeSinceStartup();
            u.kind_.events.OnAdFullScreenContentClosed->Invoke(u.unit_);
            VQ_Event::Common::FS_OnClose.Invoke();
        });
    };
    ad->OnAdFullScreenContentFailed += [self, post](AdError error) {
        if (auto u = self()) {
            Debug::Log(u->kind_.failedToShowWithError ? u->kind_.failedToShow + error.message
                                                      : u->kind_.failedToShow);
            u->ReloadAfterShow();
        }
        // A failed show runs its own hook and event only: LastTimeAd stays as it was and neither
        // closed event is raised.
        post([error](FullScreenUnit& u) {
            if (u.hooks_.failedToShow) u.hooks_.failedToShow();
            u.kind_.events.OnAdFullScreenContentFailed->Invoke(u.unit_, error);
        });
    };
}

}  // namespace VQ_Library::NET::admob
