// Simulated banner views: an anchored adaptive banner or a medium rectangle at a position,
// with load, show, hide, set position, destroy and the view events. Depends on platform/sim.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/ads/AdTypes.h"
#include "platform/sim/Signal.h"

namespace platform::ads {

namespace detail {
struct BannerState;
}

// Events are raised on the SDK's thread. A view is visible from its creation until hidden;
// an ad that loads into a visible view records its impression and its paid event, and one
// that loads while hidden does so when the view is shown. Destroying (or dropping) the view
// ends its events.
class BannerView {
public:
    BannerView(const std::string& adUnitId, AdSize size, AdPosition position);
    // At (x, y) density-independent units from the top-left of the screen.
    BannerView(const std::string& adUnitId, AdSize size, int x, int y);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    void Destroy();

    bool IsVisible() const;
    bool IsDestroyed() const;
    bool IsLoaded() const;
    const std::string& GetAdUnitID() const;
    // The size in density-independent units (a full-width banner at the screen's width).
    AdSize GetAdSize() const;
    AdPosition GetPosition() const;
    std::pair<int, int> GetCustomPosition() const;
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    ResponseInfo GetResponseInfo() const;
    // "banner", or "mrec" for a 300 x 250 view.
    const std::string& Format() const;

private:
    explicit BannerView(std::shared_ptr<detail::BannerState> state);
    std::shared_ptr<detail::BannerState> s_;

public:
    Signal<>& OnAdLoaded;
    Signal<LoadAdError>& OnAdLoadFailed;
    Signal<AdValue>& OnAdPaid;
    Signal<>& OnAdImpressionRecorded;
    Signal<>& OnAdClicked;
    Signal<>& OnAdFullScreenContentOpened;
    Signal<>& OnAdFullScreenContentClosed;
};

}  // namespace platform::ads
