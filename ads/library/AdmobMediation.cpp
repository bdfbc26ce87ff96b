/*
 * Starts the ad SDK once and then loads, shows and reports interstitial, rewarded, app-open,
 * banner and medium-rectangle ads. The full-screen formats go through FullScreenUnit objects that
 * hold the loaded ad, while the two view formats are BannerView objects owned by the adapter and
 * wired to one shared set of handlers. View events arrive on the SDK's side and are queued through
 * AdsManager, so adapter state changes on the main thread. Each queued step carries a weak pointer
 * and a view serial, and these decide whether the adapter and the view it was meant for are still
 * there.
 */
#include "ads/library/AdmobMediation.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "ads/library/VQ_Event.h"
#include "ads/library/admob/AndroidDevice.h"
#include "ads/library/admob/FullScreenUnit.h"
#include "core/setup/VQ_SETUP.h"
#include "core/tween/TweenManager.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/ads/MobileAds.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET {

using Common::VQ_Event;
using platform::ads::AdRequest;
using platform::ads::AdSize;
using platform::ads::AdValue;
using platform::ads::AppOpenAd;
using platform::ads::InterstitialAd;
using platform::ads::LoadAdError;
using platform::ads::ResponseInfo;
using platform::ads::RewardedAd;

namespace {

using admob::kPlatform;
using admob::SourceName;
constexpr float kOpenAdsBlockSeconds = 5.0f;

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. The atomic covers only the pointer itself; it does not keep the adapter alive
// for whoever reads it.
std::atomic<AdmobMediation*>& Current() {
    static std::atomic<AdmobMediation*> current{nullptr};
    return current;
}

// A loader of one full-screen format of the SDK.
template <class Ad>
admob::FullScreenUnit::Loader LoaderOf() {
    // The unit keeps the ad without its concrete type, and accessors such as _interstitialAd cast
    // it back unchecked. The Ad given here and the type named in the matching accessor must
    // therefore stay the same.
    return [](const std::string& unit, admob::FullScreenUnit::LoadDone done) {
        Ad::Load(unit, AdRequest{},
                 [done = std::move(done)](std::shared_ptr<Ad> ad, std::optional<LoadAdError> e) {
                     done(std::move(ad), std::move(e));
                 });
    };
}

// The interstitial's close, and also its failed show: the facade runs the pending completion
// on its next frame (a failed show writes no interval and raises no close).
void RunPendingCompletion() {
    if (AdsManager* facade = AdsManager::Ins()) facade->isFAHidden = true;
}

// Polls once per frame instead of waiting for seconds, because game time stands still while the
// scale is 0. A vanished adapter ends the wait as well; otherwise nobody would be left to set
// isOpenAdsClose and the game would stay frozen.
Routine HoldTimeUntilClosed(std::weak_ptr<AdmobMediation*> adapter) {
    while (true) {
        auto alive = adapter.lock();
        if (!alive || (*alive)->isOpenAdsClose) break;
        co_await NextFrame{};
    }
    Time::timeScale(1.0f);
}

// The texts and events of one view format.
struct ViewKind {
    const char* format;
    const char* tag;
    const char* loaded;
    const char* failed;
    admob::UnitEvents events;
};

// The record is static, so it lives until the program ends. RegisterViewHandlers relies on that
// when its handlers capture the record by reference and run long after the call returned.
const ViewKind& BannerKind() {
    static const ViewKind kind{"BANNER", "[BN Admob]",
                               "[BN Admob] Banner view loaded an ad with response : ",
                               "[BN Admob] Banner view failed to load an ad with error : ",
                               admob::UnitEvents::Of<VQ_Event::AdmobMediation::Banner>()};
    return kind;
}

const ViewKind& MrecKind() {
    static const ViewKind kind{"MREC", "[MREC Admob]",
                               "[MREC Admob] view loaded an ad with response : ",
                               "[MREC Admob] view failed to load an ad with error : ",
                               admob::UnitEvents::Of<VQ_Event::AdmobMediation::Mrec>()};
    return kind;
}

}  // namespace

