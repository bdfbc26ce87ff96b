// The physics module of the engine: owns the world of the running engine, keeps the enabled
// colliders and bodies, syncs their transforms before each fixed step and the bodies' poses
// back after it, sends the contact and trigger callbacks, and lets the animator's root motion
// move dynamic bodies. Created on first use after the engine boots. Depends on EngineModule,
// PhysicsWorld, the physics components and the animator's root-motion hook.
#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineModule.h"

class Collider;
class Rigidbody;
class Transform;
enum class TriggerHits;
struct RaycastHit;

namespace engine::detail {

class PhysicsSystem final : public EngineModule {
public:
    // The system of the running engine, created (and registered with it) on first use.
    static PhysicsSystem& Get();
    // The system when one exists and its engine still runs; none otherwise.
    static PhysicsSystem* Existing();

    PhysicsWorld& world() { return world_; }
    bool queriesHitTriggers = true;
    QueryFilter Filter(int layerMask, TriggerHits q) const;
    // The public hit for a world hit.
    RaycastHit ToHit(const ShapeHit& hit) const;

    void Add(Collider* collider);
    // Sends the exits of the pairs it was in.
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    // Takes a component out that is freed without having been disabled (no callbacks).
    void Forget(Collider* collider);
    void Forget(Rigidbody* body);
    // The nearest enabled rigid body on the object or its parents.
    static Rigidbody* BodyFor(const Transform* transform);
    // Settles which body the collider belongs to and syncs its shape, layer and pose.
    void Sync(Collider* collider);
    void SyncTransforms();
    // Moves the body to its transform when the transform changed since the last sync.
    void SyncBody(Rigidbody* body);
    // Sends the queued contact and trigger callbacks (unless already sending them).
    void Dispatch();

    void FixedStep(float fixedDt) override;
    void OnShutdown() override;
    int Order() const override { return -100; }

    // Scratch buffers of the queries.
    std::vector<ShapeHit> hits;
    std::vector<PhysicsShape*> shapes;

private:
    // Takes a collider or body out of its registry.
    template <class T>
    static void Unlist(std::vector<T*>& list, T* item);
    void WriteBack();
    void Deliver(const ContactEvent& e);
    // Rebinds the colliders of the body's subtree after it came or went.
    void Reattach(Rigidbody* body);

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ContactEvent> batch_;
    bool dispatching_ = false;
    bool registered_ = false;
    bool shutDown_ = false;
};

}  // namespace engine::detail
