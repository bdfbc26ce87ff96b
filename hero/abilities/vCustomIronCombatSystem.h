// vCustomIronCombatSystem: the iron hero's input and combat: the shared lock-on and attack
// choice, the missile salvo (SHOOT plays "iron_shoot", whose event OnIronShoot fires five
// pooled "IronMissile" from the left hand 0.15 s apart) and the laser along the camera's view
// that burns 10 s once switched on (LASER). Its skill steps stay the package's empty ones.
// Depends on HeroCombatInput, hero/input, packages/pool and the hub's camera.
#pragma once

#include "hero/abilities/HeroCombatInput.h"

class LineRenderer;

class vCustomIronCombatSystem : public HeroCombatInput {
public:
    static void DefineClass(ClassDefinition<vCustomIronCombatSystem>& c);

    static constexpr const char* kPoolName = "Citizen";
    static constexpr const char* kMissileItem = "IronMissile";
    static constexpr int kSalvoSize = 5;
    static constexpr float kSalvoSpacing = 0.15f;  // scaled seconds between missiles
    static constexpr float kLaserRange = 100.0f;
    static constexpr float kLaserTime = 10.0f;
    static constexpr const char* kShootState = "iron_shoot";

    Ref<Transform> tmpTarget;  // kept, unused
    Ref<GameObject> laserStart;
    Ref<GameObject> laserEnd;
    Ref<LineRenderer> laser;
    int laserMask = -1;
    Vector3 saveForward;  // kept, unused

    // Animation event of "iron_shoot": starts a salvo (each call its own).
    void OnIronShoot();

    bool laserOn() const { return isLaser; }
    float laserTime() const { return laserCount; }

protected:
    void Update() override;

private:
    Routine Salvo();
    void LaserStep();
    void SetLaserShown(bool shown);

    bool isLaser = false;
    float laserCount = 0.0f;
};
