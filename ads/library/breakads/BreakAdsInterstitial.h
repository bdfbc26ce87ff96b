// BreakAdsInterstitial: the periodic break interstitial "vq_break_ads". A countdown of
// breakTime seconds (real time by default) announces the ad notiTimeBeforeBreakAd seconds
// ahead and requests it at its end; every full-screen close starts it again. It runs only
// while a BreakAdsUI has unpaused it. Depends on AdsManager, NetConfigsSO, RemoteConfig, VQ_Event.
#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"

namespace VQ_Library::NET {

class BreakAdsInterstitial final : public ScriptComponent {
public:
    static constexpr const char* kPlacement = "vq_break_ads";

    // The first one created (none before it, or once it is gone).
    static BreakAdsInterstitial* Ins();

    static Event<> OnStartCountdown;
    // The advance notice; the argument is notiTimeBeforeBreakAd.
    static Event<int> OnBreakAdsFAComing;
    static Event<> OnPause;
    // Whether the notice of this countdown came already, and the seconds left then.
    static Event<bool, float> OnResume;

    bool IsPause() const { return isPause; }
    // Stores the value and raises OnPause, or OnResume (also when it does not change).
    void IsPause(bool value);
    float Timer() const { return timer; }

    // Takes the break settings of the ad configuration and starts a countdown when on. A
    // breakTime of 0 or below counts as off.
    void Init();
    // Replaces the running countdown by a new one (nothing while break ads are off).
    void WaitToShow();

    bool isPause = true;
    float timer = 0.0f;
    bool isCallNotiFlag = false;
    bool isUse = false;
    int notiTimeBeforeBreakAd = 0;
    int breakTime = 0;

protected:
    // Becomes Ins (a duplicate destroys its object), pauses, subscribes.
    void Awake() override;
    void OnDestroy() override;

private:
    Routine Countdown();

    Coroutine wait;
    Subscription fetchSub_;
    Subscription closeSub_;
};

}  // namespace VQ_Library::NET
