// AdmobMediation: the ads-SDK adapter (SDK start, interstitial groups, rewarded, app open,
// banner, MREC); SDK-thread callbacks only log, keep ads and reload, the rest is queued.
// Depends on the simulated ads SDK, Game3DCore2's records, AdsManager and FirebaseEvent.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/library/Game3DCore2.h"
#include "engine/math/Vector2.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

class Camera;
class GameObject;

namespace VQ_Library::NET {

namespace admob {
class FullScreenUnit;
}

class AdmobMediation {
public:
    // One ads-SDK interstitial group.
    class InterstitialControl {
    public:
        explicit InterstitialControl(const InterstitialInfo& info);
        InterstitialControl(std::string id, std::vector<std::string> pos, bool reloadAfterShow);
        InterstitialControl(const InterstitialControl&) = delete;
        InterstitialControl& operator=(const InterstitialControl&) = delete;

        std::atomic<bool> isInit{false};
        std::string groupName;
        std::string id;
        std::vector<std::string> pos;
        bool reloadAfterShow = false;

        const std::string& GroupName() const { return groupName; }
        const std::vector<std::string>& Pos() const { return pos; }

        // Starts the group once: only with an identifier and placements.
        void InitializeInterstitial();
        void LoadInterstitial();
        bool IsInterstitialReady() const;
        // Raises FS_OnOpen, then shows the held ad.
        void ShowInterstitial();

        // The held ad (none before a load completes); failed loads so far (never reset); the
        // last load's start (real time, s) and duration (ms).
        std::shared_ptr<platform::ads::InterstitialAd> _interstitialAd() const;
        int fa_RetryAttempt() const;
        float fa_StartLoadTime() const;
        int fa_LoadTime() const;

    private:
        std::shared_ptr<admob::FullScreenUnit> unit_;
    };

    AdmobMediation(const std::vector<InterstitialInfo>& interstitialInfos, std::string idRW,
                   std::string idBN, std::string idAO, std::string idMrec);
    // Only the app-open and MREC units; builds no interstitial group.
    AdmobMediation(std::string idAO, std::string idMrec);
    ~AdmobMediation();
    AdmobMediation(const AdmobMediation&) = delete;
    AdmobMediation& operator=(const AdmobMediation&) = delete;

    // The adapter built last (none before, or once it is gone).
    static AdmobMediation* Ins();
    // The SDK reported that its initialisation is complete (set on the SDK's thread).
    static std::atomic<bool> IsInitComplete;

    std::string idAO;
    std::string idRW;
    std::string idBN;
    std::string idMrec;
    std::atomic<bool> isInit{false};
    std::atomic<bool> isInitAO{false};
    std::atomic<bool> isInitRW{false};
    std::atomic<bool> isInitBN{false};
    std::atomic<bool> isInitMrec{false};
    // An app-open ad was shown and 5 s of game time after its close have not passed.
    bool isOpenAdsJustOpened = false;
    bool IsOpenAdsJustClosed() const { return isOpenAdsJustOpened; }
    // The app-open ad shown last has closed.
    bool isOpenAdsClose = false;
    std::vector<std::shared_ptr<InterstitialControl>> listFA;

    // Banner and MREC state (main thread; the view handlers post their changes).
    bool BN_IsAutoShow = false;
    bool isLoadedBanner = false;
    bool isHidingBanner = false;
    float bn_StartLoadTime = 0.0f;
    int bn_LoadTime = 0;
    std::atomic<bool> isLoadedMrec{false};
    std::atomic<bool> isHidingMrec{false};
    float mrec_StartLoadTime = 0.0f;
    int mrec_LoadTime = 0;
    bool IsLoadedBanner() const { return isLoadedBanner; }
    bool IsHidingBanner() const { return isHidingBanner; }
    bool IsLoadedMrec() const { return isLoadedMrec; }
    bool IsHidingMrec() const { return isHidingMrec; }
    platform::ads::BannerView* BannerView() const { return bannerView_.get(); }
    platform::ads::BannerView* MrecView() const { return mrecView_.get(); }

    // Starts the SDK once. Its completion (SDK thread) sets IsInitComplete and posts
    // onComplete to the facade's queue.
    void InitMediation(std::function<void()> onComplete);
    // The hashed secure-settings identifier; "UNKNOWN" when it cannot be read.
    std::string GetDeviceId();

    InterstitialControl* GetInterstitialByGroup(const std::string& groupName) const;
    InterstitialControl* GetInterstitialByPos(const std::string& pos) const;
    void InitializeInterstitial(const std::string& groupName);
    bool IsInterstitialReady(const std::string& pos);
    void ShowInterstitial(const std::string& pos);

    void InitializeRewarded();
    void LoadRewarded();
    bool IsRWReady();
    void ShowRewarded();
    std::shared_ptr<platform::ads::RewardedAd> _rewardedAd() const;
    int rw_RetryAttempt() const;
    float rw_StartLoadTime() const;
    int rw_LoadTime() const;

    void InitializeAppOpen();
    void LoadAppOpen();
    // Holds time scale 0 from the show until the close, then 1.
    void ShowAppOpen();
    bool IsAppOpenReady();
    std::shared_ptr<platform::ads::AppOpenAd> _appOpenAd() const;
    int ao_RetryAttempt() const;
    float ao_StartLoadTime() const;
    int ao_LoadTime() const;

    void InitializeBNAds();
    void CreateBannerView();
    void ShowBannerAd();
    void HiddenBanner();
    void DestroyBnAd();
    bool IsBNReady() const { return !idBN.empty(); }

    void InitializeMRECAds();
    void ShowMrecAd(GameObject* target, Camera* camera);
    // The MREC's top-left for a target, in density-independent units; none (logged) when
    // the display density cannot be read.
    std::optional<Vector2> GetMrecPos(GameObject* target, Camera* camera);
    std::optional<Vector2> GetMrecPos(GameObject* target);
    std::optional<Vector2> ConvertScreenPosToMrecPos(float x, float y);
    void CreateMrecView(float x, float y);
    void UpdateMrecPos(GameObject* target, Camera* camera);
    // (300 x density, 250 x density): the MREC's size in screen pixels; (0, 0) without a
    // density.
    Vector2 GetMrecSize();
    std::optional<float> GetScreenDensity();
    void HiddenMrec();
    void DestroyMrecAd();
    bool IsMrecReady() const { return !idMrec.empty(); }

private:
    enum class ViewFormat { Banner, Mrec };
    void BuildUnits();
    // The view's handlers: log on the SDK's thread, post the rest for the view of `serial`.
    void RegisterViewHandlers(platform::ads::BannerView& view, ViewFormat format, int serial);
    // The live view of the format when it is still the one numbered `serial`.
    platform::ads::BannerView* ViewOf(ViewFormat format, int serial) const;

    std::shared_ptr<admob::FullScreenUnit> rewarded_;
    std::shared_ptr<admob::FullScreenUnit> appOpen_;
    std::unique_ptr<platform::ads::BannerView> bannerView_;
    std::unique_ptr<platform::ads::BannerView> mrecView_;
    int bannerSerial_ = 0;
    int mrecSerial_ = 0;
    // Lets posted view steps find this adapter (and skip once it is gone).
    std::shared_ptr<AdmobMediation*> alive_;
};

}  // namespace VQ_Library::NET
