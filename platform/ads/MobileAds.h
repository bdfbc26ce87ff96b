// Simulated mobile ads SDK: initialisation with a completion, the request configuration and
// the ad inspector. The formats are in FullScreenAd.h, BannerView.h and NativeAd.h.
// Depends on platform/sim.
#pragma once

#include <functional>
#include <optional>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class MobileAds {
public:
    // Starts the SDK; onComplete runs on the SDK's thread after the profile's latency (each
    // call gets its completion).
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Opens the ad inspector; onClosed runs on the SDK's thread when the tester closes it,
    // with the profile's error if it names one.
    static void OpenAdInspector(
        std::function<void(const std::optional<AdInspectorError>&)> onClosed);
};

}  // namespace platform::ads