// Shared by all adapters, because the SDK is started per process and not per adapter. An adapter
// built after the SDK is up finds this true and skips InitMediation.
std::atomic<bool> AdmobMediation::IsInitComplete{false};

// ---- interstitial groups ----

AdmobMediation::InterstitialControl::InterstitialControl(const InterstitialInfo& info)
    : InterstitialControl(info.id, info.pos, info.reloadAfterShow) {
    // Set in the body because a constructor that delegates cannot also initialise members. The
    // unit is already built by then, which is fine as it takes only the id and the reload flag.
    groupName = info.groupName;
}

AdmobMediation::InterstitialControl::InterstitialControl(std::string id_,
                                                         std::vector<std::string> pos_,
                                                         bool reloadAfterShow_)
    : id(std::move(id_)), pos(std::move(pos_)), reloadAfterShow(reloadAfterShow_) {
    admob::FullScreenUnit::Hooks hooks{RunPendingCompletion, RunPendingCompletion};
    // Uses the member `id`, since the parameter `id_` has already been moved from.
    unit_ = std::make_shared<admob::FullScreenUnit>(admob::FullScreenKind::Interstitial(), id,
                                                    LoaderOf<InterstitialAd>(), reloadAfterShow,
                                                    std::move(hooks));
}

void AdmobMediation::InterstitialControl::InitializeInterstitial() {
    // The empty checks come first, so a group without an id or placements leaves isInit false. The
    // exchange tests and sets in one step: of two simultaneous calls one reads false and loads,
    // the other reads true and returns.
    if (id.empty() || pos.empty() || isInit.exchange(true)) return;
    LoadInterstitial();
    Debug::Log("[FA Admob] Initialize Interstitial: {0}", fmt::join(pos, ", "));
}

void AdmobMediation::InterstitialControl::LoadInterstitial() {
    unit_->Load();
}

bool AdmobMediation::InterstitialControl::IsInterstitialReady() const {
    return unit_->IsReady();
}

void AdmobMediation::InterstitialControl::ShowInterstitial() {
    VQ_Event::Common::FS_OnOpen.Invoke();
    // The local shared pointer keeps the ad alive through Show even if the unit drops its own
    // reference meanwhile. The placement comes from the facade's LastInterstitialPos, not from the
    // position used to pick this group, so that value has to be current before the call.
    if (auto ad = _interstitialAd()) ad->Show(AdsManager::LastInterstitialPos);
}

std::shared_ptr<InterstitialAd> AdmobMediation::InterstitialControl::_interstitialAd() const {
    // The cast is unchecked and holds because the unit was built with LoaderOf<InterstitialAd>.
    // With no ad held, the result is a null pointer.
    return std::static_pointer_cast<InterstitialAd>(unit_->Held());
}
int AdmobMediation::InterstitialControl::fa_RetryAttempt() const {
    return unit_->RetryAttempt();
}
float AdmobMediation::InterstitialControl::fa_StartLoadTime() const {
    return unit_->StartLoadTime();
}
int AdmobMediation::InterstitialControl::fa_LoadTime() const {
    return unit_->LoadTime();
}

// ---- the adapter ----

AdmobMediation::AdmobMediation(const std::vector<InterstitialInfo>& interstitialInfos,
                               std::string idRW_, std::string idBN_, std::string idAO_,
                               std::string idMrec_)
    : alive_(std::make_shared<AdmobMediation*>(this)) {
    Current() = this;
    // The list keeps the configured order, and that order matters: both lookups return the
    // earliest match, and an empty group name selects the first entry.
    for (const InterstitialInfo& info : interstitialInfos)
        listFA.push_back(std::make_shared<InterstitialControl>(info));
    idRW = std::move(idRW_);
    idBN = std::move(idBN_);
    idAO = std::move(idAO_);
    idMrec = std::move(idMrec_);
    // Comes after the assignments because BuildUnits hands idRW and idAO to the units.
    BuildUnits();
}

