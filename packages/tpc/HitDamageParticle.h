// HitDamageParticle: the hit effect of a character: when its health controller receives damage,
// an effect object is spawned at the hit point, turned toward the sender. Depends on
// HealthController and the object templates of engine/runtime.
#pragma once

#include "engine/runtime/Resources.h"
#include "packages/tpc/HealthController.h"

namespace tpc {

class HitDamageParticle : public TpcBehaviour {
public:
    // The effect template (a registered resource); none spawns nothing.
    Ref<ObjectTemplate> defaultHitEffect;
    // Seconds the spawned effect lives; 0 keeps it.
    float effectLifetime = 2.0f;

    void Start() override;
    // Spawns the effect for one damage record (none without a template), then the
    // extension's damage hook.
    virtual void OnReceiveDamage(Damage damage);

private:
    void SpawnEffect(const Damage& damage);
    Ref<HealthController> health_;
};

}  // namespace tpc
