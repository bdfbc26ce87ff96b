/*
 * Serves the game's ad calls as static operations that find the one registered facade and forward
 * to the ad core its configuration selects. The configuration text has to be parsed before
 * mediation starts, because the core choice and the enabled formats are read from it. A show
 * request passes its gates, stores the caller's completion in the facade and then calls the core.
 * The completion runs later, when the per-frame step sees an atomic flag raised by the ad side.
 * Other SDK events arrive through a shared callback queue drained by the same step. Refusals are
 * reported as text on the status channel of the format.
 */
#include "ads/library/AdsManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/ConfigText.h"
#include "ads/library/VQ_Event.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Guarded.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Trace.h"
#include "platform/ads/AdTypes.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET {

using Common::VQ_Event;

std::string AdsManager::ScreenName;
// Written only once an ad is about to be shown, so a refused request leaves the previous placement
// here. AndroidMediation reads it when it logs paid impressions.
std::string AdsManager::LastInterstitialPos;
std::string AdsManager::LastRewardedPos;
std::string AdsManager::LastAppOpenPos;
bool AdsManager::ignoreInterstitial = false;
bool AdsManager::ignoreReward = false;

namespace {

// This placement skips the per-placement lookup and the interval in IntervalRefusal, but still
// obeys the ignore switch and the format's enable flag.
constexpr const char* kBreakPos = "vq_break_ads";
// Both names are Preferences keys. Renaming one makes its count read as 0 again, and for
// interstitials that also changes the computed interval.
constexpr const char* kInterstitialCount = "Interstitial count";
constexpr const char* kRewardCount = "Reward count";

// A function-local static exists from its first use, so the reference can be taken at any point of
// start-up.
Ref<AdsManager>& RegisteredManager() {
    static Ref<AdsManager> ins;
    return ins;
}

// Null in two cases: no facade is registered, or InitMediation has not chosen a core yet.
AdsCore* Core() {
    AdsManager* ins = AdsManager::Ins();
    return ins ? ins->AdsCoreIns() : nullptr;
}

// Raises the status line and, for refused interstitials, runs the caller's completion.
bool RefuseInterstitial(const std::string& pos, const std::string& line,
                        const AdsManager::Callback& actionDone) {
    // Runs the completion at once, inside the caller's request, so a game flow waiting on it
    // continues without an ad. The constant false lets callers return this call directly.
    VQ_Event::Common::FA_UpdateStatus.Invoke(line);
    AdsManager::TraceRequest(platform::ads::kFormatInterstitial, pos, line);
    if (actionDone) actionDone();
    return false;
}

// A callback of the per-frame step that throws is logged and the frame goes on.
constexpr GuardLine kAdCallbackLine{"[VQ AD] ", " failed"};

// The banner-channel status "AdsCore null" when no core was chosen; else the core.
AdsCore* CoreOrStatus(Event<std::string>& channel) {
    // The line goes to whichever channel the caller passes, so a rewarded query reports on the
    // rewarded channel.
    AdsCore* core = Core();
    if (!core) channel.Invoke("AdsCore null");
    return core;
}

// A missing key counts as 0, so the first call stores 1. The same new value goes to analytics as
// text.
void AddCount(const char* key, const char* property) {
    int value = Preferences::GetInt(key, 0) + 1;
    Preferences::SetInt(key, value);
    FirebaseEvent::SetUserProperty(property, std::to_string(value));
}

}  // namespace

AdsManager* AdsManager::Ins() {
    return RegisteredManager().get();
}

// The queue is independent of any facade: callbacks may be added before one exists and wait until
// a registered facade runs Update. Initialisation of the local static is thread-safe by the
// language, which matters because SDK threads can be the first to get here.
CallbackQueue& AdsManager::AdsThreadCallback() {
    static CallbackQueue queue;
    return queue;
}

void AdsManager::AdsEnqueueCallback(Callback callback) {
    AdsThreadCallback().Enqueue(std::move(callback));
}

