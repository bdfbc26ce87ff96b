// VQ_Event: the ad library's static event hub: per-format status lines for the developer
// tools, the full-screen opened and closed events, and one group of ad-unit events per
// ads-SDK format. Raising a list without handlers does nothing. Depends on Event and the
// simulated ads SDK's records.
#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "platform/ads/AdTypes.h"

namespace VQ_Library::Common {

struct VQ_Event {
    using Status = Event<std::string>;
    using Unit = Event<std::string>;

    static inline Status FB_UpdateStatus;

    struct Common {
        static inline Status FA_UpdateStatus;
        static inline Status RW_UpdateStatus;
        static inline Status AO_UpdateStatus;
        static inline Status BN_UpdateStatus;
        static inline Status MRec_UpdateStatus;
        // Just before any full-screen ad is shown / after one has closed.
        static inline Event<> FS_OnOpen;
        static inline Event<> FS_OnClose;
    };

    // Groups of another mediation; only the app-open status is raised.
    template <int Group>
    struct MaxGroup {
        static inline Status UpdateStatus;
        static inline Unit OnAdRequest;
    };
    struct MaxMediation {
        using Interstitial = MaxGroup<0>;
        using Rewarded = MaxGroup<1>;
        using AppOpen = MaxGroup<2>;
        using Banner = MaxGroup<3>;
        using Mrec = MaxGroup<4>;
    };

    // The ad-unit events of one ads-SDK format; the argument is the ad unit identifier.
    template <int Group>
    struct UnitGroup {
        static inline Status UpdateStatus;
        static inline Unit OnAdRequest;
        static inline Event<std::string, platform::ads::ResponseInfo> OnAdLoaded;
        static inline Event<std::string, platform::ads::LoadAdError> OnAdLoadFailed;
        static inline Event<std::string, platform::ads::AdValue> OnAdPaid;
        static inline Unit OnAdImpressionRecorded;
        static inline Unit OnAdClicked;
        static inline Unit OnAdFullScreenContentOpened;
        static inline Unit OnAdFullScreenContentClosed;
    };
    template <int Group>
    struct FullScreenGroup : UnitGroup<Group> {
        static inline Event<std::string, platform::ads::AdError> OnAdFullScreenContentFailed;
    };
    struct AdmobMediation {
        using Interstitial = FullScreenGroup<0>;
        struct Rewarded : FullScreenGroup<1> {
            static inline Event<std::string, platform::ads::Reward> OnPlayerReceivedReward;
        };
        using AppOpen = FullScreenGroup<2>;
        using Banner = UnitGroup<3>;
        using Mrec = UnitGroup<4>;
        struct NativeAdvance {
            static inline Status UpdateStatus;
            static inline Unit OnAdRequest;
            static inline Event<std::string, platform::ads::ResponseInfo> OnAdLoaded;
            static inline Event<std::string, platform::ads::LoadAdError> OnAdLoadFailed;
            static inline Event<std::string, platform::ads::AdValue> OnAdPaid;
        };
    };
};

}  // namespace VQ_Library::Common
