// CheckReadyRewardBtn: tells a reward button whether a rewarded video is ready, raising
// onReadyAds or onNotReadyAds on each change, polled every refreshTime seconds of real time
// while enabled. Depends on AdsManager and the engine's bound events.
#pragma once

#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"

namespace PirelLib::Scripts::Ads {

class CheckReadyRewardBtn final : public ScriptComponent {
public:
    // Editor-set.
    BoundEvent<> onReadyAds;
    BoundEvent<> onNotReadyAds;
    float refreshTime = 0.5f;
    bool debuggable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadyBranch();
    void NotReadyBranch();
    void StopPolls();
    // Polls until the video's readiness differs from `ready`, then takes the other branch.
    Routine WaitWhileReadyIs(bool ready);

    Coroutine _checkNotReadyCorou;
    Coroutine _checkReadyCorou;
};

}  // namespace PirelLib::Scripts::Ads
