// vFreeFlyingMelee: the free flight of a melee hero (the iron hero): the hand weapons are hidden
// while sprinting and put back as they were when the sprint ends; the weapon idle while a
// weapon is shown. Depends on vFreeFlyingBasic and the package's melee parts.
#pragma once

#include "engine/fx/ParticleSystem.h"
#include "hero/abilities/vFreeFlyingBasic.h"
#include "packages/tpc/MeleeCombatInput.h"
#include "packages/tpc/MeleeManager.h"

class vFreeFlyingMelee : public vFreeFlyingBasic {
public:
    Ref<ParticleSystem> jetStream;
    Ref<ParticleSystem> jetStream1;
    Ref<tpc::MeleeCombatInput> meleeCombatInput;
    Ref<tpc::MeleeManager> meleeManager;
    Ref<tpc::DrawHideMeleeWeapons> drawHideWeapons;

    void Sprint(bool hasSprintInput) override;
    bool StartSprintImmediately() override;
    // Puts the weapons back as the last hide found them (also when no sprint ran).
    void FinishSprint() override;
    // A hand weapon of the melee manager is set and active in the scene.
    bool HasWeapon() override;

protected:
    Routine StartAbility() override;

private:
    void HideWeapons();
};
