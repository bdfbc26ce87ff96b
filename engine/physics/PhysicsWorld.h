// The simulation and query core behind the physics components: rigid bodies, collider shapes,
// the layer collision matrix, contacts and triggers, and every cast and overlap.
// Depends on the math types; Bullet stays inside the implementation.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

enum class ShapeType { Box, Sphere, Capsule };

// A collider's geometry in world units (the object's scale already applied), centred on the
// shape's pose.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                    // sphere, capsule
    float height = 2.0f;                    // capsule: whole length, caps included
    int direction = 1;                      // capsule axis: 0 X, 1 Y, 2 Z

    static ShapeDesc Box(const Vector3& halfExtents);
    static ShapeDesc Sphere(float radius);
    static ShapeDesc Capsule(float radius, float height, int direction = 1);
};

struct Pose {
    Vector3 position;
    Quaternion rotation;
};
Pose operator*(const Pose& parent, const Pose& local);
Pose Inverse(const Pose& pose);
bool SamePose(const Pose& a, const Pose& b);

class PhysicsShape;  // one collider in the world
class PhysicsBody;   // one rigid body

struct ShapeHit {
    PhysicsShape* shape = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
};

// Bits of the freeze constraints (same values as RigidbodyConstraints).
enum FreezeBits : int {
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
};

struct BodySettings {
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    int constraints = 0;  // FreezeBits
};

// How a force's vector is turned into a change of motion (same order as ForceMode).
enum class ForceKind { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPointInfo {
    Vector3 point;
    Vector3 normal;  // from b towards a
    float separation = 0.0f;
};

// One change of one touching pair of shapes, named by their users and ids (an exit may outlive
// its shape). Pairs are reported in a fixed order (by shape ids), `a` having the lower id.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;  // one of the two is a trigger; no contact points then
    void* a = nullptr;
    void* b = nullptr;
    int idA = 0;
    int idB = 0;
    void* bodyA = nullptr;  // users of the bodies the shapes belonged to then, or none
    void* bodyB = nullptr;
    std::vector<ContactPointInfo> points;
    Vector3 relativeVelocity;  // velocity of b minus velocity of a, taken before the step
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);

    // The layer collision matrix (all pairs collide at first).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Rigid bodies. The pose is the pose of the body's object; the centre of mass follows from
    // the attached solid shapes.
    PhysicsBody* CreateBody(void* user, const Pose& pose, const BodySettings& settings);
    // Shapes still attached become static where they are.
    void DestroyBody(PhysicsBody* body);
    void SetBodySettings(PhysicsBody* body, const BodySettings& settings);
    Pose BodyPose(const PhysicsBody* body) const;
    // A dynamic body is placed there at once; a kinematic one moves there during the next step
    // (so it pushes what lies in its way), unless teleported.
    void SetBodyPose(PhysicsBody* body, const Pose& pose, bool teleport = false);
    Vector3 BodyCenterOfMass(const PhysicsBody* body) const;  // world space
    Vector3 BodyVelocity(const PhysicsBody* body) const;
    void SetBodyVelocity(PhysicsBody* body, const Vector3& v);
    Vector3 BodyAngularVelocity(const PhysicsBody* body) const;  // radians per second
    void SetBodyAngularVelocity(PhysicsBody* body, const Vector3& w);
    void AddForce(PhysicsBody* body, const Vector3& force, ForceKind kind);
    void AddForceAtPosition(PhysicsBody* body, const Vector3& force, const Vector3& position,
                            ForceKind kind);
    void AddTorque(PhysicsBody* body, const Vector3& torque, ForceKind kind);
    void SleepBody(PhysicsBody* body);
    void WakeBody(PhysicsBody* body);
    bool IsBodySleeping(const PhysicsBody* body) const;

    // Shapes. `pose` is the world pose of an unattached shape, or its pose relative to the
    // body's object when attached to a body.
    PhysicsShape* CreateShape(void* user, const ShapeDesc& desc, int layer, bool trigger,
                              PhysicsBody* body, const Pose& pose);
    // Queues the exit events of the pairs it was part of.
    void DestroyShape(PhysicsShape* shape);
    void SetShapePose(PhysicsShape* shape, const Pose& pose);
    void SetShapeGeometry(PhysicsShape* shape, const ShapeDesc& desc);
    void SetShapeLayer(PhysicsShape* shape, int layer);
    void SetShapeTrigger(PhysicsShape* shape, bool trigger);
    void AttachShape(PhysicsShape* shape, PhysicsBody* body, const Pose& pose);
    void* ShapeUser(const PhysicsShape* shape) const;
    PhysicsBody* ShapeBody(const PhysicsShape* shape) const;
    int ShapeId(const PhysicsShape* shape) const;
    int ShapeLayer(const PhysicsShape* shape) const;
    const ShapeDesc& ShapeGeometry(const PhysicsShape* shape) const;
    const Pose& ShapePose(const PhysicsShape* shape) const;
    // World-space box around the shape.
    void ShapeAabb(const PhysicsShape* shape, Vector3& min, Vector3& max) const;

    // Advances the simulation by dt seconds (nothing for dt <= 0) and records the contact and
    // trigger changes it caused.
    void Step(float dt);
    // Moves the queued contact events (of steps and of removed shapes) into `out`.
    void TakeEvents(std::vector<ContactEvent>& out);
    // Forgets queued events that name this shape or body user.
    void DropEventsOf(const void* user);

    // Queries. Rays never hit a shape they start inside. The closest forms of the sweeps skip
    // shapes the swept shape overlaps at its start; the all forms report them at distance 0
    // with a zero point and the normal against the direction. `direction` need not be unit
    // length; maxDistance may be infinite. The all forms append to `out`, ordered by distance
    // (then shape id).
    bool RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                        const QueryFilter& filter, ShapeHit& hit);
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                   const QueryFilter& filter, std::vector<ShapeHit>& out);
    bool SweepClosest(const ShapeDesc& shape, const Pose& start, const Vector3& direction,
                      float maxDistance, const QueryFilter& filter, ShapeHit& hit);
    int SweepAll(const ShapeDesc& shape, const Pose& start, const Vector3& direction,
                 float maxDistance, const QueryFilter& filter, std::vector<ShapeHit>& out);
    // Shapes overlapping (or touching) the given one, ordered by shape id.
    int Overlap(const ShapeDesc& shape, const Pose& pose, const QueryFilter& filter,
                std::vector<PhysicsShape*>& out);
    bool CheckOverlap(const ShapeDesc& shape, const Pose& pose, const QueryFilter& filter);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail
