// NativeAfterInterManager: after every ads-SDK interstitial closes, stops game time, hides the
// banner and shows the configured native panels one after another; after the last one, time
// scale 1, the banner again and the panels reloading. Configured by the custom
// configuration's naAfterInter. Depends on CommonRemoteConfig, VQ_Event, CallAdsManager,
// NativeUIManager and UINativeController.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "services/remoteconfig/CustomConfig.h"

class GameObject;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace PirelLib::Scripts::Ads::Native {

class UINativeController;

class NativeAfterInterManager final : public ScriptComponent {
public:
    std::optional<WendoLib::Splash::NativeAfterInterConfig> naConfigs;
    // Editor-set: its direct children are the panels, found by object name.
    Ref<GameObject> parent;

    // The interstitial has closed: time stops, the banner hides, the sequence starts.
    void OnInterClosed();

protected:
    // Subscribes to the interstitial's events when switched on.
    void Awake() override;
    void OnDestroy() override;
    // Requests every panel for its first step.
    void Start() override;

private:
    static bool Enabled();
    // Steps usable pairwise: the shorter of the two lists.
    std::size_t StepCount() const;
    const std::string& PosAt(std::size_t i) const { return (*naConfigs->nativePosition)[i]; }
    const std::string& NameAt(std::size_t i) const { return (*naConfigs->nativeUIName)[i]; }
    void ShowFrom(std::size_t step);
    void Finish();
    // Requests the panel unless its ad is on screen (a request would end that ad).
    void RequestPanel(VQ_Library::NET::Native_custom::NativeUIManager* panel,
                      const std::string& pos, const std::string& line);
    VQ_Library::NET::Native_custom::NativeUIManager* FindManager(const std::string& name);
    UINativeController* FindController(const std::string& name);
    template <class T>
    T* FindChild(const std::string& name) const;

    std::map<std::string, Ref<VQ_Library::NET::Native_custom::NativeUIManager>> managers;
    std::map<std::string, Ref<UINativeController>> uiControllers;
    Subscription closedSub_;
};

}  // namespace PirelLib::Scripts::Ads::Native
