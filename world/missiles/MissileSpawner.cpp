/*
 * Turns and fires on a repeating named call until the count is used up. With number 3 and a tick
 * of 0.1 s, missiles leave at about 0, 0.1 and 0.2 s, and the spawner goes at 0.3 s.
 */
#include "world/missiles/MissileSpawner.h"

#include "world/missiles/MissileVariants.h"

void MissileSpawner::DefineClass(ClassDefinition<MissileSpawner>& c) {
    c.Method("SpawnMisile", &MissileSpawner::SpawnMisile);
}

void MissileSpawner::Start() {
    InvokeRepeating("SpawnMisile", 0.0f, spawnTicTime);
}

void MissileSpawner::SpawnMisile() {
    Transform* t = transform();
    switch (way) {
        case AxisToRotate::AroundX:
            t->Rotate(Vector3::right, kTurnStep);
            break;
        case AxisToRotate::AroundY:
            t->Rotate(Vector3::up, kTurnStep);
            break;
        case AxisToRotate::AroundZ:
            t->Rotate(Vector3::forward, kTurnStep);
            break;
        case AxisToRotate::noRotate:
            break;
    }
    // Tested before firing, so a count of 0 creates nothing.
    if (number <= 0) {
        CancelInvoke("SpawnMisile");
        Object::Destroy(gameObject());
        return;
    }
    if (launchExplotion) Object::Instantiate(launchExplotion.get(), t->position(), t->rotation());
    if (missile) {
        lastMissile = Object::Instantiate(missile.get(), t->position(), t->rotation());
        // Overwrites the template's own jump count, which is how a chain of ricochets passes its
        // remainder on.
        if (auto* ricochet = lastMissile ? lastMissile->GetComponent<Ricochet>() : nullptr)
            ricochet->numberOfJump = ricochetNumber;
    }
    --number;
}