// Leaves idRW and idBN empty, so InitializeRewarded and InitializeBNAds return at once. BuildUnits
// still creates the rewarded unit, so the rewarded methods have an object to call.
AdmobMediation::AdmobMediation(std::string idAO_, std::string idMrec_)
    : idAO(std::move(idAO_)),
      idMrec(std::move(idMrec_)),
      alive_(std::make_shared<AdmobMediation*>(this)) {
    Current() = this;
    BuildUnits();
}

AdmobMediation::~AdmobMediation() {
    AdmobMediation* self = this;
    // Clears the pointer only if it still names this adapter. If A is built, then B, and A is
    // destroyed, Ins() keeps returning B. The local `self` is needed because a failed exchange
    // overwrites its first argument.
    Current().compare_exchange_strong(self, nullptr);
}

AdmobMediation* AdmobMediation::Ins() {
    return Current();
}

void AdmobMediation::BuildUnits() {
    // Rewarded passes no hooks: its outcome reaches the facade through the reward callback in
    // ShowRewarded, not through the close.
    rewarded_ = std::make_shared<admob::FullScreenUnit>(admob::FullScreenKind::Rewarded(), idRW,
                                                        LoaderOf<RewardedAd>(), true,
                                                        admob::FullScreenUnit::Hooks{});
    // Close or failed show: game time resumes on the next frame, and the app-open block ends
    // 5 s of game time later.
    auto resume = [weak = std::weak_ptr<AdmobMediation*>(alive_)] {
        // The hook holds a weak pointer on purpose. A captured strong one would keep the lock
        // succeeding after the adapter was destroyed, and the pointer inside would dangle.
        auto alive = weak.lock();
        if (!alive) return;
        (*alive)->isOpenAdsClose = true;
        // The close flag is set just before this, which lets HoldTimeUntilClosed restore the time
        // scale; at scale 0 this game-time delay would not advance. The adapter is looked up again
        // inside, as it may go away during the delay.
        TweenManager::TweenDelay(kOpenAdsBlockSeconds, [weak] {
            if (auto later = weak.lock()) (*later)->isOpenAdsJustOpened = false;
        });
    };
    appOpen_ = std::make_shared<admob::FullScreenUnit>(
        admob::FullScreenKind::AppOpen(), idAO, LoaderOf<AppOpenAd>(), true,
        admob::FullScreenUnit::Hooks{resume, resume});
}

void AdmobMediation::InitMediation(std::function<void()> onComplete) {
    // Two guards for two cases: IsInitComplete covers an SDK that is already running, isInit a
    // second call on this adapter while the SDK is still starting. In both cases the method
    // returns without calling onComplete.
    if (IsInitComplete || isInit.exchange(true)) return;
    VQ_SETUP* setup = VQ_SETUP::Ins();
    // A missing setup object counts as test mode being off, and the SDK then starts with its own
    // request settings.
    if (setup && setup->useAdmobTestID) {
        const std::string deviceId = GetDeviceId();
        Debug::Log("[AdMob] Your test device ID: " + deviceId);
        platform::ads::RequestConfiguration configuration;
        configuration.testDeviceIds = {deviceId, "SIMULATOR"};
        configuration.maxAdContentRating = platform::ads::MaxAdContentRating::T;
        configuration.tagForChildDirectedTreatment =
            platform::ads::TagForChildDirectedTreatment::Unspecified;
        configuration.tagForUnderAgeOfConsent = platform::ads::TagForUnderAgeOfConsent::False;
        // Applied before Initialize, so the test devices and content limits are in place before
        // the completion can lead to a first load.
        platform::ads::MobileAds::SetRequestConfiguration(configuration);
    }
    // The completion runs on the SDK's thread: it only records the state; the first loads,
    // the banner and the full-screen native groups start on the main thread.
    platform::ads::MobileAds::Initialize(
        [onComplete = std::move(onComplete)](const platform::ads::InitializationStatus&) {
            // Set before the callback is queued, so whatever onComplete runs already sees the SDK
            // as ready. An empty onComplete is skipped, since calling an empty std::function
            // throws.
            IsInitComplete = true;
            if (onComplete) AdsManager::AdsEnqueueCallback(onComplete);
        });
}