// The static default gives callers a valid reference even when no facade exists, so the format
// gates need no null test of their own.
const StructAdsConfig& AdsManager::Config() {
    static const StructAdsConfig empty;
    AdsManager* ins = Ins();
    return ins ? ins->adsConfig : empty;
}

// Registration comes first because InitAdsConfig and InitMediation are static and find their
// target through Ins().
void AdsManager::Awake() {
    Ref<AdsManager>& ins = RegisteredManager();
    if (ins && ins.get() != this) {
        // A duplicate: it goes, and the configuration of the first facade stays as it is.
        Debug::Log("[VQ AD] A second AdsManager was created; it destroys its own object.");
        Object::Destroy(gameObject());
        return;
    }
    ins = this;
    NetConfigsSO* setup = NetConfigsSO::Ins();
    if (!setup) {
        Debug::LogError(
            "[VQ AD] The setup asset \"{}\" is missing; ads wait for their "
            "configuration from outside",
            NetConfigsSO::kPath);
        return;
    }
    if (setup->SetupAdType == InitNetType::Default) {
        // This order matters: InitMediation reads typeMediation and the format flags out of the
        // configuration parsed here.
        InitAdsConfig(setup->adsConfigsAndroid);
        InitMediation(setup->adCoreConfigsAndroid);
    }
}

// Without a set-up component the log keeps its current state.
void AdsManager::Start() {
    if (VQ_SETUP* setup = VQ_SETUP::Ins()) Debug::SetLogEnabled(setup->isDebug);
}

// Runs the stored completions on the main thread. The flags are tested before the queue, so a
// queued callback that raises isFAHidden, as a native ad's close does, has its completion run on
// the next frame.
void AdsManager::Update() {
    // Without this return the duplicate would take entries from the queue, which is shared by all
    // instances.
    if (Ins() != this) return;  // a duplicate, gone at the end of this frame
    if (isGetReward.exchange(false)) {
        // The action is moved out and the member cleared before the call, because the action may
        // itself request another ad and store a new one. Clearing afterwards would erase that new
        // action. The explicit null is needed since a moved-from std::function has an unspecified
        // value.
        Callback action = std::move(rwAction);
        rwAction = nullptr;
        if (action) RunGuarded(kAdCallbackLine, "The reward callback", action);
    }
    if (isFAHidden.exchange(false)) {
        Callback action = std::move(faAction);
        faAction = nullptr;
        if (action) RunGuarded(kAdCallbackLine, "The interstitial completion", action);
    }
    // One entry per frame: three events queued together are handled over three frames, in queue
    // order.
    if (auto callback = AdsThreadCallback().TryDequeue())
        RunGuarded(kAdCallbackLine, "A queued ad callback", *callback);
}

void AdsManager::InitAdsConfig(const std::string& configText) {
    AdsManager* ins = Ins();
    if (!ins) {
        Debug::LogError("[VQ AD] InitAdsConfig: no AdsManager yet; the configuration is ignored");
        return;
    }
    Debug::Log(configText);
    ins->adsConfig = ConfigText::Read<StructAdsConfig>(configText, "ads_config");
}

