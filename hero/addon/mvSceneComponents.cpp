/*
 * Detaches an object from its parent on request, and gathers child particle systems at enable time
 * so their looping can be switched together.
 */
#include "hero/addon/mvSceneComponents.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace com::torvane::games {

void mvRemoveParent::RemoveParent() {
    transform()->SetParent(nullptr, true);
    OnRemoved.Invoke();
}

void mvResetParticleLoop::OnEnable() {
    const std::vector<ParticleSystem*> found = GetComponentsInChildren<ParticleSystem>(true);
    particleSystems.assign(found.begin(), found.end());
    if (!found.empty()) particleCount = static_cast<int>(found.size());
}

void mvResetParticleLoop::ResetParticleLoop(bool loop) {
    // OnEnable keeps the old count when it finds no systems, so the count can exceed the list and
    // is capped here.
    const int count = std::min(particleCount, static_cast<int>(particleSystems.size()));
    for (int i = 0; i < count; ++i)
        if (particleSystems[i]) particleSystems[i]->loop(loop);
}

}  // namespace com::torvane::games
