/*
 * Runs full-screen native ads on Android as interstitials, organised in groups that each own one
 * ad object and a list of placements. A request finds its group by placement, and the group loads,
 * shows and reloads its object. Plug-in events are captured by value and posted to the AdsManager
 * queue, so the handlers that change flags run on the main thread. Closing an ad raises the
 * facade's isFAHidden flag, which releases the caller's completion. Because a reload replaces the
 * ad object, load results are checked against the current object before they touch the group's
 * state.
 */
#include "ads/library/AndroidMediation.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "ads/library/VQ_Event.h"
#include "ads/library/admob/FullScreenUnit.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET {

using Events = AndroidMediationEvent::FullScreenNative;

namespace {
// A non-owning pointer to the most recently constructed instance.
AndroidMediation*& CurrentAndroid() {
    static AndroidMediation* current = nullptr;
    return current;
}
}  // namespace

// While on, displaying a main ad hides the banner and closing the ad shows it again. Both go
// through AdsManager, which ignores them when the banner format is disabled.
bool AndroidMediation::AutoHideBanner = false;

// Groups are created but nothing is loaded until InitializeInterstitial. They must be held by
// shared_ptr, since their callbacks rely on weak_from_this.
AndroidMediation::AndroidMediation(const std::vector<FSNAInfo>& fsnaInfos) : groups(fsnaInfos) {
    CurrentAndroid() = this;
    for (const FSNAInfo& info : fsnaInfos) listFSNA.push_back(std::make_shared<FSNAControl>(info));
    NativeAdManager::InitializeSdk();
}

AndroidMediation::~AndroidMediation() {
    // Clears the pointer only if it is still this object. If A is followed by B and A is then
    // destroyed, Ins() keeps returning B.
    if (CurrentAndroid() == this) CurrentAndroid() = nullptr;
}

AndroidMediation* AndroidMediation::Ins() {
    return CurrentAndroid();
}

// An empty name selects the first group and a non-empty one the first group with that name. A
// group without a name can therefore be started only as the first in the list, through an empty
// request.
void AndroidMediation::InitializeInterstitial(const std::string& groupName) {
    FSNAControl* found = nullptr;
    if (!listFSNA.empty() && groupName.empty()) found = listFSNA.front().get();
    for (const auto& control : listFSNA) {
        if (found) break;
        if (!control->info.groupName.empty() && control->info.groupName == groupName)
            found = control.get();
    }
    if (!found) {
        Debug::LogError("[FSNA Android] InitializeInterstitial: No interstitial found for group '" +
                        groupName + "'");
        return;
    }
    found->InitializeInterstitial();
}

// The first group listing the placement wins; if two groups list the same one, the later is never
// reached through it.
AndroidMediation::FSNAControl* AndroidMediation::ByPos(const std::string& pos) const {
    for (const auto& control : listFSNA) {
        const auto& list = control->info.pos;
        if (std::find(list.begin(), list.end(), pos) != list.end()) return control.get();
    }
    return nullptr;
}

bool AndroidMediation::IsInterstitialReady(const std::string& pos) {
    if (FSNAControl* control = ByPos(pos)) return control->IsInterstitialReady();
    Debug::LogError("[FSNA Android] IsInterstitialReady: No interstitial found for position '" +
                    pos + "'");
    return false;
}

// Readiness is not tested here, so callers ask IsInterstitialReady first.
void AndroidMediation::ShowInterstitial(const std::string& pos) {
    if (FSNAControl* control = ByPos(pos))
        control->ShowInterstitial();
    else
        Debug::LogError(
            "[FSNA Android] ShowInterstitial: No interstitial available to show for position '" +
            pos + "'");
}

// ---- one group ----

AndroidMediation::FSNAControl::FSNAControl(FSNAInfo info_) : info(std::move(info_)) {}

