// The pooled effects of the gameplay scene: one object template per effect (a particle system
// that plays once, started by its AutoDespawn) and the pool "Citizen" that holds them.
// Depends on the engine runtime, engine/fx, core/lifetime and the object-pooling package.
#pragma once

#include <array>

class GameObject;

namespace content::effects {

// The pool's name and its items; each item's template is registered under the item's name.
constexpr const char* kCitizenPool = "Citizen";
constexpr std::array<const char*, 4> kCitizenItems = {"YellowBuff", "FloorHit0", "Skill2Effect",
                                                      "YellowRocketImpact"};

// The floating damage number of every hit (a DamageNumber with its label "Label").
constexpr const char* kDamageNumber = "Effects/DamageNumber";
// The hit effect of characters with a hit-damage effect.
constexpr const char* kHitEffect = "FloorHit0";

// Registers the effect templates.
void RegisterEffectTemplates();

// The object "Citizen" with the pool "Citizen" of every effect item, in the active scene.
GameObject* BuildCitizenPool();

}  // namespace content::effects
