// NativeAdHandle: a loaded native ad as the panels and their elements see it: its texts, its
// images as textures, its rating and the registration of the views that show its assets.
// Depends on the simulated ads SDK's native ad and the engine's textures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Texture.h"
#include "platform/Profile.h"
#include "platform/ads/NativeAd.h"

class GameObject;

namespace VQ_Library::NET::Native_custom {

class NativeAdHandle {
public:
    using Assets = platform::NativeAssetsProfile;

    // Wraps a loaded ad of the ads SDK; the handle owns it and destroys it with itself.
    explicit NativeAdHandle(std::shared_ptr<platform::ads::NativeAd> ad);
    // An ad made of assets alone (no SDK object behind it).
    explicit NativeAdHandle(Assets assets);
    ~NativeAdHandle();
    NativeAdHandle(const NativeAdHandle&) = delete;
    NativeAdHandle& operator=(const NativeAdHandle&) = delete;

    // Absent texts are empty, absent textures none, no rating 0.
    const std::string& GetHeadlineText() const { return assets_.headline; }
    const std::string& GetBodyText() const { return assets_.body; }
    const std::string& GetCallToActionText() const { return assets_.callToAction; }
    const std::string& GetAdvertiserText() const { return assets_.advertiser; }
    const std::string& GetPrice() const { return assets_.price; }
    const std::string& GetStore() const { return assets_.store; }
    Texture* GetIconTexture() const { return icon_.get(); }
    Texture* GetAdChoicesLogoTexture() const { return adChoices_.get(); }
    std::vector<Texture*> GetImageTextures() const;
    double GetStarRating() const { return assets_.starRating; }

    // Registers the object showing an asset as that asset's clickable view; false (nothing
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
    const std::vector<std::pair<std::string, GameObject*>>& RegisteredViews() const {
        return views_;
    }

    // Destroys the SDK's ad (no event follows) and forgets the views; idempotent.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    platform::ads::NativeAd* SdkAd() const { return ad_.get(); }

private:
    bool Register(const char* asset, bool present, GameObject* view,
                  bool (platform::ads::NativeAd::*sdkRegister)(GameObject*));
    static std::unique_ptr<Texture2D> MakeTexture(
        const std::optional<platform::NativeImageAsset>& image);

    std::shared_ptr<platform::ads::NativeAd> ad_;
    Assets assets_;
    std::unique_ptr<Texture2D> icon_;
    std::unique_ptr<Texture2D> adChoices_;
    std::vector<std::unique_ptr<Texture2D>> images_;
    std::vector<std::pair<std::string, GameObject*>> views_;
    bool destroyed_ = false;
};

}  // namespace VQ_Library::NET::Native_custom
