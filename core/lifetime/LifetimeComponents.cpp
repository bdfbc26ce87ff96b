/*
 * Ends, spins or moves objects from engine callbacks, except for the pooled effect, whose Init
 * schedules its own Despawn by name.
 */
#include "core/lifetime/LifetimeComponents.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "packages/pool/NamedPool.h"

namespace {

Routine DestroyAfter(GameObject* object, float seconds) {
    co_await WaitForSeconds(seconds);
    Object::Destroy(object);
}

}  // namespace

void SimpleRotate::FixedUpdate() {
    Transform* t = transform();
    // Scaling by the step time keeps the speed independent of the step length: a 0.02 s step adds
    // 2 degrees.
    t->eulerAngles(t->eulerAngles() + Vector3(0.0f, 0.0f, 100.0f * Time::deltaTime()));
}

void AutoDespawn::Init() {
    CancelInvoke("Despawn");
    if (auto* particles = GetComponent<ParticleSystem>())
        particles->Play();
    else
        Debug::LogWarning("[AutoDespawn] {} has no particle system to play", name());
    // Scheduled even when there is no particle system, so the object still goes back. The text has
    // to match the name registered in DefineClass and the one given to CancelInvoke.
    Invoke("Despawn", timeDestroy);
}

void AutoDespawn::Despawn() {
    NamedPool* pool = ObjectPools::Get(kPoolName);
    if (!pool) {
        Debug::LogError("[AutoDespawn] no pool \"{}\" to return {} to", kPoolName, name());
        return;
    }
    pool->Despawn(transform());
}

void AutoDestroy::Start() {
    StartRoutine(DestroyAfter(gameObject(), timeDestroy));
}

void SelfDestruct::Start() {
    if (selfdestruct_in != 0.0f) Object::Destroy(gameObject(), selfdestruct_in);
}

void vUseRootMotion::OnStateMove(Animator* animator, const AnimatorStateInfo&, int) {
    if (animator) animator->ApplyBuiltinRootMotion();
}