std::string AdmobMediation::GetDeviceId() {
    return admob::DeviceId();
}

AdmobMediation::InterstitialControl* AdmobMediation::GetInterstitialByGroup(
    const std::string& groupName) const {
    if (listFA.empty()) return nullptr;
    // An empty name means the first group, whatever that group is called. A name that matches
    // nothing gives null instead of falling back to the first.
    if (groupName.empty()) return listFA.front().get();
    for (const auto& control : listFA)
        if (!control->groupName.empty() && control->groupName == groupName) return control.get();
    return nullptr;
}

AdmobMediation::InterstitialControl* AdmobMediation::GetInterstitialByPos(
    const std::string& pos) const {
    // The first group that lists the placement wins. With groups {home, end} and {end}, the
    // placement "end" goes to the first one. The returned pointer is not owning and is valid only
    // while listFA keeps the group.
    for (const auto& control : listFA)
        if (std::find(control->pos.begin(), control->pos.end(), pos) != control->pos.end())
            return control.get();
    return nullptr;
}

void AdmobMediation::InitializeInterstitial(const std::string& groupName) {
    if (InterstitialControl* control = GetInterstitialByGroup(groupName))
        control->InitializeInterstitial();
    else
        Debug::LogError("[FA Admob] InitializeInterstitial: No interstitial found for group '" +
                        groupName + "'");
}

bool AdmobMediation::IsInterstitialReady(const std::string& pos) {
    if (InterstitialControl* control = GetInterstitialByPos(pos))
        return control->IsInterstitialReady();
    // An unknown placement is logged and then reported like an ad that is not loaded, so callers
    // have one negative case to handle.
    Debug::LogError("[FA Admob] IsInterstitialReady: No interstitial found for position '" + pos +
                    "'");
    return false;
}

void AdmobMediation::ShowInterstitial(const std::string& pos) {
    if (InterstitialControl* control = GetInterstitialByPos(pos))
        control->ShowInterstitial();
    else
        Debug::LogError(
            "[FA Admob] ShowInterstitial: No interstitial available to show for position '" + pos +
            "'");
}

// ---- rewarded ----

void AdmobMediation::InitializeRewarded() {
    // Same gate as for the interstitial groups: without an id the flag stays unset, and only the
    // first call that gets past the check loads.
    if (idRW.empty() || isInitRW.exchange(true)) return;
    LoadRewarded();
    Debug::Log("[RW Admob] Initialize Rewarded");
}

void AdmobMediation::LoadRewarded() {
    rewarded_->Load();
}

bool AdmobMediation::IsRWReady() {
    return rewarded_->IsReady();
}

void AdmobMediation::ShowRewarded() {
    VQ_Event::Common::FS_OnOpen.Invoke();
    auto ad = _rewardedAd();
    if (!ad) return;
    // Runs on the SDK's thread: the facade pays on its next frame; listeners hear the reward
    // on the main thread.
    ad->Show(
        [unit = idRW](const platform::ads::Reward& reward) {
            // The callback captures a copy of the unit id and not `this`, so a reward that arrives
            // after the adapter is gone still reaches the facade.
            Debug::Log("[RW Admob] Received Reward");
            if (AdsManager* facade = AdsManager::Ins()) facade->isGetReward = true;
            // The reward is captured by value, so the queued step does not depend on the SDK's
            // reference, which belongs to this callback.
            AdsManager::AdsEnqueueCallback([unit, reward] {
                VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward.Invoke(unit, reward);
            });
        },
        AdsManager::LastRewardedPos);
}

std::shared_ptr<RewardedAd> AdmobMediation::_rewardedAd() const {
    return std::static_pointer_cast<RewardedAd>(rewarded_->Held());
}
int AdmobMediation::rw_RetryAttempt() const {
    return rewarded_->RetryAttempt();
}
float AdmobMediation::rw_StartLoadTime() const {
    return rewarded_->StartLoadTime();
}
int AdmobMediation::rw_LoadTime() const {
    return rewarded_->LoadTime();
}

