// Simulated native ads: a loader per ad unit with loaded and failed events, and the native
// ad with its assets, registration of asset views, its paid event and destroy.
// Depends on platform/sim, platform/Profile.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Profile.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/sim/Signal.h"

class GameObject;

namespace platform::ads {

// An image asset (icon, logo, main image) by name and size in pixels.
using NativeImage = NativeImageAsset;

namespace detail {
struct LoaderState;
}

// The ad's impression and paid event follow the first registration of one of its views
// (it is on screen then), after the profile's impression delay, on the SDK's thread.
class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    NativeAd(detail::AdKey, std::shared_ptr<detail::AdsSim> sim, std::string unit,
             AdUnitProfile profile, ResponseInfo response);
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    Signal<AdValue> OnAdPaid;

    // Absent text assets are empty, absent images none, no rating 0.
    const std::string& GetHeadlineText() const { return assets_.headline; }
    const std::string& GetBodyText() const { return assets_.body; }
    const std::string& GetCallToActionText() const { return assets_.callToAction; }
    const std::string& GetAdvertiserText() const { return assets_.advertiser; }
    const std::string& GetPrice() const { return assets_.price; }
    const std::string& GetStore() const { return assets_.store; }
    const std::optional<NativeImage>& GetIconTexture() const { return assets_.icon; }
    const std::optional<NativeImage>& GetAdChoicesLogoTexture() const {
        return assets_.adChoicesLogo;
    }
    const std::vector<NativeImage>& GetImageTextures() const { return assets_.images; }
    double GetStarRating() const { return assets_.starRating; }

    // Registers the object that shows an asset as its clickable view; false (nothing
    // registered) for no object, an absent asset or a destroyed ad.
    bool RegisterHeadlineView(GameObject* view);
    bool RegisterBodyView(GameObject* view);
    bool RegisterCallToActionView(GameObject* view);
    bool RegisterAdvertiserView(GameObject* view);
    bool RegisterPriceView(GameObject* view);
    bool RegisterStoreView(GameObject* view);
    bool RegisterIconView(GameObject* view);
    bool RegisterAdChoicesLogoView(GameObject* view);
    bool RegisterImageViews(const std::vector<GameObject*>& views);
    // (asset, view) pairs registered so far.
    std::vector<std::pair<std::string, GameObject*>> RegisteredViews() const;

    // No event follows; safe inside its own handlers.
    void Destroy();
    bool IsDestroyed() const;
    const ResponseInfo& GetResponseInfo() const { return response_; }
    const std::string& GetAdUnitID() const { return unit_; }

private:
    bool Register(const char* asset, bool present, GameObject* view);

    const std::shared_ptr<detail::AdsSim> sim_;
    const std::string unit_;
    const AdUnitProfile profile_;
    const NativeAssetsProfile assets_;
    const ResponseInfo response_;
    mutable std::mutex m_;
    bool destroyed_ = false;
    bool impression_ = false;
    std::vector<std::pair<std::string, GameObject*>> views_;
};

// Loads native ads of one unit. Its events are raised on the SDK's thread, also when the
// loader handle itself is gone by then (Cancel drops them).
class AdLoader {
public:
    explicit AdLoader(const std::string& adUnitId);
    AdLoader(const AdLoader&) = default;
    AdLoader& operator=(const AdLoader&) = delete;

    void LoadAd(const AdRequest& request);
    // Loads started so far end without events.
    void Cancel();
    const std::string& GetAdUnitID() const;

private:
    std::shared_ptr<detail::LoaderState> s_;

public:
    Signal<std::shared_ptr<NativeAd>>& OnNativeAdLoaded;
    Signal<LoadAdError>& OnAdFailedToLoad;
};

}  // namespace platform::ads