void AndroidMediation::FSNAControl::InitializeInterstitial() {
    // Does nothing without a main unit id, without placements, or on a second call, which would
    // otherwise replace the object already loading.
    if (info.idFSNA.empty() || isInit || info.pos.empty()) return;
    isInit = true;
    LoadAd();
    Debug::Log("[FSNA Android] Initialize Interstitial Group: " + info.groupName);
}

// Replaces the group's ad object and starts its loads. From here on, load results of the previous
// object no longer count as current.
void AndroidMediation::FSNAControl::LoadAd() {
    // A new object starts with nothing loaded.
    isReady = false;
    isReady2 = false;
    // An end card needs both the option and a second unit id; with either missing, the group works
    // with the main ad alone.
    isCreateEndCard = info.useEndCard && !info.idFSNA2.empty();
    if (isCreateEndCard) {
        _fsnaAd = NativeAdManager::CreateNativeAdFullScreenWithEndCard(
            info.idFSNA, info.idFSNA2, info.adTime, info.endCardTime);
    } else {
        _fsnaAd = NativeAdManager::CreateNativeAdFullScreenWithOutEndCard(info.idFSNA, info.adTime);
    }
    // Listeners are attached after _fsnaAd is assigned, because Connect remembers that object, and
    // before the load calls, so that no early event is missed.
    Connect(*_fsnaAd->NativeAdAdCallback);
    if (_fsnaAd->NativeAdEndCardAdCallback) Connect(*_fsnaAd->NativeAdEndCardAdCallback);
    // The capture is weak because the group owns the ad object and the object holds this listener.
    // A shared pointer would form a cycle and keep both alive.
    _fsnaAd->AdCloseProxy->OnAdClosedEvent += [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Post([](FSNAControl& c) { c.OnClosed(); });
    };
    _fsnaAd->LoadNativeAds();
    if (isCreateEndCard) _fsnaAd->LoadNativeAdsEndCard();
    Events::OnAdRequest.Invoke(info.idFSNA);
    if (_fsnaAd->NativeAdEndCardAdCallback) Events::OnAdRequest.Invoke(info.idFSNA2);
    Debug::Log("[FSNA Android] Load Ad: " + info.idFSNA);
    if (isCreateEndCard) Debug::Log("[FSNA Android] Load Ad end card: " + info.idFSNA2);
}

void AndroidMediation::FSNAControl::ShowInterstitial() {
    VQ_SETUP::OpenAdAction = EOAAction::RATE;
    // Cleared before showing, so the group does not report ready again until a new load succeeds.
    isReady = false;
    // If the end card is configured but has not loaded, the main ad is shown without it. This must
    // be tested before isReady2 is cleared below.
    if (_fsnaAd && isCreateEndCard && !isReady2) _fsnaAd->SetIsUsingEndCardNativeAds(false);
    isReady2 = false;
    Common::VQ_Event::Common::FS_OnOpen.Invoke();
    if (_fsnaAd) _fsnaAd->ShowNativeAds();
}

// Queues a step for the main thread. The group is locked again when the step runs, since it may
// have been destroyed while the step waited; the step is then dropped.
template <class F>
void AndroidMediation::FSNAControl::Post(F step) {
    AdsManager::AdsEnqueueCallback([weak = weak_from_this(), step = std::move(step)] {
        if (auto self = weak.lock()) step(*self);
    });
}