// ---- app open ----

void AdmobMediation::InitializeAppOpen() {
    if (idAO.empty() || isInitAO.exchange(true)) return;
    LoadAppOpen();
    Debug::Log("[AO Admob] Initialize App Open");
}

void AdmobMediation::LoadAppOpen() {
    appOpen_->Load();
}

bool AdmobMediation::IsAppOpenReady() {
    return appOpen_->IsReady();
}

void AdmobMediation::ShowAppOpen() {
    auto ad = _appOpenAd();
    // Checked before the time scale is touched. Freezing the game for an ad that cannot be shown
    // would leave no close event to release it.
    if (!ad || !ad->CanShowAd()) return;
    Time::timeScale(0.0f);
    isOpenAdsJustOpened = true;
    // Must be false before the routine starts: a true left over from the previous ad would end its
    // wait at the first check and restart game time under the new ad.
    isOpenAdsClose = false;
    if (AdsManager* facade = AdsManager::Ins())
        facade->StartRoutine(HoldTimeUntilClosed(alive_));
    else
        Debug::LogError("[AO Admob] No AdsManager to resume game time after the app-open ad");
    VQ_Event::Common::FS_OnOpen.Invoke();
    // Show comes last, so a close or a failed show is reported after the flags were prepared. Were
    // isOpenAdsClose cleared afterwards, an immediate failure could be overwritten and the time
    // scale would stay 0.
    ad->Show(AdsManager::LastAppOpenPos);
}

std::shared_ptr<AppOpenAd> AdmobMediation::_appOpenAd() const {
    return std::static_pointer_cast<AppOpenAd>(appOpen_->Held());
}
int AdmobMediation::ao_RetryAttempt() const {
    return appOpen_->RetryAttempt();
}
float AdmobMediation::ao_StartLoadTime() const {
    return appOpen_->StartLoadTime();
}
int AdmobMediation::ao_LoadTime() const {
    return appOpen_->LoadTime();
}

// ---- banner ----

void AdmobMediation::InitializeBNAds() {
    if (idBN.empty() || isInitBN.exchange(true)) return;
    isLoadedBanner = false;
    isHidingBanner = false;
    CreateBannerView();
    // The view exists either way; without auto-show, nothing is requested until ShowBannerAd is
    // called.
    if (BN_IsAutoShow) ShowBannerAd();
}

void AdmobMediation::CreateBannerView() {
    Debug::Log("[BN Admob] Creating banner view");
    // At most one banner view is owned at a time, so an existing one is destroyed first, which
    // also resets the loaded and hiding flags.
    if (bannerView_) DestroyBnAd();
    bannerView_ = std::make_unique<platform::ads::BannerView>(
        idBN, AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth),
        platform::ads::AdPosition::Bottom);
    // The new serial makes steps still queued for the previous banner fail the comparison in
    // ViewOf.
    RegisterViewHandlers(*bannerView_, ViewFormat::Banner, ++bannerSerial_);
}

void AdmobMediation::ShowBannerAd() {
    // A hidden banner already holds a loaded ad, so it is shown again without a new request, and
    // neither the start time nor OnAdRequest is touched.
    if (isHidingBanner && bannerView_) {
        isHidingBanner = false;
        bannerView_->Show();
        return;
    }
    if (!bannerView_) CreateBannerView();
    Debug::Log("[BN Admob] Loading banner ad.");
    bannerView_->LoadAd(AdRequest{});
    // Start point for bn_LoadTime, which the loaded and failed steps compute when they run.
    bn_StartLoadTime = Time::realtimeSinceStartup();
    VQ_Event::AdmobMediation::Banner::OnAdRequest.Invoke(idBN);
}

void AdmobMediation::HiddenBanner() {
    // Hiding needs a loaded ad, so a call during loading does nothing. That is what allows
    // ShowBannerAd to treat a hidden banner as ready to show.
    if (!bannerView_ || !isLoadedBanner) return;
    isHidingBanner = true;
    Debug::Log("[BN Admob] Hide banner view.");
    bannerView_->Hide();
}

