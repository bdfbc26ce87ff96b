/*
 * Runs an ad panel whose request state is shared by two threads: loader callbacks change State
 * under its lock and queue the follow-ups, while Update and the public operations work on the main
 * thread. A request tries one ad unit at a time; a failure moves one step on, and a failure of the
 * last step starts a timed wait. Request has to bind a placement before Show can do anything,
 * because _isAble starts out false. The lock is not recursive, so it is released before another
 * method that takes it is called.
 */
#include "ads/library/native/NativeUIManager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/VQ_Event.h"
#include "ads/presentation/elements/NativeUIBase.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "platform/ads/NativeAd.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET::Native_custom {

using Common::VQ_Event;
using Native = VQ_Event::AdmobMediation::NativeAdvance;

// What the SDK's thread and the main thread share. `serial` counts the loads started, so
// answers of a load that no longer belongs to a live panel are dropped.
struct NativeUIManager::State {
    // Guards all the fields below. They live outside the panel so that a late callback can still
    // take the lock after the panel has gone.
    mutable std::mutex m;
    bool alive = true;
    long serial = 0;
    std::string pos;
    std::string allId;
    int maxRequestOrder = 0;
    int currentRequestOrder = 0;
    std::string currentId;
    bool isRequesting = false;
    bool isLoaded = false;
    // Set by FinishNative so that a failing load neither moves on to the next step nor starts the
    // wait; Request and Show clear it.
    bool callFinish = false;
    bool isWaiting = false;
    // Tells one wait from another: a routine counting for generation 0 stops at its next frame
    // once FinishNative has made it 1, even if a new wait has begun.
    long waitGeneration = 0;
    float waitTimer = 0.0f;
    double startLoadTime = 0.0;
    int loadTime = 0;
    std::shared_ptr<NativeAdHandle> ad;

    // Call with the lock held. The fraction is cut off, so 1.2345 s is stored as 1234; RequestAd
    // resets the start, so this times one step and not the whole waterfall.
    void NoteLoadTime() {
        loadTime =
            static_cast<int>((Time::realtimeSinceStartupAsDouble() - startLoadTime) * 1000.0);
    }
};

namespace {

// Waits after a failed waterfall on the facade's object, so hiding the panel does not stop
// the count.
Routine CountWait(Ref<NativeUIManager> panel, std::function<bool(float)> step) {
    while (true) {
        co_await NextFrame{};
        if (!panel) co_return;
        if (!step(Time::deltaTime())) co_return;
    }
}

// Both closures are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
Routine WaitThen(std::function<bool()> until, std::function<void()> then) {
    co_await WaitUntil(std::move(until));
    then();
}

// Runs `then` once `until` holds, on a routine of the facade's object; without a facade, at
// once (with a warning line).
void OnFacade(std::function<bool()> until, std::function<void()> then, const char* what) {
    AdsManager* host = AdsManager::Ins();
    if (host && host->gameObject()->activeInHierarchy()) {
        host->StartRoutine(WaitThen(std::move(until), std::move(then)));
        return;
    }
    Debug::LogWarning("[NA Admob] No ad facade to wait on for {}; it runs now", what);
    then();
}

}  // namespace

NativeUIManager::NativeUIManager() : state_(std::make_shared<State>()) {}

// Callbacks hold their own share of State, so it outlives the panel; clearing alive under the lock
// makes a later answer be dropped.
NativeUIManager::~NativeUIManager() {
    std::lock_guard lock(state_->m);
    state_->alive = false;
}

void NativeUIManager::Awake() {
    _isShowingUI = false;
    gameObject()->SetActive(false);
}

void NativeUIManager::OnDestroy() {
    std::shared_ptr<NativeAdHandle> ad;
    {
        std::lock_guard lock(state_->m);
        state_->alive = false;
        state_->isRequesting = false;
        state_->isLoaded = false;
        ad = std::move(state_->ad);
    }
    // Cancelled only after State is marked dead, so an answer that still comes through finds alive
    // false. There is no loader before the first load.
    if (loader_) loader_->Cancel();
    if (ad) ad->Destroy();
}

