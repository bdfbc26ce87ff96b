// Small builders shared by the physics tests: objects with one collider (and maybe a body) at a
// place, on a layer; and vector comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Expectations rather than assertions, so a mismatch on x still lets y and z report.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

inline GameObject* At(const std::string& name, const Vector3& position, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    // Placed before the caller adds a collider: queries see a later move only after a sync or a
    // step.
    g->transform()->position(position);
    g->layer(layer);
    return g;
}

// The size is the full edge length, not the half extents that BoxCast takes.
inline BoxCollider* AddBox(GameObject* g, const Vector3& size, bool trigger = false) {
    auto* box = g->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
}

inline SphereCollider* AddSphere(GameObject* g, float radius, bool trigger = false) {
    auto* sphere = g->AddComponent<SphereCollider>();
    sphere->radius(radius);
    sphere->isTrigger(trigger);
    return sphere;
}

// Both flags are set on the new body; by default it is dynamic and falls.
inline Rigidbody* AddBody(GameObject* g, bool kinematic = false, bool gravity = true) {
    auto* rb = g->AddComponent<Rigidbody>();
    rb->isKinematic(kinematic);
    rb->useGravity(gravity);
    return rb;
}