void AdmobMediation::DestroyBnAd() {
    if (!bannerView_) return;
    // Both flags are cleared along with the view, so the next ShowBannerAd creates and loads a new
    // one. Steps still queued for the old view get null from ViewOf.
    isLoadedBanner = false;
    isHidingBanner = false;
    Debug::Log("[BN Admob] Destroying banner view.");
    bannerView_->Destroy();
    bannerView_.reset();
}

// ---- medium rectangle ----

void AdmobMediation::InitializeMRECAds() {
    // Unlike the banner, no view is created here, because its position depends on the target
    // passed to ShowMrecAd.
    if (idMrec.empty() || isInitMrec.exchange(true)) return;
    isLoadedMrec = false;
    isHidingMrec = false;
}

void AdmobMediation::ShowMrecAd(GameObject* target, Camera* camera) {
    // A hidden view comes back where it was: target and camera are not used on this path, and
    // UpdateMrecPos is the call that moves it.
    if (isHidingMrec && mrecView_) {
        isHidingMrec = false;
        mrecView_->Show();
        return;
    }
    if (!mrecView_) {
        const auto pos = camera ? GetMrecPos(target, camera) : GetMrecPos(target);
        if (!pos) return;  // logged; this placement shows no MREC
        CreateMrecView(pos->x, pos->y);
    }
    Debug::Log("[MREC Admob] Loading mrec ad.");
    mrecView_->LoadAd(AdRequest{});
    mrec_StartLoadTime = Time::realtimeSinceStartup();
    VQ_Event::AdmobMediation::Mrec::OnAdRequest.Invoke(idMrec);
}

std::optional<Vector2> AdmobMediation::GetMrecPos(GameObject* target, Camera* camera) {
    if (!target || !camera) {
        Debug::LogError("[MREC Admob] No target or camera to place the mrec at");
        return std::nullopt;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->transform()->position());
    return ConvertScreenPosToMrecPos(screen.x, screen.y);
}

std::optional<Vector2> AdmobMediation::GetMrecPos(GameObject* target) {
    if (!target) {
        Debug::LogError("[MREC Admob] No target to place the mrec at");
        return std::nullopt;
    }
    const Vector2 screen =
        RectTransformUtility::WorldToScreenPoint(nullptr, target->transform()->position());
    return ConvertScreenPosToMrecPos(screen.x, screen.y);
}

std::optional<Vector2> AdmobMediation::ConvertScreenPosToMrecPos(float x, float y) {
    const auto density = GetScreenDensity();
    if (!density) return std::nullopt;
    const float d = *density;
    // Divides pixels by the density, flips y because the ad's position is counted from the top,
    // and subtracts half of 300 x 250 so the ad is centred on the point. With density 2, height
    // 1920 and the point (540, 960): x = 270 - 150 = 120 and y = 960 / 2 - 125 = 355.
    return Vector2(x / d - 150.0f, (static_cast<float>(Screen::height()) - y) / d - 125.0f);
}

void AdmobMediation::CreateMrecView(float x, float y) {
    Debug::Log("[Mrec Admob] Creating mrec view");
    if (mrecView_) DestroyMrecAd();
    // The view takes whole units, and the cast drops the fraction toward zero: 120.7 becomes 120.
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    Debug::Log("[MREC] Create MRec at pos: {0}, {1}", ix, iy);
    mrecView_ =
        std::make_unique<platform::ads::BannerView>(idMrec, AdSize::MediumRectangle, ix, iy);
    RegisterViewHandlers(*mrecView_, ViewFormat::Mrec, ++mrecSerial_);
}

void AdmobMediation::UpdateMrecPos(GameObject* target, Camera* camera) {
    if (!mrecView_ || !isLoadedMrec) return;
    const auto pos = camera ? GetMrecPos(target, camera) : GetMrecPos(target);
    // Without a position the view stays where it is; the reason has already been logged.
    if (!pos) return;
    Debug::Log("[MREC Admob] update pos to {0}", fmt::format("({}, {})", pos->x, pos->y));
    mrecView_->SetPosition(static_cast<int>(pos->x), static_cast<int>(pos->y));
}