// ---- binding --------------------------------------------------------------------------

void NativeUIManager::InitStats(const std::string& placement) {
    // Set before the lookup, so a placement without configuration is bound too: later requests do
    // not look it up again and the panel stays not able.
    _isInitStats = true;
    pos = placement;
    AdmobNativeConfigs* configs = AdmobNativeConfigs::Ins();
    AdmobNativeConfigs::NativeInfo info;
    if (configs) info = configs->GetNativeInfo(placement);
    std::lock_guard lock(state_->m);
    state_->pos = placement;
    if (!info.first || !info.second) {
        Debug::Log("[NA Admob] cannot get ID or Configs at: " + placement);
        _isAble = false;
        return;
    }
    const auto& unit = *info.first;
    _isAble = info.second->isEnable && AdsManager::IsNativeAble();
    useAllPrice = unit.isUseAllPrice;
    hiId = unit.idHighPrice;
    meId = unit.idMediumPrice;
    allId = unit.idAllPrice;
    reloadTime = info.second->reloadTime;
    // A reload time of zero or less switches the automatic replacement off.
    isAutoReload = reloadTime > 0.0f;
    refreshFlag = false;
    refreshTimer = 0.0f;
    // The last step allowed: 0 leaves one request with the all-price unit, 2 gives three requests
    // at steps 0, 1 and 2.
    _maxRequestOrder = useAllPrice ? 0 : 2;
    state_->allId = allId;
    state_->currentId = allId;
    state_->maxRequestOrder = _maxRequestOrder;
    state_->currentRequestOrder = 0;
    state_->isWaiting = false;
}

// Steps 0, 1 and 2 give the high, medium and all-price units; with useAllPrice the step is
// ignored. Another step gives an empty id.
std::string NativeUIManager::GetId(int order) const {
    if (useAllPrice || order == 2) return allId;
    if (order == 1) return meId;
    if (order == 0) return hiId;
    return "";
}

// ---- public operations ----------------------------------------------------------------

bool NativeUIManager::Request(const std::string& placement) {
    if (!_isInitStats) InitStats(placement);
    {
        std::lock_guard lock(state_->m);
        if (state_->isRequesting) return false;
        state_->callFinish = false;
    }
    // Called after the lock is released, since RequestAd takes it again. It may start nothing,
    // when the panel is not able or is waiting after a failure, and the answer is still true.
    RequestAd();
    return true;
}

bool NativeUIManager::Show() {
    if (!_isAble || _isShowingAd) return false;
    bool loaded;
    {
        std::lock_guard lock(state_->m);
        state_->callFinish = false;
        loaded = state_->isLoaded;
    }
    if (!loaded) {
        // Repeated calls do not start a second load, because RequestAd tests for a running load
        // and for the wait under the lock.
        RequestAd();
        return false;
    }
    ArmRefresh();
    ShowAdToUI();
    return true;
}

void NativeUIManager::FinishNative(bool deactiveUI, std::function<void()> onComplete) {
    {
        std::lock_guard lock(state_->m);
        state_->currentId = allId;
        state_->callFinish = true;
        state_->isWaiting = false;
        // Makes a routine that is still counting the old wait stop instead of requesting an ad for
        // a finished panel.
        ++state_->waitGeneration;
        state_->waitTimer = 0.0f;
        state_->currentRequestOrder = 0;
    }
    refreshFlag = false;
    if (deactiveUI) DeactiveUI();
    DestroyAd();
    Ref<NativeUIManager> self(this);
    // A running load is not cancelled here; its answer clears isRequesting and so ends this wait.
    // A destroyed panel ends it as well, so onComplete can run with the panel gone.
    OnFacade([self] { return !self || !self->Requesting(); },
             [done = std::move(onComplete)] {
                 if (done) done();
             },
             "the end of a native load");
}

