// NativeUIManager: a UI panel that shows native ads of one placement. It binds to the
// placement of its first request, loads through a waterfall of up to three ad units (high,
// medium, all prices), draws the ad through its element components, replaces it after the
// placement's reload time and, once a whole waterfall failed, starts again 10 s later.
// Depends on AdmobNativeConfigs, AdsManager (queue, routine host), the ads SDK's native
// loader, VQ_Event and FirebaseEvent.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/library/native/NativeAdHandle.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Texture.h"

namespace platform::ads {
class AdLoader;
}

namespace VQ_Library::NET::Native_custom {

namespace Elements {
class NativeUIBase;
}

class NativeUIManager final : public ScriptComponent {
public:
    // Seconds of game time between a failed last tier and the next waterfall.
    static constexpr float kWaitAfterFail = 10.0f;

    NativeUIManager();
    ~NativeUIManager() override;

    // Editor-set.
    std::vector<Ref<Elements::NativeUIBase>> elements;
    std::string defaultPrice = "FREE";
    std::string defaultStore = "STORE";
    float defaultStar = 4.5f;
    std::string defaultAdBody = "We apologize for any inconvenience the advertisement may cause!";
    std::string defaultAdHeadLine = "ADVERTISEMENT";
    Ref<Texture> defaultIcon;
    Ref<Texture> defaultImage;
    std::string defaultButtonText = "GET IT!";
    std::string defaultAdvertiserText = "Google";

    // Binds on the first call (later placements are ignored), then, unless a load runs,
    // starts one at the current waterfall step; true when no load was running.
    bool Request(const std::string& pos);
    // False when the panel is not able or shows an ad already. Not loaded: starts a load and
    // answers false; loaded: draws the ad, arms the replacement countdown, answers true.
    bool Show();
    // Ends the panel's ad (hiding the panel when deactiveUI) and, once no load runs, calls
    // onComplete on a routine of the ad facade's object.
    void FinishNative(bool deactiveUI, std::function<void()> onComplete = {});
    // FinishNative without hiding, then a new load that is shown once it has loaded.
    void RefreshAd();
    // Fills `elements` with the element components among the panel's children.
    void GetElements();

    float RefreshTimer() const { return refreshTimer; }
    bool RefreshFlag() const { return refreshFlag; }
    int CurrentRequestOrder() const;
    std::string CurrentId() const;
    bool WaitingWhenRequestFail() const;
    float WatingWhenRequestFailTimer() const;
    bool Requesting() const;
    bool Loaded() const;
    bool ShowingAd() const { return _isShowingAd; }
    bool ShowingUI() const { return _isShowingUI; }
    bool IsReady() const { return Loaded(); }
    const std::string& Pos() const { return pos; }
    bool IsAble() const { return _isAble; }
    bool UseAllPrice() const { return useAllPrice; }
    // Milliseconds of the last load.
    int NativeLoadTime() const;
    // The ad drawn or loaded now (none without one).
    std::shared_ptr<NativeAdHandle> CurrentAd() const;

protected:
    // Switches the panel's own object off.
    void Awake() override;
    // The replacement countdown while shown, and the drawing of a newly loaded ad.
    void Update() override;
    // Drops the running load's answers and destroys the ad.
    void OnDestroy() override;

private:
    struct State;

    void InitStats(const std::string& pos);
    std::string GetId(int order) const;
    // Starts a load at the current step (the internal request).
    void RequestAd();
    void ArmRefresh();
    void ShowAdToUI();
    void DeactiveUI();
    void DestroyAd();
    // Main-thread follow-ups of a failed load.
    void ContinueWaterfall(long serial);
    void StartFailWait();
    // One frame of the wait after a failed waterfall; false once the wait is over.
    bool CountFailWait(long generation, float dt);

    static void OnLoaded(const std::shared_ptr<State>& state, Ref<NativeUIManager> self,
                         long serial, std::shared_ptr<platform::ads::NativeAd> ad);
    static void OnFailed(const std::shared_ptr<State>& state, Ref<NativeUIManager> self,
                         long serial, const platform::ads::LoadAdError& error);

    // Main thread only.
    bool useAllPrice = false;
    std::string hiId, meId, allId;
    bool isAutoReload = false;
    float reloadTime = 0.0f;
    float refreshTimer = 0.0f;
    bool refreshFlag = false;
    bool _isInitStats = false;
    bool _isAble = false;
    bool _isShowingAd = false;
    bool _isShowingUI = false;
    int _maxRequestOrder = 0;
    std::string pos;
    std::unique_ptr<platform::ads::AdLoader> loader_;

    // The request state the SDK's thread shares, under one lock.
    std::shared_ptr<State> state_;
};

}  // namespace VQ_Library::NET::Native_custom
