#include "packages/traffic/TrafficSystem.h"

#include "engine/runtime/Transform.h"

void TrafficSystem::SetTarget(Transform* value) {
    target = value;
    if (value) center_ = value->position();
}

bool TrafficSystem::InRange(const Vector3& position) const {
    return Vector3::Distance(center_, position) <= radius;
}

void TrafficSystem::LateUpdate() {
    if (Transform* t = target.get()) center_ = t->position();
}