// Waits twice: for the running load to end, as RequestAd refuses a second one, and then for the
// new ad. The Ref is tested again after each wait because the routines belong to another object
// and can outlive the panel. If Update draws the ad first, Show answers false and changes nothing.
void NativeUIManager::RefreshAd() {
    Ref<NativeUIManager> self(this);
    FinishNative(false, [self] {
        if (!self) return;
        self->RequestAd();
        OnFacade([self] { return !self || self->Loaded(); },
                 [self] {
                     if (self) self->Show();
                 },
                 "a refreshed native ad");
    });
}

void NativeUIManager::GetElements() {
    // Clearing first keeps a second call from listing the same element twice.
    elements.clear();
    for (auto* e : gameObject()->GetComponentsInChildren<Elements::NativeUIBase>(true))
        elements.emplace_back(e);
}

// ---- loading --------------------------------------------------------------------------

void NativeUIManager::RequestAd() {
    if (!_isAble) return;
    DestroyAd();
    std::string id;
    long serial;
    {
        std::lock_guard lock(state_->m);
        // The test and the setting of isRequesting share one lock, so two callers cannot both
        // start a load.
        if (state_->isRequesting || state_->isWaiting) return;
        state_->startLoadTime = Time::realtimeSinceStartupAsDouble();
        state_->isRequesting = true;
        state_->currentId = GetId(state_->currentRequestOrder);
        id = state_->currentId;
        // Each load carries its own number: if load 4 has started, an answer of load 3 no longer
        // matches and is dropped.
        serial = ++state_->serial;
    }
    Debug::Log("[NA Admob] Start request: " + id);
    Debug::Log("[NA Admob] Start request: " + pos);

    loader_ = std::make_unique<platform::ads::AdLoader>(id);
    std::shared_ptr<State> state = state_;
    Ref<NativeUIManager> self(this);
    // Handlers are attached before LoadAd so that an early answer is not missed. They capture
    // State itself, which lets them take the lock without touching the panel.
    loader_->OnNativeAdLoaded +=
        [state, self, serial](std::shared_ptr<platform::ads::NativeAd> ad) {
            OnLoaded(state, self, serial, std::move(ad));
        };
    loader_->OnAdFailedToLoad += [state, self, serial](platform::ads::LoadAdError error) {
        OnFailed(state, self, serial, error);
    };
    loader_->LoadAd(platform::ads::AdRequest{});
    Native::OnAdRequest.Invoke(id);
}

// On the ads SDK's thread: only the shared state changes here; events, analytics and the
// paid work go through the facade's queue.
void NativeUIManager::OnLoaded(const std::shared_ptr<State>& state, Ref<NativeUIManager>,
                               long serial, std::shared_ptr<platform::ads::NativeAd> ad) {
    if (!ad) return;
    std::unique_lock lock(state->m);
    if (!state->alive || serial != state->serial || !state->isRequesting) {
        lock.unlock();
        // No handle will own this ad, so it is destroyed here, after unlocking to keep the SDK
        // call outside the lock.
        ad->Destroy();
        return;
    }
    const std::string id = state->currentId;
    const std::string pos = state->pos;
    Debug::Log("[NA Admob] Loaded: " + id);
    Debug::Log("[NA Admob] Loaded: " + pos);
    state->isRequesting = false;
    // A success sends the next request back to the first step of the waterfall.
    state->currentRequestOrder = 0;
    // Subscribed before the main thread can see the ad and register its views.
    ad->OnAdPaid += [id, pos](platform::ads::AdValue value) {
        AdsManager::AdsEnqueueCallback([id, pos, value] {
            // The SDK reports millionths of the currency unit: a value of 2500 becomes 0.0025.
            const double revenue = static_cast<double>(value.value) / 1000000.0;
            FirebaseEvent::LogEventAdImpression("NATIVE", "admob_sdk", "Admob", id, pos, true,
                                                revenue, value.currencyCode);
            Debug::Log(fmt::format("[NA Admob] Paid Event: {0}$", revenue));
            Native::OnAdPaid.Invoke(id, value);
        });
    };
    state->ad = std::make_shared<NativeAdHandle>(ad);
    state->isLoaded = true;
    state->NoteLoadTime();
    const int loadTime = state->loadTime;
    lock.unlock();
    // The response is read now, while the callback is built, so the queued work does not have to
    // keep the ad alive.
    AdsManager::AdsEnqueueCallback([id, loadTime, response = ad->GetResponseInfo()] {
        Native::OnAdLoaded.Invoke(id, response);
        FirebaseEvent::LogEventAdRequest("NATIVE", "admob_sdk", "", id, true, loadTime);
    });
}

