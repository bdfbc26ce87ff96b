// NativeInterManager: the native chain shown in place of an interstitial: the custom
// configuration's naInterConfigs name, per placement, whether the chain runs, its placements
// and its panels; without a chain the interstitial is shown. Also dresses its panels.
// Depends on CommonRemoteConfig, CallAdsManager, NativeFullUI and NativeUIManager.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Image;
class Sprite;
class Texture;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace PirelLib::Scripts::Ads {

class NativeFullUI;

class NativeInterManager final : public ScriptComponent {
public:
    using Callback = std::function<void()>;

    // Editor-set.
    std::vector<Ref<NativeFullUI>> nativeFullUis;

    std::vector<std::string> adsPosition;
    std::vector<std::string> adsDisplay;
    bool showNextAds = false;  // not used
    std::string nextDisplayName;
    bool isActive = false;

    // Editor-set: the look of the panels.
    std::vector<Ref<Sprite>> btnSp;
    std::vector<Ref<VQ_Library::NET::Native_custom::NativeUIManager>> na;
    std::vector<Ref<Texture>> bgNative;
    Ref<Texture> iconSp;
    std::vector<Ref<Image>> bg;
    Ref<Sprite> bgImg;

    // Prepares the chain for a placement: on when its entry is enabled, and the first panel
    // requests it. A missing entry (or no "AdsConfig" record) leaves the chain off.
    void Load(const std::string& pos);
    // The next panel requests the next placement (pairwise; nothing when either list is empty).
    void LoadNext();
    // Shows the chain (or, when off, the interstitial) and calls complete once it is over;
    // complete also runs when the next panel has no ad or cannot show it.
    void CallNA(const std::string& pos, Callback complete);
    // Dresses the panels (background, buttons, default images).
    void Setup();

protected:
    void Awake() override;

private:
    NativeFullUI* Panel(const std::string& name) const;
    // No ad can follow the one being prepared or shown.
    bool NoNext() const { return adsPosition.empty() || adsDisplay.empty(); }
};

}  // namespace PirelLib::Scripts::Ads