// Chooses the core and starts the enabled formats, at most once per facade.
void AdsManager::InitMediation(const AdCoreConfigs& configs) {
    AdsManager* ins = Ins();
    if (!ins) {
        Debug::LogError("[VQ AD] InitMediation: no AdsManager yet; no ad core is started");
        return;
    }
    if (NetConfigsSO::Switch(&NetConfigsSO::IsMediationManually) || ins->isCallInitMediation)
        return;
    // Set before the search, so later calls return early whether or not a core was found.
    ins->isCallInitMediation = true;

    const StructAdsConfig& config = ins->adsConfig;
    AdsCore* chosen = nullptr;
    for (const Ref<AdsCore>& core : ins->listAvailableAdCore) {
        // Null entries are skipped and the first match wins: with typeMediation 2, the first
        // listed core of type Core2 is taken.
        if (core && static_cast<int>(core->Type()) == config.typeMediation) {
            chosen = core.get();
            break;
        }
    }
    if (!chosen) {
        Debug::LogError("[VQ AD] No Ad Core Setup: {0}", config.typeMediation);
        return;
    }
    ins->adsCoreIns_ = chosen;
    // The core gets its configuration text before it is told which formats to start.
    chosen->InitStats(configs.ForCore(config.typeMediation));
    // A format starts here only if it is enabled and its manual switch is off. With the switch on,
    // ManualStart accepts it instead, so the two paths exclude each other. The arguments are five
    // bools in the order FA, RW, AO, BN, MREC; swapping two would still compile.
    chosen->InitializeMediation(
        config.interstitial.isEnable && !NetConfigsSO::Switch(&NetConfigsSO::IsInitFAManually),
        config.rewarded.isEnable && !NetConfigsSO::Switch(&NetConfigsSO::IsInitRWManually),
        config.openApp.isEnable && !NetConfigsSO::Switch(&NetConfigsSO::IsInitAOManually),
        config.banner.isEnable && !NetConfigsSO::Switch(&NetConfigsSO::IsInitBNManually),
        config.mrec.isEnable && !NetConfigsSO::Switch(&NetConfigsSO::IsInitMRECManually));
    if (AdmobNativeConfigs* natives = ins->GetComponent<AdmobNativeConfigs>();
        natives && natives->IsAble)
        natives->InitConfigs(configs.admobNative);
}

// Tests run from the broadest gate to the narrowest, and the first that fails supplies the text.
// An unknown placement is refused like a disabled one.
std::string AdsManager::IntervalRefusal(const std::string& pos) {
    if (ignoreInterstitial) return "Show " + pos + " failed => Ignore by script editor";
    const auto& interstitial = Config().interstitial;
    if (!interstitial.isEnable) return "Show " + pos + " failed => Interstitial is not enable";
    if (pos == kBreakPos) return {};
    const auto* entry = interstitial.Find(pos);
    if (!entry || !entry->isShow) return "Show " + pos + " failed=> Struct ads disable";
    AdsManager* ins = Ins();
    const float lastTimeAd = ins ? ins->LastTimeAd : 0.0f;
    const float delta = Time::realtimeSinceStartup() - lastTimeAd;
    // The wait shrinks as the interstitial count grows, down to a floor. With timeShow 60,
    // decreaseInterTPI 2 and a minimum of 30, a count of 10 gives 60 - 20 = 40, while a count of
    // 20 gives 20, raised to 30.
    const float interval =
        std::max(interstitial.minTimeInterstitialShow,
                 entry->timeShow -
                     interstitial.decreaseInterTPI * static_cast<float>(GetInterstitialCount()));
    // Strictly less, so a delta equal to the interval is allowed.
    if (delta < interval)
        return fmt::format("Show {0} failed => Delta time: {1} < Interval: {2}", pos, delta,
                           interval);
    return {};
}

// Applies the gates and the interval, then hands over. InterstitialDisplay is also public, and
// calling it directly skips these checks.
bool AdsManager::ShowInterstitial(const std::string& pos, Callback actionDone) {
    std::string refusal = IntervalRefusal(pos);
    if (!refusal.empty()) return RefuseInterstitial(pos, refusal, actionDone);
    return InterstitialDisplay(pos, std::move(actionDone));
}

bool AdsManager::InterstitialDisplay(const std::string& pos, Callback actionDone) {
    AdsManager* ins = Ins();
    AdsCore* core = Core();
    if (!ins || !core)
        return RefuseInterstitial(pos, "Show " + pos + " failed => AdCore null", actionDone);
    const bool ready = core->IsFAReady(pos);
    const std::string line =
        fmt::format("Call {0} => Success request || Ready: {1}", pos, ready ? "True" : "False");
    if (!ready) return RefuseInterstitial(pos, line, actionDone);
    VQ_Event::Common::FA_UpdateStatus.Invoke(line);
    // Stored before ShowFA so that the completion is in place whenever the core raises isFAHidden.
    // There is a single slot, and a new show replaces its content.
    ins->faAction = std::move(actionDone);
    LastInterstitialPos = pos;
    TraceRequest(platform::ads::kFormatInterstitial, pos, "shown");
    core->ShowFA(pos);
    return true;
}

