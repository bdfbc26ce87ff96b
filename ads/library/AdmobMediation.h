// AdmobMediation: the adapter between the ad library and the mobile ads SDK (SDK start,
// interstitial groups, rewarded, app open, banner, MREC). This layer declares the operations
// the ad core routes to; loading, showing and the SDK callbacks come with the adapter's own
// build-out. Depends on Game3DCore2's records and the engine's math.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "ads/library/Game3DCore2.h"
#include "engine/math/Vector2.h"

class Camera;
class GameObject;

namespace VQ_Library::NET {

class AdmobMediation {
public:
    AdmobMediation(const std::vector<InterstitialInfo>& interstitialInfos, std::string idRW,
                   std::string idBN, std::string idAO, std::string idMrec);
    ~AdmobMediation();
    AdmobMediation(const AdmobMediation&) = delete;
    AdmobMediation& operator=(const AdmobMediation&) = delete;

    // The adapter built last (none before, or once it is gone).
    static AdmobMediation* Ins();
    // The SDK reported that its initialisation is complete.
    static std::atomic<bool> IsInitComplete;

    std::string idAO;
    std::string idRW;
    std::string idBN;
    std::string idMrec;
    std::vector<InterstitialInfo> interstitialGroups;

    bool isOpenAdsJustOpened = false;  // an app-open ad was shown and 5 s have not passed
    bool IsOpenAdsJustClosed() const { return isOpenAdsJustOpened; }
    std::atomic<bool> isInitMrec{false};
    std::atomic<bool> isLoadedMrec{false};
    std::atomic<bool> isHidingMrec{false};
    // Show the banner as soon as it is started (banner on and auto-show in the configuration).
    bool BN_IsAutoShow = false;

    // Starts the SDK once; onComplete runs on the SDK's thread when it has initialised.
    void InitMediation(std::function<void()> onComplete);
    void InitializeInterstitial(const std::string& groupName);
    bool IsInterstitialReady(const std::string& pos);
    void ShowInterstitial(const std::string& pos);
    void InitializeRewarded();
    // A rewarded ad is held and can show.
    bool IsRWReady();
    void ShowRewarded();
    void InitializeBNAds();
    void ShowBannerAd();
    void HiddenBanner();
    void DestroyBnAd();
    void InitializeAppOpen();
    void ShowAppOpen();
    // An app-open ad is held and can show.
    bool IsAppOpenReady();
    void InitializeMRECAds();
    void ShowMrecAd(GameObject* target, Camera* camera);
    void HiddenMrec();
    void DestroyMrecAd();
    void UpdateMrecPos(GameObject* target, Camera* camera);
    // (300 x density, 250 x density): the MREC's size in screen pixels.
    Vector2 GetMrecSize();
};

}  // namespace VQ_Library::NET
