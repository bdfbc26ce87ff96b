/*
 * Builds the gameplay scene's effects in two steps: RegisterEffectTemplates stores a builder under
 * each effect's name, and BuildCitizenPool loads the citizen effects by those names and lists them
 * in one pool. Registration therefore has to run before the pool is built. The damage number is
 * registered too, but stays out of the pool.
 */
#include "content/effects/Effects.h"

#include "engine/ui/Text.h"
#include "packages/damagenumbers/DamageNumber.h"

#include "core/lifetime/LifetimeComponents.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "packages/pool/NamedPool.h"

namespace content::effects {
namespace {

// A one-shot burst that has died out before AutoDespawn returns the effect (2 s by default).
GameObject* BuildEffect(const char* item) {
    GameObject* root = GameObject::Create(item);
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main().playOnAwake = false;
    particles->main().loop = false;
    particles->main().duration = 1.0f;
    // A particle emitted at the very end of the burst lives until 1.0 + 0.8 = 1.8 s, so the effect
    // is empty before it is returned.
    particles->main().startLifetime = 0.8f;
    root->AddComponent<AutoDespawn>();
    return root;
}

}  // namespace

void RegisterEffectTemplates() {
    // The builder copies the pointer to a string literal, so it stays valid after the loop.
    for (const char* item : kCitizenItems)
        Resources::RegisterTemplate(item, [item] { return BuildEffect(item); });
    Resources::RegisterTemplate(kDamageNumber, [] {
        GameObject* root = GameObject::Create("DamageNumber");
        root->AddComponent<DamageNumber>();
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(root->transform(), false);
        label->AddComponent<Text>();
        return root;
    });
}

GameObject* BuildCitizenPool() {
    // Inactive while the items are set, so the pool registers them when it wakes.
    GameObject* object = GameObject::Create(kCitizenPool);
    object->SetActive(false);
    auto* pool = object->AddComponent<NamedPool>();
    pool->poolName = kCitizenPool;
    for (const char* item : kCitizenItems)
        pool->items.push_back({item, Resources::LoadTemplate(item), 0});
    object->SetActive(true);
    return object;
}

}  // namespace content::effects