void NativeUIManager::OnFailed(const std::shared_ptr<State>& state, Ref<NativeUIManager> self,
                               long serial, const platform::ads::LoadAdError& error) {
    std::unique_lock lock(state->m);
    if (!state->alive || serial != state->serial || !state->isRequesting) return;
    state->NoteLoadTime();
    const int loadTime = state->loadTime;
    const std::string id = state->currentId;
    const std::string pos = state->pos;
    Debug::Log(fmt::format("[NA Admob] Load fail id: {0} with Error: {1}", id, error.ToString()));
    Debug::Log(fmt::format("[NA Admob] Load fail id: {0} with Error: {1}", pos, error.ToString()));
    state->isRequesting = false;
    bool nextTier = false;
    bool startWait = false;
    // With a last step of 2, failures at steps 0 and 1 lead to steps 1 and 2; the third raises the
    // step to 3, which resets it to 0 and starts the wait. With a last step of 0 the first failure
    // already does so.
    if (!state->callFinish && !state->isWaiting) {
        ++state->currentRequestOrder;
        if (state->currentRequestOrder <= state->maxRequestOrder) {
            nextTier = true;
        } else {
            state->currentRequestOrder = 0;
            state->currentId = state->allId;
            // Set here and not in StartFailWait, so that RequestAd refuses a load in the gap
            // before the main thread begins to count.
            state->isWaiting = true;
            state->waitTimer = 0.0f;
            startWait = true;
        }
    }
    lock.unlock();

    AdsManager::AdsEnqueueCallback([self, serial, id, error, loadTime, nextTier, startWait] {
        Native::OnAdLoadFailed.Invoke(id, error);
        FirebaseEvent::LogEventAdRequest("NATIVE", "admob_sdk", "Admob", id, false, loadTime);
        // Tested only after the event and the analytics call, so a failure is reported even when
        // the panel has gone.
        if (!self) return;
        if (nextTier) self->ContinueWaterfall(serial);
        if (startWait) self->StartFailWait();
    });
}

void NativeUIManager::ContinueWaterfall(long serial) {
    {
        std::lock_guard lock(state_->m);
        // Another load, a finish or the wait came first: that one decides.
        if (serial != state_->serial || state_->callFinish || state_->isRequesting ||
            state_->isWaiting)
            return;
    }
    // OnFailed has already advanced the step, so this loads the next unit.
    RequestAd();
}

void NativeUIManager::StartFailWait() {
    long generation;
    {
        std::lock_guard lock(state_->m);
        // FinishNative may have ended the wait while this call was queued.
        if (!state_->isWaiting) return;
        generation = state_->waitGeneration;
    }
    refreshFlag = false;
    refreshTimer = 0.0f;
    AdsManager* host = AdsManager::Ins();
    if (!host || !host->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("[NA Admob] No ad facade to count the wait on: " + pos +
                          " requests again at the next call");
        std::lock_guard lock(state_->m);
        // With nobody to count, a flag left set would make RequestAd refuse until something else
        // cleared it.
        state_->isWaiting = false;
        return;
    }
    Ref<NativeUIManager> self(this);
    host->StartRoutine(CountWait(self, [self, generation](float dt) {
        return self && self->CountFailWait(generation, dt);
    }));
}