// Answers from the gates and the interval alone. The core is not asked whether an ad is loaded, so
// ShowInterstitial can still refuse after a true here.
bool AdsManager::IsInterstitialReady(const std::string& pos) {
    return pos != kBreakPos && IntervalRefusal(pos).empty();
}

bool AdsManager::ShowRewardVideo(const std::string& pos, Callback onRewardSuccess) {
    // The status line and its trace record; false, the request refused.
    auto report = [&pos](const std::string& line) {
        VQ_Event::Common::RW_UpdateStatus.Invoke(line);
        TraceRequest(platform::ads::kFormatRewarded, pos, line);
        return false;
    };
    // With the switch on, the reward is paid inside this call and neither facade nor core is
    // needed.
    if (ignoreReward) {
        report("Request " + pos + " => Ignore by script editor");
        if (onRewardSuccess) onRewardSuccess();
        return true;
    }
    AdsManager* ins = Ins();
    AdsCore* core = Core();
    if (!ins || !core) return report("AdsCore null");
    if (!core->IsRWReady()) return report("Rewarded is not ready");
    // Only kept here; Update runs it once isGetReward is raised. As with interstitials, it is
    // stored before the show call.
    ins->rwAction = std::move(onRewardSuccess);
    LastRewardedPos = pos;
    TraceRequest(platform::ads::kFormatRewarded, pos, "shown");
    core->ShowRewarded();
    return true;
}

// Follows ShowRewardVideo: with ignoreReward on, a request always succeeds, so it counts as ready
// even without a core.
bool AdsManager::IsRewardedReady() {
    if (ignoreReward) return true;
    AdsCore* core = CoreOrStatus(VQ_Event::Common::RW_UpdateStatus);
    return core && core->IsRWReady();
}

// A disabled format returns silently, while an enabled one without a core raises a status line.
// The other banner and MREC show, hide and destroy calls follow the same pattern.
void AdsManager::ShowBanner() {
    if (!Config().banner.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->ShowBanner();
}

void AdsManager::HideBanner() {
    if (!Config().banner.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->HiddenBanner();
}

void AdsManager::DestroyBanner() {
    if (!Config().banner.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->DestroyBanner();
}

// A missing core is reported on the banner channel, as in the other MREC calls below; only the
// manual start uses the MREC channel.
void AdsManager::ShowMrec(GameObject* target) {
    if (!Config().mrec.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->ShowMrec(target);
}

void AdsManager::ShowMrec(GameObject* target, Camera* camera) {
    if (!Config().mrec.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus))
        core->ShowMrec(target, camera);
}

void AdsManager::HideMrec() {
    if (!Config().mrec.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->HiddenMrec();
}

void AdsManager::DestroyMrec() {
    if (!Config().mrec.isEnable) return;
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus)) core->DestroyMrec();
}

// Unlike show and hide, the position updates do not test the format's enable flag.
void AdsManager::UpdatePos(GameObject* target) {
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus))
        core->UpdateMrecPos(target);
}

void AdsManager::UpdatePos(GameObject* target, Camera* camera) {
    if (AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus))
        core->UpdateMrecPos(target, camera);
}

bool AdsManager::IsMrecReady() {
    if (!Config().mrec.isEnable) return false;
    AdsCore* core = CoreOrStatus(VQ_Event::Common::BN_UpdateStatus);
    return core && core->IsMRECReady();
}

// Without a core the size is zero and no status line is raised, so layout code must accept a zero
// size.
Vector2 AdsManager::GetSizeMrec() {
    AdsCore* core = Core();
    return core ? core->GetMrecSize() : Vector2(0.0f, 0.0f);
}

// Asks the core directly; the openApp enable flag is not consulted.
bool AdsManager::IsOpenAppReady() {
    AdsCore* core = CoreOrStatus(VQ_Event::Common::AO_UpdateStatus);
    return core && core->IsAOReady();
}

