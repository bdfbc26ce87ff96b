// VQ_Event: the ad library's static event hub: per-format status lines for the developer
// tools, the full-screen opened and closed events, and one group of ad-unit events per
// ads-SDK format. Raising a list without handlers does nothing. Depends on Event and the
// simulated ads SDK's records.
#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/system/ProcessReset.h"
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

    // Drops every handler of every list.
    static void ClearAll();

private:
    template <class G>
    static void ClearUnitGroup() {
        G::UpdateStatus.Clear();
        G::OnAdRequest.Clear();
        G::OnAdLoaded.Clear();
        G::OnAdLoadFailed.Clear();
        G::OnAdPaid.Clear();
        G::OnAdImpressionRecorded.Clear();
        G::OnAdClicked.Clear();
        G::OnAdFullScreenContentOpened.Clear();
        G::OnAdFullScreenContentClosed.Clear();
    }
    template <int... Groups>
    static void ClearMaxGroups() {
        ((MaxGroup<Groups>::UpdateStatus.Clear(), MaxGroup<Groups>::OnAdRequest.Clear()), ...);
    }
};

inline void VQ_Event::ClearAll() {
    FB_UpdateStatus.Clear();
    for (Status* s : {&Common::FA_UpdateStatus, &Common::RW_UpdateStatus, &Common::AO_UpdateStatus,
                      &Common::BN_UpdateStatus, &Common::MRec_UpdateStatus})
        s->Clear();
    Common::FS_OnOpen.Clear();
    Common::FS_OnClose.Clear();
    ClearMaxGroups<0, 1, 2, 3, 4>();
    ClearUnitGroup<AdmobMediation::Interstitial>();
    ClearUnitGroup<AdmobMediation::Rewarded>();
    ClearUnitGroup<AdmobMediation::AppOpen>();
    ClearUnitGroup<AdmobMediation::Banner>();
    ClearUnitGroup<AdmobMediation::Mrec>();
    AdmobMediation::Interstitial::OnAdFullScreenContentFailed.Clear();
    AdmobMediation::Rewarded::OnAdFullScreenContentFailed.Clear();
    AdmobMediation::AppOpen::OnAdFullScreenContentFailed.Clear();
    AdmobMediation::Rewarded::OnPlayerReceivedReward.Clear();
    using Native = AdmobMediation::NativeAdvance;
    Native::UpdateStatus.Clear();
    Native::OnAdRequest.Clear();
    Native::OnAdLoaded.Clear();
    Native::OnAdLoadFailed.Clear();
    Native::OnAdPaid.Clear();
}

// Header-only state: the reset is registered once by whichever unit includes this header.
inline const ProcessReset::Entry kVQ_EventReset{"VQ_Event", &VQ_Event::ClearAll};

}  // namespace VQ_Library::Common