// The plug-in calls these on its own thread; each only captures and posts.
void AndroidMediation::FSNAControl::Connect(AdCallbackProxy& listener) {
    const std::weak_ptr<FSNAControl> weak = weak_from_this();
    // Remembers which ad object these listeners belong to, without keeping it alive.
    const std::weak_ptr<NativeAdFullScreen> object = _fsnaAd;
    auto post = [weak](auto step) {
        if (auto self = weak.lock()) self->Post(std::move(step));
    };
    // Evaluated when the step runs, not when the event arrives, because LoadAd may have replaced
    // the object while the step was queued.
    auto current = [object](FSNAControl& c) { return object.lock() == c._fsnaAd; };
    // Strings are taken and captured by value, as the step runs after the plug-in's call has
    // returned.
    listener.OnAdLoadedEvent += [post, current](std::string unit) {
        post([unit, current](FSNAControl& c) { c.OnLoaded(unit, current(c)); });
    };
    listener.OnAdFailedToLoadEvent += [post, current](std::string unit, std::string message) {
        post([unit, message, current](FSNAControl& c) {
            c.OnLoadFailed(unit, message, current(c));
        });
    };
    // Not filtered by current: an impression paid by an earlier object is still logged as revenue.
    listener.OnPaidAdImpressionEvent +=
        [post](NativeAdsInfo paid) { post([paid](FSNAControl& c) { c.OnPaid(paid); }); };
    listener.OnAdClickedEvent += [post](std::string unit) {
        post([unit](FSNAControl&) {
            Events::OnAdClicked.Invoke(unit);
            Debug::Log("[FSNA Android] Ad Clicked: " + unit);
        });
    };
    listener.OnAdDisplayedEvent +=
        [post](std::string unit) { post([unit](FSNAControl& c) { c.OnDisplayed(unit); }); };
    listener.OnAdDisplayFailedEvent += [post](std::string unit, std::string message) {
        post([unit, message](FSNAControl& c) { c.OnDisplayFailed(unit, message); });
    };
    listener.OnAdOpenedEvent += [post](std::string unit) {
        post([unit](FSNAControl&) {
            Events::OnAdFullScreenContentOpened.Invoke(unit);
            Debug::Log("[FSNA Android] Ad Opened: " + unit);
        });
    };
    listener.OnAdSwipeGestureClickedEvent += [post](std::string unit) {
        post([unit](FSNAControl&) { Debug::Log("[FSNA Android] SwipeGestureClicked: " + unit); });
    };
}

// The event and the log line are raised for earlier objects too; only the flags and retry counters
// depend on current. Main ad and end card are told apart by unit id alone, so the two ids must
// differ.
void AndroidMediation::FSNAControl::OnLoaded(const std::string& adUnit, bool current) {
    if (!current) {
        // An earlier object of this group: nothing of the current one changes.
    } else if (adUnit == info.idFSNA) {
        isReady = true;
        retryAttempt = 0;
    } else if (isCreateEndCard && adUnit == info.idFSNA2) {
        isReady2 = true;
        retryAttempt2 = 0;
    }
    Events::OnAdLoaded.Invoke(adUnit);
    Debug::Log("[FSNA Android] Loaded Ad: " + adUnit);
}

// Loads again only the unit that failed, on the object that failed it (a newer object loads
// by itself).
void AndroidMediation::FSNAControl::RetryLater(bool endCard, int attempts) {
    // The delay depends on the number of failures in a row, and the wait is measured in game time.
    admob::AfterGameTime(admob::FullScreenUnit::RetryDelay(attempts),
                         [weak = weak_from_this(), object = std::weak_ptr(_fsnaAd), endCard] {
                             auto self = weak.lock();
                             auto ad = object.lock();
                             // Gives up if the group is gone, the object is gone, or a newer
                             // object has taken its place.
                             if (!self || !ad || ad != self->_fsnaAd) return;
                             if (endCard)
                                 ad->LoadNativeAdsEndCard();
                             else
                                 ad->LoadNativeAds();
                         });
}

void AndroidMediation::FSNAControl::OnLoadFailed(const std::string& adUnit,
                                                 const std::string& message, bool current) {
    if (!current) {
        // An earlier object of this group: no flag and no retry.
    } else if (adUnit == info.idFSNA) {
        isReady = false;
        // Incremented before use: two failures in a row pass 1 and 2. A successful load resets the
        // counter, so the next failure passes 1 again. The end card has its own counter.
        RetryLater(false, ++retryAttempt);
    } else if (isCreateEndCard && adUnit == info.idFSNA2) {
        isReady2 = false;
        RetryLater(true, ++retryAttempt2);
    }
    Events::OnAdLoadFailed.Invoke(adUnit, message);
    Debug::Log("[FSNA Android] Failed to load: " + adUnit + "\nMessage: " + message);
}

