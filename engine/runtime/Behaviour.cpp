/*
 * Keeps the enabled flag and reports only real changes to the world, after storing them.
 */
#include "engine/runtime/Behaviour.h"

#include "engine/runtime/detail/World.h"

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    engine::detail::World::Get().SetEnabled(*this, value);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}