Vector2 AdmobMediation::GetMrecSize() {
    const auto density = GetScreenDensity();
    if (!density) return Vector2(0.0f, 0.0f);
    // At density 2 this gives 600 x 500 pixels. The halves 150 and 125 in
    // ConvertScreenPosToMrecPos come from the same size, so they have to change together.
    return Vector2(300.0f * *density, 250.0f * *density);
}

std::optional<float> AdmobMediation::GetScreenDensity() {
    std::string error;
    auto density = admob::ScreenDensity(&error);
    // Logged here once, so the callers simply return their empty value.
    if (!density) Debug::LogError("[MREC Admob] Failed to read the display density: " + error);
    return density;
}

void AdmobMediation::HiddenMrec() {
    if (!mrecView_ || !isLoadedMrec) return;
    isHidingMrec = true;
    Debug::Log("[Mrec Admob] Hide mrec view.");
    mrecView_->Hide();
}

void AdmobMediation::DestroyMrecAd() {
    if (!mrecView_) return;
    isLoadedMrec = false;
    isHidingMrec = false;
    Debug::Log("[Mrec Admob] Destroying mrec view.");
    mrecView_->Destroy();
    mrecView_.reset();
}

// ---- view handlers ----

platform::ads::BannerView* AdmobMediation::ViewOf(ViewFormat format, int serial) const {
    // A serial that no longer matches gives null even if a newer view exists. If view 1 was
    // replaced by view 2, a late loaded event of view 1 finds no view and cannot mark view 2 as
    // loaded.
    if (format == ViewFormat::Banner) return serial == bannerSerial_ ? bannerView_.get() : nullptr;
    return serial == mrecSerial_ ? mrecView_.get() : nullptr;
}