void AndroidMediation::FSNAControl::OnPaid(const NativeAdsInfo& paid) {
    // The reported value is divided by one million: 2500000 becomes 2.5 in the given currency.
    const float value = static_cast<float>(paid.adValue) / 1000000.0f;
    FirebaseEvent::LogEventAdImpression("NATIVE_ANDROID", "admob_sdk", paid.mediationAdapterName,
                                        paid.adUnit, AdsManager::LastInterstitialPos, true, value,
                                        paid.currencyCode);
    Events::OnAdPaid.Invoke(paid.adUnit, paid);
    Debug::Log("[FSNA Android] Revenue Paid: " + fmt::format("{}", value));
}

void AndroidMediation::FSNAControl::OnDisplayed(const std::string& adUnit) {
    // Only the main unit hides the banner; an end card that follows it does not repeat the call.
    if (adUnit == info.idFSNA && AutoHideBanner) AdsManager::HideBanner();
    Debug::Log("[FSNA Android] Displayed Ad: " + adUnit);
}

// A main ad that could not be displayed: the caller's completion still runs (without the
// interval or the close event) and the group loads again as after a close.
void AndroidMediation::FSNAControl::OnDisplayFailed(const std::string& adUnit,
                                                    const std::string& message) {
    if (adUnit == info.idFSNA) {
        isReady = false;
        // AdsManager::Update sees the flag and runs the stored completion. LastTimeAd stays
        // untouched, so a failed display does not restart the wait for the next interstitial.
        if (AdsManager* facade = AdsManager::Ins()) facade->isFAHidden = true;
        if (info.reloadAfterShow) LoadAd();
    } else if (isCreateEndCard && adUnit == info.idFSNA2) {
        // Losing the end card neither completes the request nor reloads, since the main ad decides
        // both.
        isReady2 = false;
    }
    Events::OnAdFullScreenContentFailed.Invoke(adUnit, message);
    Debug::Log("[FSNA Android] Displayed Failed: " + adUnit + "\nMessage: " + message);
}

// Runs as a posted step on the main thread, as LastTimeAd requires.
void AndroidMediation::FSNAControl::OnClosed() {
    if (AutoHideBanner) AdsManager::ShowBanner();
    if (info.reloadAfterShow) LoadAd();
    if (AdsManager* facade = AdsManager::Ins()) {
        facade->isFAHidden = true;
        // The interval in AdsManager is measured from this moment, so time spent watching the ad
        // does not count towards it.
        facade->LastTimeAd = Time::realtimeSinceStartup();
    }
    // This does not erase the result of the reload started above: its load event is posted to the
    // queue and handled by a later step.
    isReady = false;
    Events::OnAdFullScreenContentClosed.Invoke(info.idFSNA);
    Debug::Log("[FSNA Android] Ad Closed: " + info.idFSNA);
    // Pairs with the FS_OnOpen raised in ShowInterstitial.
    Common::VQ_Event::Common::FS_OnClose.Invoke();
}

}  // namespace VQ_Library::NET

namespace {
// Switches the banner option off and drops every subscriber of the full-screen native events, so
// listeners from before a reset are not called afterwards. The current instance pointer is left to
// the destructor.
void ResetStatics() {
    using namespace VQ_Library::NET;
    AndroidMediation::AutoHideBanner = false;
    using E = AndroidMediationEvent::FullScreenNative;
    E::UpdateStatus.Clear();
    E::OnAdRequest.Clear();
    E::OnAdLoaded.Clear();
    E::OnAdLoadFailed.Clear();
    E::OnAdPaid.Clear();
    E::OnAdClicked.Clear();
    E::OnAdFullScreenContentOpened.Clear();
    E::OnAdFullScreenContentClosed.Clear();
    E::OnAdFullScreenContentFailed.Clear();
}

const ProcessReset::Entry kProcessReset{"AndroidMediation", ResetStatics};
}  // namespace
