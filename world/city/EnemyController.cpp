/*
 * Lists a character with the hub while its object exists and settles who removes the body after
 * death. OnDead notes whether the pool had the object out and arms a delayed DestroyEnemy;
 * OnDisable withdraws that call once the object is back in the pool, and DestroyEnemy asks the
 * pool once more before it destroys anything.
 */
#include "world/city/EnemyController.h"

#include "core/lifetime/LifetimeComponents.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/math/Quaternion.h"
#include "packages/pool/NamedPool.h"
#include "packages/sound3d/SoundManager3D.h"
#include "world/GameManager.h"

void EnemyController::DefineClass(ClassDefinition<EnemyController>& c) {
    c.Method("OnDead", &EnemyController::OnDead)
        .Method("DestroyEnemy", &EnemyController::DestroyEnemy)
        .Method("OnHitGround", &EnemyController::OnHitGround)
        .Method("ActiveTrail", &EnemyController::ActiveTrail)
        .Method("DeactiveTrail", &EnemyController::DeactiveTrail);
}

void EnemyController::Start() {
    if (GameManager* hub = GameManager::Instance) hub->AddEnemies(gameObject());
}

void EnemyController::OnDestroy() {
    if (GameManager* hub = GameManager::Instance) hub->RemoveEnemies(gameObject());
}

bool EnemyController::IsPooled() const {
    const NamedPool* pool = ObjectPools::Get(kPoolName);
    return pool && pool->IsSpawned(transform());
}

void EnemyController::OnDead(GameObject* sender) {
    // Noted at death, because by the time OnDisable runs the pool may already have taken the
    // object back.
    diedPooled_ = IsPooled();
    Invoke("DestroyEnemy", timeDestroy);
}

void EnemyController::OnDisable() {
    // Back in the pool: a removal still pending from that death would hit a waiting copy.
    if (diedPooled_ && !IsPooled()) {
        // A citizen goes back 5 s after death. With timeDestroy 12 the call would still be 7 s
        // away, and DestroyEnemy would then find the copy not spawned and destroy it. A mere
        // disable while the object is still out keeps the call armed.
        CancelInvoke("DestroyEnemy");
        diedPooled_ = false;
    }
}

void EnemyController::DestroyEnemy() {
    if (IsPooled()) return;
    Object::Destroy(gameObject());
}

void EnemyController::OnHitGround() {
    if (NamedPool* pool = ObjectPools::Get(kPoolName)) {
        if (Transform* hit = pool->Spawn(kHitEffect, transform()->position(), Quaternion::identity))
            if (auto* despawn = hit->gameObject()->GetComponent<AutoDespawn>()) despawn->Init();
    }
    SoundManager3D::Play(kHitSound, transform(), 1.0f);
}

void EnemyController::ActiveTrail() {
    if (!trailRenderer) return;
    trailRenderer->gameObject()->SetActive(true);
    // Drops the points of the previous swing, so no streak is drawn from there to the weapon's
    // present place.
    trailRenderer->Clear();
}

void EnemyController::DeactiveTrail() {
    if (!trailRenderer) return;
    trailRenderer->Clear();
    trailRenderer->gameObject()->SetActive(false);
}