bool NativeUIManager::CountFailWait(long generation, float dt) {
    {
        std::lock_guard lock(state_->m);
        if (!state_->isWaiting || state_->waitGeneration != generation) return false;
        state_->waitTimer += dt;
        // With frames of 0.5 s, the 19th call reaches 9.5 and goes on; the 20th reaches 10.0, ends
        // the wait and requests from step 0.
        if (state_->waitTimer < kWaitAfterFail) return true;
        state_->isWaiting = false;
    }
    RequestAd();
    return false;
}

// ---- drawing --------------------------------------------------------------------------

void NativeUIManager::Update() {
    if (!_isShowingUI) return;
    {
        std::lock_guard lock(state_->m);
        if (state_->isWaiting) return;
    }
    if (refreshFlag) {
        refreshTimer -= Time::deltaTime();
        if (refreshTimer <= 0.0f) {
            // Cleared before the request so that one countdown starts one load. RequestAd also
            // destroys the drawn ad and resets _isShowingAd, which lets the test below draw the
            // replacement once it arrives.
            refreshFlag = false;
            RequestAd();
        }
    }
    if (Loaded() && !_isShowingAd) {
        ArmRefresh();
        ShowAdToUI();
        Debug::Log("[NA Admob] Displayed Refresh Native");
    }
}

void NativeUIManager::ArmRefresh() {
    refreshTimer = reloadTime;
    refreshFlag = isAutoReload;
}

void NativeUIManager::ShowAdToUI() {
    // This share keeps the handle alive until all elements are set up, whatever happens to State
    // meanwhile.
    std::shared_ptr<NativeAdHandle> ad = CurrentAd();
    if (!ad) {
        DeactiveUI();
        return;
    }
    Debug::Log("[NA Admob] Show Ad To UI");
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        _isShowingUI = true;
    }
    _isShowingAd = true;
    for (const auto& element : elements)
        if (element) element->Setup(*ad, *this);
}

void NativeUIManager::DeactiveUI() {
    if (!gameObject()->activeSelf()) return;
    _isShowingUI = false;
    gameObject()->SetActive(false);
}

void NativeUIManager::DestroyAd() {
    std::shared_ptr<NativeAdHandle> ad;
    {
        std::lock_guard lock(state_->m);
        // Moving leaves State without an ad, so a second call destroys nothing, though the
        // elements are set to their defaults again.
        ad = std::move(state_->ad);
        state_->isLoaded = false;
    }
    _isShowingAd = false;
    if (ad) ad->Destroy();
    for (const auto& element : elements)
        if (element) element->SetDefaultWhenDestroy();
}

// ---- state ----------------------------------------------------------------------------

int NativeUIManager::CurrentRequestOrder() const {
    std::lock_guard lock(state_->m);
    return state_->currentRequestOrder;
}
// Returned by value, because a reference would be read after the lock is released.
std::string NativeUIManager::CurrentId() const {
    std::lock_guard lock(state_->m);
    return state_->currentId;
}
bool NativeUIManager::WaitingWhenRequestFail() const {
    std::lock_guard lock(state_->m);
    return state_->isWaiting;
}
float NativeUIManager::WatingWhenRequestFailTimer() const {
    std::lock_guard lock(state_->m);
    return state_->waitTimer;
}
bool NativeUIManager::Requesting() const {
    std::lock_guard lock(state_->m);
    return state_->isRequesting;
}
bool NativeUIManager::Loaded() const {
    std::lock_guard lock(state_->m);
    return state_->isLoaded;
}
int NativeUIManager::NativeLoadTime() const {
    std::lock_guard lock(state_->m);
    return state_->loadTime;
}
// The caller shares the handle but does not keep the ad usable: DestroyAd can still destroy it,
// which IsDestroyed then shows.
std::shared_ptr<NativeAdHandle> NativeUIManager::CurrentAd() const {
    std::lock_guard lock(state_->m);
    return state_->ad;
}

}  // namespace VQ_Library::NET::Native_custom
