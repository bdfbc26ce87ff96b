// MissileScript: the standard homing missile (the iron hero's pooled "IronMissile"): its start
// settings, its physics step (fuse, life time, targeting, 3D pursuit, acceleration) and its
// impact, which leaves the pooled effect "YellowRocketImpact" and goes back to the pool
// "Citizen" when the pool handed it out (an instantiated missile is destroyed). Depends on
// BaseMissile, packages/pool and core's AutoDespawn.
#pragma once

#include "world/missiles/BaseMissile.h"

class MissileScript : public BaseMissile {
public:
    static void DefineClass(ClassDefinition<MissileScript>& c);

    static constexpr const char* kPoolName = "Citizen";
    static constexpr const char* kImpactEffect = "YellowRocketImpact";

    // Impact effect, then Reset and back to the pool; a missile the pool did not hand out is
    // destroyed instead.
    void MissileContact() override;

protected:
    // Gravity as set, the collider a trigger when trigger contacts count, the wobble and the
    // start speed. Runs once per object: a reused pooled missile keeps its speed.
    void Start() override;
    // Fuse, life time, then (unless either ended the flight) the targeting of typeOfTarget,
    // the 3D pursuit and the acceleration.
    void FixedUpdate() override;
    // The targeting step of typeOfTarget.
    void SelectTarget();
};