void AdmobMediation::RegisterViewHandlers(platform::ads::BannerView& view, ViewFormat format,
                                          int serial) {
    const ViewKind& kind = format == ViewFormat::Banner ? BannerKind() : MrecKind();
    // Copied now, so the handlers can still name the unit after the view has been destroyed.
    const std::string unit = view.GetAdUnitID();
    const std::string tag = kind.tag;
    // Posts a main-thread step that runs while this adapter lives, with its view of `serial`
    // (none once that view was destroyed or replaced).
    auto post = [weak = std::weak_ptr<AdmobMediation*>(alive_), format,
                 serial](std::function<void(AdmobMediation&, platform::ads::BannerView*)> step) {
        // Adapter and view are looked up when the step runs, not when it is posted, because either
        // may disappear while it waits in the queue.
        AdsManager::AdsEnqueueCallback([weak, format, serial, step = std::move(step)] {
            if (auto alive = weak.lock()) step(**alive, (*alive)->ViewOf(format, serial));
        });
    };
    // Paid and click events of a view that is gone are still reported, only with an empty source
    // name.
    auto source = [](platform::ads::BannerView* v) {
        return v ? SourceName(v->GetResponseInfo()) : std::string();
    };

    // The loaded line is written on the main thread: the view (and its response) may only be
    // read there, where it cannot be destroyed meanwhile.
    view.OnAdLoaded += [post, &kind, unit, format] {
        post([&kind, unit, format](AdmobMediation& self, platform::ads::BannerView* v) {
            if (!v) return;  // a view that is gone keeps no state
            const bool banner = format == ViewFormat::Banner;
            // References to the fields of the right format let one body serve both the banner and
            // the medium rectangle.
            float& start = banner ? self.bn_StartLoadTime : self.mrec_StartLoadTime;
            int& loadTime = banner ? self.bn_LoadTime : self.mrec_LoadTime;
            if (banner) {
                self.isLoadedBanner = true;
                self.isHidingBanner = false;
            } else {
                self.isLoadedMrec = true;
                self.isHidingMrec = false;
            }
            // Measured when the queued step runs, so the time spent waiting in the queue is
            // included.
            loadTime = admob::MillisSince(start);
            const ResponseInfo response = v->GetResponseInfo();
            Debug::Log(kind.loaded + response.ToString());
            kind.events.OnAdLoaded->Invoke(unit, response);
            FirebaseEvent::LogEventAdRequest(kind.format, kPlatform, SourceName(response), unit,
                                             true, loadTime);
        });
    };
    view.OnAdLoadFailed += [post, &kind, unit, format](LoadAdError error) {
        // The error is passed by value and needs no view, so it can be logged right away on the
        // calling thread.
        Debug::LogError(kind.failed + error.ToString());
        post([&kind, unit, format, error](AdmobMediation& self, platform::ads::BannerView*) {
            const bool banner = format == ViewFormat::Banner;
            float& start = banner ? self.bn_StartLoadTime : self.mrec_StartLoadTime;
            int& loadTime = banner ? self.bn_LoadTime : self.mrec_LoadTime;
            loadTime = admob::MillisSince(start);
            kind.events.OnAdLoadFailed->Invoke(unit, error);
            // No ad was delivered, so the source name is empty. The loaded and hiding flags keep
            // their values on a failure.
            FirebaseEvent::LogEventAdRequest(kind.format, kPlatform, "", unit, false, loadTime);
        });
    };
    view.OnAdPaid += [post, &kind, unit, tag, source](AdValue value) {
        post([&kind, unit, tag, source, value](AdmobMediation&, platform::ads::BannerView* v) {
            // The amount arrives in millionths of the currency unit: 2500 becomes 0.0025. It is
            // not converted between currencies, so the currency code is sent along with it.
            const float revenue = static_cast<float>(value.value) / 1000000.0f;
            FirebaseEvent::LogEventAdImpression(kind.format, kPlatform, source(v), unit,
                                                AdsManager::ScreenName, true, revenue,
                                                value.currencyCode);
            Debug::Log(tag + " Revenue Paid: " + fmt::format("{}", revenue));
            kind.events.OnAdPaid->Invoke(unit, value);
        });
    };
    view.OnAdImpressionRecorded += [post, &kind, unit, tag] {
        Debug::Log(tag + " recorded an impression.");
        post([&kind, unit](AdmobMediation&, platform::ads::BannerView*) {
            kind.events.OnAdImpressionRecorded->Invoke(unit);
        });
    };
    view.OnAdClicked += [post, &kind, unit, tag, source] {
        Debug::Log(tag + " was clicked.");
        post([&kind, unit, source](AdmobMediation&, platform::ads::BannerView* v) {
            // ScreenName is read when the step runs, so it names the screen current at that
            // moment, not necessarily the one at the instant of the click.
            FirebaseEvent::LogEventAdClick(kind.format, kPlatform, source(v), unit,
                                           AdsManager::ScreenName);
            kind.events.OnAdClicked->Invoke(unit);
        });
    };
    view.OnAdFullScreenContentOpened += [post, &kind, unit, tag] {
        Debug::Log(tag + " full screen content opened.");
        post([&kind, unit](AdmobMediation&, platform::ads::BannerView*) {
            kind.events.OnAdFullScreenContentOpened->Invoke(unit);
        });
    };
    // Opening and closing the content behind a view only forwards events; the time scale and the
    // view flags are left alone.
    view.OnAdFullScreenContentClosed += [post, &kind, unit, tag] {
        Debug::Log(tag + " full screen content closed.");
        post([&kind, unit](AdmobMediation&, platform::ads::BannerView*) {
            kind.events.OnAdFullScreenContentClosed->Invoke(unit);
        });
    };
}

}  // namespace VQ_Library::NET

namespace {
// Registered by its construction at program start. The callback clears only the shared flag;
// isInit belongs to each adapter, so a restart of the SDK also needs a new adapter.
const ProcessReset::Entry kProcessReset{
    "AdmobMediation", [] { VQ_Library::NET::AdmobMediation::IsInitComplete = false; }};
}  // namespace