bool AdsManager::IsNativeAble() {
    return Config().native.isEnable;
}

namespace {

// The shared pattern of the manual starts: setup switch, format gate, core; the first refusal
// raises its line and starts nothing.
void ManualStart(bool NetConfigsSO::*setupSwitch, bool formatOn, const char* name,
                 Event<std::string>& channel, const std::function<void(AdsCore&)>& start) {
    // The setup switch must be on, the reverse of the test in InitMediation. With it off for
    // interstitials, the line reads "Reject init FA manually, please check setup".
    if (!NetConfigsSO::Switch(setupSwitch)) {
        channel.Invoke(fmt::format("Reject init {} manually, please check setup", name));
        return;
    }
    if (!formatOn) {
        channel.Invoke(fmt::format("Reject init {0} manually, {0} is not enable", name));
        return;
    }
    if (AdsCore* core = CoreOrStatus(channel)) start(*core);
}

}  // namespace

// Capturing groupName by reference is sound because ManualStart runs the function before it
// returns and does not keep it.
void AdsManager::InitInterstitialManually(const std::string& groupName) {
    ManualStart(&NetConfigsSO::IsInitFAManually, Config().interstitial.isEnable, "FA",
                VQ_Event::Common::FA_UpdateStatus,
                [&groupName](AdsCore& core) { core.InitializeFAAds(groupName); });
}

void AdsManager::InitRewardManually() {
    ManualStart(&NetConfigsSO::IsInitRWManually, Config().rewarded.isEnable, "RW",
                VQ_Event::Common::RW_UpdateStatus, [](AdsCore& core) { core.InitializeRWAds(); });
}

void AdsManager::InitBannerManually() {
    ManualStart(&NetConfigsSO::IsInitBNManually, Config().banner.isEnable, "BN",
                VQ_Event::Common::BN_UpdateStatus, [](AdsCore& core) { core.InitializeBNAds(); });
}

void AdsManager::InitMrecManually() {
    ManualStart(&NetConfigsSO::IsInitMRECManually, Config().mrec.isEnable, "MREC",
                VQ_Event::Common::MRec_UpdateStatus,
                [](AdsCore& core) { core.InitializeMRECAds(); });
}

void AdsManager::InitAppOpenManually() {
    ManualStart(&NetConfigsSO::IsInitAOManually, Config().openApp.isEnable, "AO",
                VQ_Event::Common::AO_UpdateStatus, [](AdsCore& core) { core.InitializeAOAds(); });
}

int AdsManager::GetInterstitialCount() {
    return Preferences::GetInt(kInterstitialCount, 0);
}
// Takes no value: each call adds one. The result feeds the shrinking interval in IntervalRefusal.
void AdsManager::SetInterstitialCount() {
    AddCount(kInterstitialCount, "inter_count");
}
int AdsManager::GetRewardCount() {
    return Preferences::GetInt(kRewardCount, 0);
}
void AdsManager::SetRewardCount() {
    AddCount(kRewardCount, "reward_count");
}

void AdsManager::TraceRequest(const std::string& format, const std::string& pos,
                              const std::string& outcome) {
    // Leaves before the record is built, so requests cost little while tracing is off.
    if (!Trace::Enabled()) return;
    Trace::Write("ad",
                 {{"op", "request"}, {"format", format}, {"placement", pos}, {"outcome", outcome}});
}

}  // namespace VQ_Library::NET

namespace {
// Returns the static state to its initial values. Clearing the queue also drops callbacks that
// were posted but not yet run. The stored interstitial and reward counts are kept.
void ResetStatics() {
    using VQ_Library::NET::AdsManager;
    AdsManager::ScreenName.clear();
    AdsManager::LastInterstitialPos.clear();
    AdsManager::LastRewardedPos.clear();
    AdsManager::LastAppOpenPos.clear();
    AdsManager::ignoreInterstitial = false;
    AdsManager::ignoreReward = false;
    AdsManager::AdsThreadCallback().Clear();
}

const ProcessReset::Entry kProcessReset{"AdsManager", ResetStatics};
}  // namespace
