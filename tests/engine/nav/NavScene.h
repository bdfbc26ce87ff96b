// Scene pieces for the navigation tests: a static box collider the nav mesh bakes around.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"

inline GameObject* Box(const Vector3& at, const Vector3& size) {
    GameObject* g = GameObject::Create("box");
    g->transform()->position(at);
    g->AddComponent<BoxCollider>()->size(size);
    return g;
}
