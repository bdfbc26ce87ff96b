/*
 * Shows a mission's result and turns a claim into its payout. Active stores which kind of result
 * it is, and both claims meet in Pay, which reads that flag. The plain claim reaches Pay directly,
 * the rewarded one through the video's callback.
 */
#include "world/MissionComplete.h"

#include "ads/presentation/CallAdsManager.h"
#include "engine/system/Debug.h"
#include "world/ButtonUnlockHero.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"

using PirelLib::Scripts::Ads::CallAdsManager;

void MissionComplete::DefineClass(ClassDefinition<MissionComplete>& c) {
    c.Method("Active", &MissionComplete::Active)
        .Method("OnClaim", &MissionComplete::OnClaim)
        .Method("OnClaimReward", &MissionComplete::OnClaimReward)
        .Method("OnRewardDone", &MissionComplete::OnRewardDone);
}

void MissionComplete::Active(bool fail) {
    isFail = fail;
    gameObject()->SetActive(true);
    if (anim) anim->Play(kShowClip);
}

void MissionComplete::OnClaim() {
    Debug::Log("Claim Click");
    CallAdsManager::ShowInter(kInterPlacement);
    Pay(kClaimAmount);
}

void MissionComplete::OnClaimReward() {
    Ref<MissionComplete> self(this);
    CallAdsManager::ShowRewardVideo("", [self] {
        if (self) self->OnRewardDone();
    });
}

void MissionComplete::OnRewardDone() {
    Pay(kRewardAmount);
}

void MissionComplete::Pay(int amount) {
    gameObject()->SetActive(false);
    // The failure panel pays 50 for a plain claim and 100 for a rewarded one.
    const int paid = isFail ? amount / 2 : amount;
    GameManager* hub = GameManager::Instance;
    if (hub) {
        hub->AddExp(paid);
        hub->AddMoney(paid);
    }
    if (GameMisison* missions = GameMisison::instance) {
        // The routine belongs to the dispatcher because this panel was just deactivated and could
        // not carry it through the wait.
        missions->StartRoutine(missions->StartMission());
    }
    if (hub && hub->btUnlockHero) hub->btUnlockHero->AddExp();
}
