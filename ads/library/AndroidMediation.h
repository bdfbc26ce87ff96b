// AndroidMediation: full-screen native ads, one FSNAControl per group (load with end card,
// show, close handling); plug-in callbacks are queued, all state is main-thread only.
// Depends on the plug-in bridge, Game3DCore2's records, AdsManager and FirebaseEvent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/library/Game3DCore2.h"
#include "ads/library/android/NativeAdBridge.h"
#include "engine/runtime/Event.h"

namespace VQ_Library::NET {

// The full-screen native events; nothing in the game listens.
struct AndroidMediationEvent {
    struct FullScreenNative {
        static inline Event<std::string> UpdateStatus;
        static inline Event<std::string> OnAdRequest;
        static inline Event<std::string> OnAdLoaded;
        static inline Event<std::string, std::string> OnAdLoadFailed;
        static inline Event<std::string, NativeAdsInfo> OnAdPaid;
        static inline Event<std::string> OnAdClicked;
        static inline Event<std::string> OnAdFullScreenContentOpened;
        static inline Event<std::string> OnAdFullScreenContentClosed;
        static inline Event<std::string, std::string> OnAdFullScreenContentFailed;
    };
};

class AndroidMediation {
public:
    // One full-screen native group.
    class FSNAControl : public std::enable_shared_from_this<FSNAControl> {
    public:
        explicit FSNAControl(FSNAInfo info);

        bool isInit = false;
        std::shared_ptr<NativeAdFullScreen> _fsnaAd;
        FSNAInfo info;
        bool isReady = false;          // the main ad is loaded
        bool isReady2 = false;         // the end card is loaded
        bool isCreateEndCard = false;  // the current ad object has an end card
        int retryAttempt = 0;          // consecutive failed loads of the main ad
        int retryAttempt2 = 0;         // ... and of the end card

        const FSNAInfo& Info() const { return info; }
        bool IsInterstitialReady() const { return isReady; }

        // Once, with a main unit and placements: loads.
        void InitializeInterstitial();
        // A new plug-in ad object (both ready flags cleared), its listeners and its loads.
        void LoadAd();
        void ShowInterstitial();

    private:
        // The listener's events posted to the main thread; load results of an object the
        // group no longer holds change no flag.
        void Connect(AdCallbackProxy& listener);
        template <class F>
        void Post(F step);
        void OnLoaded(const std::string& adUnit, bool current);
        void OnLoadFailed(const std::string& adUnit, const std::string& message, bool current);
        void OnPaid(const NativeAdsInfo& paid);
        void OnDisplayed(const std::string& adUnit);
        void OnDisplayFailed(const std::string& adUnit, const std::string& message);
        void OnClosed();
        void RetryLater(bool endCard, int attempts);
    };

    explicit AndroidMediation(const std::vector<FSNAInfo>& fsnaInfos);
    ~AndroidMediation();
    AndroidMediation(const AndroidMediation&) = delete;
    AndroidMediation& operator=(const AndroidMediation&) = delete;

    // The adapter built last (none before, or once it is gone).
    static AndroidMediation* Ins();
    // While true the banner is hidden when a group's main ad shows and shown when it closes.
    static bool AutoHideBanner;

    // The configuration's groups, in order, and their controls.
    const std::vector<FSNAInfo> groups;
    std::vector<std::shared_ptr<FSNAControl>> listFSNA;

    // The empty name means the first group.
    void InitializeInterstitial(const std::string& groupName);
    // The first group listing the placement answers whether its main ad is loaded.
    bool IsInterstitialReady(const std::string& pos);
    void ShowInterstitial(const std::string& pos);

private:
    FSNAControl* ByPos(const std::string& pos) const;
};

}  // namespace VQ_Library::NET
