// Rigidbody: puts its object (and the colliders on it and its children that have no nearer
// body) under the simulation. A dynamic body moves by gravity, forces and contacts and writes
// its pose to the transform after each fixed step; a kinematic body follows its transform (and
// whatever moves it) and pushes dynamic bodies out of its way. Depends on Component and the
// physics core.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Component.h"

namespace engine::detail {
class PhysicsSystem;
}

// How a force's vector changes the motion: Force (mass and step apply), Acceleration (step
// applies), Impulse (mass applies), VelocityChange (neither).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    // World velocity; ignored for kinematic bodies.
    Vector3 velocity() const;
    void velocity(const Vector3& value);
    // Radians per second around each world axis.
    Vector3 angularVelocity() const;
    void angularVelocity(const Vector3& value);
    bool useGravity() const { return settings_.useGravity; }
    void useGravity(bool value);
    bool isKinematic() const { return settings_.kinematic; }
    void isKinematic(bool value);
    float mass() const { return settings_.mass; }
    // At least 1e-7.
    void mass(float value);
    // Slows the motion by 1 / (1 + drag × step) each step.
    float drag() const { return settings_.drag; }
    void drag(float value);
    float angularDrag() const { return settings_.angularDrag; }
    void angularDrag(float value);
    RigidbodyConstraints constraints() const {
        return static_cast<RigidbodyConstraints>(settings_.constraints);
    }
    void constraints(RigidbodyConstraints value);
    bool freezeRotation() const;
    void freezeRotation(bool value);

    // Pose of the body (of its object). Setting it places body and transform there at once.
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    // Moves the body there: a kinematic body travels there during the next step (pushing what
    // is in the way), a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces act during the next fixed step; nothing happens to kinematic or inactive bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3{x, y, z}, mode);
    }
    // A force given in the body's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force acting at a world point (it also turns the body).
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition through the centre of mass, falling off linearly to
    // nothing at explosionRadius (a radius of 0 pushes with full force at any distance). The
    // upwards modifier moves the apparent centre of the explosion that far down, so the push
    // also lifts.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    Vector3 worldCenterOfMass() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class engine::detail::PhysicsSystem;
    void ApplySettings();
    void PushPoseToBody(bool teleport);

    engine::detail::PhysicsBody* body_ = nullptr;
    engine::detail::BodySettings settings_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    engine::detail::Pose syncedPose_;  // transform pose the body was last synced with
    int registryIndex_ = -1;
};
