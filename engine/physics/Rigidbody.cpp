/*
 * Connects a rigid body component to its simulated body, reached through body_ and the physics
 * system's world. Setting changes are stored in settings_ first and then pushed as a whole, so
 * they are kept while there is no body. Pose reads, and forces that depend on the pose, first
 * bring the body up to date with the transform; pose writes go to the transform first and then to
 * the body. With no body or no system, getters fall back to stored values or the transform, and
 * forces do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

using engine::detail::ForceKind;
using engine::detail::PhysicsSystem;
using engine::detail::PhysicsWorld;

namespace {
PhysicsWorld* WorldOf(const engine::detail::PhysicsBody* body) {
    if (!body) return nullptr;
    auto* s = PhysicsSystem::Existing();
    return s ? &s->world() : nullptr;
}
// The world, after bringing the body up to date with moves of its transform.
PhysicsWorld* SyncedWorld(const Rigidbody* r, engine::detail::PhysicsBody* body) {
    if (!body) return nullptr;
    auto* s = PhysicsSystem::Existing();
    if (!s) return nullptr;
    // Syncing may change the component, so the const getters that come through here need the cast.
    s->SyncBody(const_cast<Rigidbody*>(r));
    return &s->world();
}
ForceKind Kind(ForceMode mode) {
    // Relies on both enums giving equal numbers to equal names, such as 5 for Acceleration; change
    // them together.
    return static_cast<ForceKind>(static_cast<int>(mode));
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (body_) {
        if (auto* s = PhysicsSystem::Existing()) s->Forget(this);
    }
}

void Rigidbody::ApplySettings() {
    if (auto* w = WorldOf(body_)) w->SetBodySettings(body_, settings_);
}

Vector3 Rigidbody::velocity() const {
    auto* w = WorldOf(body_);
    return w ? w->BodyVelocity(body_) : velocity_;
}

void Rigidbody::velocity(const Vector3& value) {
    // This copy answers reads while there is no body; otherwise the getter asks the world.
    velocity_ = value;
    if (auto* w = WorldOf(body_)) w->SetBodyVelocity(body_, value);
}

Vector3 Rigidbody::angularVelocity() const {
    auto* w = WorldOf(body_);
    return w ? w->BodyAngularVelocity(body_) : angularVelocity_;
}

void Rigidbody::angularVelocity(const Vector3& value) {
    angularVelocity_ = value;
    if (auto* w = WorldOf(body_)) w->SetBodyAngularVelocity(body_, value);
}

void Rigidbody::useGravity(bool value) {
    settings_.useGravity = value;
    ApplySettings();
}

void Rigidbody::isKinematic(bool value) {
    if (settings_.kinematic == value) return;
    settings_.kinematic = value;
    // Clears only the stored copies; the body learns of the switch through ApplySettings.
    if (value) velocity_ = angularVelocity_ = Vector3{};
    ApplySettings();
}

void Rigidbody::mass(float value) {
    // 0 or -5 becomes 1e-7, NaN or infinity becomes 1. Bullet takes a mass of zero for an
    // immovable body.
    settings_.mass = std::isfinite(value) ? std::max(value, 1e-7f) : 1.0f;
    ApplySettings();
}

void Rigidbody::drag(float value) {
    // The argument order matters: a NaN compares false, so std::max returns the 0 given first.
    settings_.drag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::angularDrag(float value) {
    settings_.angularDrag = std::max(0.0f, value);
    ApplySettings();
}

void Rigidbody::constraints(RigidbodyConstraints value) {
    // Drops bits outside the six freeze flags: 17 is stored as 16.
    settings_.constraints =
        static_cast<int>(value) & static_cast<int>(RigidbodyConstraints::FreezeAll);
    ApplySettings();
}

bool Rigidbody::freezeRotation() const {
    return (constraints() & RigidbodyConstraints::FreezeRotation) ==
           RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::freezeRotation(bool value) {
    // Works on all three rotation bits at once and leaves position bits alone: from 18 (position
    // X, rotation X), true gives 114 and false gives 2.
    constraints(value ? constraints() | RigidbodyConstraints::FreezeRotation
                      : constraints() & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::position() const {
    auto* w = SyncedWorld(this, body_);
    return w ? w->BodyPose(body_).position : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    auto* w = SyncedWorld(this, body_);
    return w ? w->BodyPose(body_).rotation : transform()->rotation();
}

void Rigidbody::position(const Vector3& value) {
    transform()->position(value);
    PushPoseToBody(true);
}

void Rigidbody::rotation(const Quaternion& value) {
    transform()->rotation(value);
    PushPoseToBody(true);
}

void Rigidbody::MovePosition(const Vector3& value) {
    transform()->position(value);
    PushPoseToBody(false);
}

void Rigidbody::MoveRotation(const Quaternion& value) {
    transform()->rotation(value);
    PushPoseToBody(false);
}

// The transform's pose to the body: placed at once (teleport) or moved there in the next step.
void Rigidbody::PushPoseToBody(bool teleport) {
    if (auto* w = WorldOf(body_)) {
        Transform* t = transform();
        // Both parts are read back from the transform, so callers must write it before calling.
        syncedPose_ = {t->position(), t->rotation()};
        w->SetBodyPose(body_, syncedPose_, teleport);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (auto* w = WorldOf(body_)) w->AddForce(body_, force, Kind(mode));
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // rotation() syncs first, so the local axes include any recent move of the transform.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (auto* w = SyncedWorld(this, body_))
        w->AddForceAtPosition(body_, force, position, Kind(mode));
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (auto* w = WorldOf(body_)) w->AddTorque(body_, torque, Kind(mode));
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!body_) return;
    Vector3 com = worldCenterOfMass();
    float distance = Vector3::Distance(com, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With force 100 and radius 10, a distance of 4 leaves 0.6, a push of 60. Distance is measured
    // from the real explosion point; the lowered one only tilts the direction.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 from = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 direction = (com - from).normalized();
    // No direction exists when the centre of mass lies exactly on the lowered point.
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up;
    AddForce(direction * (explosionForce * falloff), mode);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    auto* w = SyncedWorld(this, body_);
    return w ? w->BodyCenterOfMass(body_) : transform()->position();
}

void Rigidbody::Sleep() {
    if (auto* w = WorldOf(body_)) w->SleepBody(body_);
}

void Rigidbody::WakeUp() {
    if (auto* w = WorldOf(body_)) w->WakeBody(body_);
}

bool Rigidbody::IsSleeping() const {
    auto* w = WorldOf(body_);
    // Without a simulated body this reports awake.
    return w && w->IsBodySleeping(body_);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Rigidbody::OnDisable() {
    if (auto* s = PhysicsSystem::Existing()) s->Remove(this);
}

void Rigidbody::OnDestroy() {
    if (auto* s = PhysicsSystem::Existing()) s->Remove(this);
}
