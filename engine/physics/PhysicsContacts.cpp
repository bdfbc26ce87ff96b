// Pairs and contacts of the physics world: the layer collision matrix, which pairs of Bullet
// objects are tested at all, and the enter, stay and exit events of touching shapes.
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::detail {

namespace {

// What the pair filter needs of one side of a pair: a shape, or a body with its solids.
struct PairInfo {
    PhysicsBody* body = nullptr;
    bool dynamic = false;
    bool trigger = false;
    int layerBits = 0;
    int collideMask = 0;
};

PairInfo Info(ObjRec* rec, const unsigned int (&matrix)[32]) {
    PairInfo info;
    if (rec->isBody) {
        auto* b = static_cast<PhysicsBody*>(rec);
        info.body = b;
        info.dynamic = !b->settings.kinematic;
        info.layerBits = b->layerBits;
        info.collideMask = b->collideMask;
    } else {
        auto* s = static_cast<PhysicsShape*>(rec);
        info.body = s->body;
        info.trigger = s->trigger;
        info.layerBits = 1 << (s->layer & 31);
        info.collideMask = static_cast<int>(matrix[s->layer & 31]);
    }
    return info;
}

// Names the pair in an event by its shapes' and bodies' users and ids.
void Name(ContactEvent& e, const PhysicsWorld::Impl::Tracked& t) {
    e.trigger = t.trigger;
    e.a = t.a->user;
    e.b = t.b->user;
    e.idA = t.a->id;
    e.idB = t.b->id;
    e.bodyA = t.a->body ? t.a->body->user : nullptr;
    e.bodyB = t.b->body ? t.b->body->user : nullptr;
}

// The shape a contact point lies on: the object's own shape, or the child of a body's compound.
PhysicsShape* ShapeOf(const btCollisionObject* o, int index) {
    auto* rec = static_cast<ObjRec*>(o->getUserPointer());
    if (!rec) return nullptr;
    if (!rec->isBody) return static_cast<PhysicsShape*>(rec);
    auto* b = static_cast<PhysicsBody*>(rec);
    if (b->solidCount == 0 || o->getCollisionShape() != b->compound.get()) return nullptr;
    if (index < 0 || index >= b->compound->getNumChildShapes()) return nullptr;
    return static_cast<PhysicsShape*>(b->compound->getChildShape(index)->getUserPointer());
}

Vector3 VelocityOf(const PhysicsShape* s) {
    return s->body ? s->body->preStepVelocity : Vector3{};
}

}  // namespace

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                             btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    return impl->PairAllowed(static_cast<ObjRec*>(o0->getUserPointer()),
                             static_cast<ObjRec*>(o1->getUserPointer()));
}

bool PhysicsWorld::Impl::ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<PhysicsShape*>(s0->getUserPointer());
    auto* b = static_cast<PhysicsShape*>(s1->getUserPointer());
    if (!a || !b || a->world != b->world) return true;
    return a->world->LayersCollide(a->layer, b->layer);
}

// Which pairs of Bullet objects are worth testing: at least one side belongs to a rigid
// body; two solids need a dynamic body between them; the layer matrix allows them.
bool PhysicsWorld::Impl::PairAllowed(ObjRec* r0, ObjRec* r1) const {
    if (!r0 || !r1) return false;
    PairInfo a = Info(r0, matrix), b = Info(r1, matrix);
    if (a.body && a.body == b.body) return false;
    if (!a.body && !b.body) return false;
    if (!(a.collideMask & b.layerBits)) return false;
    if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
    return true;
}

void PhysicsWorld::Impl::ExitPairsOf(const PhysicsShape* s) {
    for (auto it = tracked.begin(); it != tracked.end();) {
        if (it->second.a == s || it->second.b == s) {
            ContactEvent e;
            e.phase = ContactPhase::Exit;
            Name(e, it->second);
            events.push_back(std::move(e));
            it = tracked.erase(it);
        } else {
            ++it;
        }
    }
}

void PhysicsWorld::Impl::GatherContacts() {
    current.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        for (int k = 0; k < np; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            PhysicsShape* s0 = ShapeOf(m->getBody0(), p.m_index0);
            PhysicsShape* s1 = ShapeOf(m->getBody1(), p.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            bool swap = s0->id > s1->id;
            PhysicsShape* a = swap ? s1 : s0;
            PhysicsShape* b = swap ? s0 : s1;
            Tracked& t = current[{a->id, b->id}];
            t.a = a;
            t.b = b;
            t.trigger = a->trigger || b->trigger;
            if (t.trigger) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = V(p.m_normalWorldOnB);
            if (swap) normal = -normal;
            Vector3 point = V((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
            t.points.push_back({point, normal, p.getDistance()});
        }
    }
    auto cur = current.begin();
    auto old = tracked.begin();
    while (cur != current.end() || old != tracked.end()) {
        ContactEvent e;
        const Tracked* t = nullptr;
        if (old == tracked.end() || (cur != current.end() && cur->first < old->first)) {
            e.phase = ContactPhase::Enter;
            t = &cur->second;
            ++cur;
        } else if (cur == current.end() || old->first < cur->first) {
            e.phase = ContactPhase::Exit;
            t = &old->second;
            ++old;
        } else {
            e.phase = ContactPhase::Stay;
            t = &cur->second;
            ++cur;
            ++old;
        }
        Name(e, *t);
        if (e.phase != ContactPhase::Exit) e.points = t->points;
        e.relativeVelocity = VelocityOf(t->b) - VelocityOf(t->a);
        events.push_back(std::move(e));
    }
    tracked.swap(current);
}

// --- PhysicsWorld ---------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    bool was = GetIgnoreLayerCollision(layer1, layer2);
    if (was == ignore) return;
    unsigned int& r1 = impl_->matrix[layer1];
    unsigned int& r2 = impl_->matrix[layer2];
    if (ignore) {
        r1 &= ~(1u << layer2);
        r2 &= ~(1u << layer1);
    } else {
        r1 |= 1u << layer2;
        r2 |= 1u << layer1;
    }
    // Pairs are filtered when they form: put every object back so all pairs form again.
    for (auto& b : impl_->bodies) impl_->RebuildBody(b.get());
    for (auto& s : impl_->shapes) {
        if (s->OwnObject()) impl_->InsertOwnObject(s.get());
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !impl_->LayersCollide(layer1, layer2);
}

void PhysicsWorld::TakeEvents(std::vector<ContactEvent>& out) {
    out.clear();
    out.swap(impl_->events);
}

void PhysicsWorld::DropEventsOf(const void* user) {
    std::erase_if(impl_->events, [user](const ContactEvent& e) {
        return e.a == user || e.b == user || e.bodyA == user || e.bodyB == user;
    });
}

}  // namespace engine::detail
