// AdsManager: the ad facade. Static operations per format (initialise, ready, show, hide), the
// parsed ad configuration, the chosen ad core, the interstitial interval rule, the last
// placement per full-screen format and the main-thread queue of SDK callbacks.
// Depends on AdsCore, StructAdsConfig, NetConfigsSO, VQ_Event and FirebaseEvent.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "ads/library/AdsCore.h"
#include "ads/library/CallbackQueue.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/StructAdsConfig.h"
#include "engine/runtime/Ref.h"

namespace VQ_Library::NET {

class AdsManager final : public ScriptComponent {
public:
    using StructAdsConfig = VQ_Library::NET::StructAdsConfig;
    using Callback = std::function<void()>;

    // The facade: the first one created (none before it, or once it is destroyed).
    static AdsManager* Ins();

    // Placement reported with banner and MREC analytics; written by the game-side MREC calls.
    static std::string ScreenName;
    static std::string LastInterstitialPos;
    static std::string LastRewardedPos;
    static std::string LastAppOpenPos;  // "open_app" or "resume_app"
    // Developer switches: refuse every interstitial / pay rewarded shows at once.
    static bool ignoreInterstitial;
    static bool ignoreReward;

    // Editor-set: the ad core components on this object, searched in order.
    std::vector<Ref<AdsCore>> listAvailableAdCore;
    const std::vector<Ref<AdsCore>>& ListAvailableAdCore() const { return listAvailableAdCore; }

    AdsCore* AdsCoreIns() const { return adsCoreIns_.get(); }
    StructAdsConfig adsConfig;
    const StructAdsConfig& AdsConfig() const { return adsConfig; }

    // Real time since start-up at which the last full-screen ad closed (main thread).
    float LastTimeAd = 0.0f;
    // Set by the ads SDK's reward thread; consumed by the per-frame step.
    std::atomic<bool> isGetReward{false};
    // Set when an interstitial or full-screen native ad has closed; consumed per frame.
    std::atomic<bool> isFAHidden{false};
    Callback rwAction;
    Callback faAction;
    bool isCallInitMediation = false;

    // Configuration and start-up (remote configuration and the attribution manager call these).
    static void InitAdsConfig(const std::string& configText);
    static void InitMediation(const AdCoreConfigs& configs);

    // Appends a callback for the main thread; callable from any thread. Empty ones are dropped.
    static void AdsEnqueueCallback(Callback callback);
    static CallbackQueue& AdsThreadCallback();

    // Interstitials: true only when an ad is being shown. Every refusal raises one FA status
    // line and runs actionDone.
    static bool ShowInterstitial(const std::string& pos, Callback actionDone = {});
    static bool InterstitialDisplay(const std::string& pos, Callback actionDone = {});
    static bool IsInterstitialReady(const std::string& pos);

    // Rewarded: the callback runs the frame after the reward was earned; never on a refusal.
    static bool ShowRewardVideo(const std::string& pos, Callback onRewardSuccess);
    static bool IsRewardedReady();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMrec(GameObject* target);
    static void ShowMrec(GameObject* target, Camera* camera);
    static void HideMrec();
    static void DestroyMrec();
    static void UpdatePos(GameObject* target);
    static void UpdatePos(GameObject* target, Camera* camera);
    static bool IsMrecReady();
    static Vector2 GetSizeMrec();
    static bool IsOpenAppReady();
    static bool IsNativeAble();

    static void InitInterstitialManually(const std::string& groupName);
    static void InitRewardManually();
    static void InitBannerManually();
    static void InitMrecManually();
    static void InitAppOpenManually();

    static int GetInterstitialCount();
    static void SetInterstitialCount();
    static int GetRewardCount();
    static void SetRewardCount();

    // One trace record of an ad request (kind "ad", op "request"): format, placement and the
    // outcome ("shown" or the refusal's status line). The app-open caller writes its own.
    static void TraceRequest(const std::string& format, const std::string& pos,
                             const std::string& outcome);

protected:
    // Becomes Ins (a duplicate destroys its object and applies nothing), then applies the
    // setup asset's default texts when its SetupAdType is the default.
    void Awake() override;
    // Switches the engine log by the set-up component's isDebug.
    void Start() override;
    // The per-frame step: the reward, then the interstitial completion, then at most one
    // queued callback.
    void Update() override;

private:
    static const StructAdsConfig& Config();
    // The gates and interval of an interstitial placement: the refusal line, or empty when it
    // may show. "vq_break_ads" is never refused here.
    static std::string IntervalRefusal(const std::string& pos);

    Ref<AdsCore> adsCoreIns_;
};

}  // namespace VQ_Library::NET
