// MissionComplete: a mission's result panel (one after success, one with isFail after
// time-up). Its claim pays the hub experience and money at once, fills the other hero's
// unlock progress and schedules the next mission; "Claim" asks for the "mission"
// interstitial without waiting for it, the rewarded claim pays double once the video's reward
// is earned. Depends on the ads presentation, the hub, the dispatcher and the unlock button.
#pragma once

#include "engine/fx/Animation.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class MissionComplete : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<MissionComplete>& c);

    static constexpr const char* kShowClip = "MissionCompleted";
    static constexpr const char* kInterPlacement = "mission";
    // Experience and money of each claim; the failure panel pays half.
    static constexpr int kClaimAmount = 100;
    static constexpr int kRewardAmount = 200;

    Ref<Animation> anim;
    bool isFail = false;

    // Shows the panel paying the success or the failure amounts.
    void Active(bool isFail);
    // The panel's buttons.
    void OnClaim();
    void OnClaimReward();
    // The rewarded video's reward.
    void OnRewardDone();

private:
    // Hides the panel and pays `amount` (halved on the failure panel), then the next mission
    // and the unlock progress.
    void Pay(int amount);
};
