/*
 * Computes world poses from local ones and edits the object hierarchy. Only local values are
 * stored: reads recurse up through parent(), and world setters convert into the parent's space
 * before they write. The parent and child links belong to the GameObjects, so SetParent and
 * SetSiblingIndex move the owning pointers between or within their lists. Position writes pass
 * through the localPosition setter, which keeps the watcher informed.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>

#include "engine/runtime/detail/World.h"

using engine::detail::World;

namespace {
// A zero scale has no inverse; the axis becomes 0 instead of infinity or NaN.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
Vector3 DivScale(const Vector3& v, const Vector3& s) {
    return {SafeDiv(v.x, s.x), SafeDiv(v.y, s.y), SafeDiv(v.z, s.z)};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const Vector3& value) {
    Transform* p = parent();
    // Uses the setter rather than the field so that the watcher hears of the write.
    localPosition(p ? p->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(const Quaternion& value) {
    Transform* p = parent();
    // World rotation is parent * local, so local is the parent's inverse * world. Normalizing
    // keeps rounding errors from building up over repeated writes.
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * value : value).normalized();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::right(const Vector3& value) {
    rotation(Quaternion::FromToRotation(Vector3::right, value));
}

void Transform::up(const Vector3& value) {
    rotation(Quaternion::FromToRotation(Vector3::up, value));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale first, then rotation, then offset. With local position (1,0,0), scale 2 and no
    // rotation, the point (3,0,0) becomes (7,0,0) in the parent's space.
    Vector3 v = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    Transform* p = parent();
    return p ? p->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Transform* p = parent();
    // Undoes the steps of TransformPoint in reverse, outermost ancestor first: (7,0,0) minus
    // (1,0,0), divided by 2, gives (3,0,0) again. An axis scaled by 0 gives 0.
    Vector3 q = p ? p->InverseTransformPoint(point) : point;
    return DivScale(Quaternion::Inverse(localRotation_) * (q - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    // Only rotation is undone, so the length is kept, unlike InverseTransformVector, which also
    // divides by the scales.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // Like TransformPoint without the offset: positions along the chain have no effect on a
    // vector.
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, vector);
    Transform* p = parent();
    return p ? p->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Transform* p = parent();
    Vector3 q = p ? p->InverseTransformVector(vector) : vector;
    return DivScale(Quaternion::Inverse(localRotation_) * q, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        position(position() + translation);
    } else {
        position(position() + TransformDirection(translation));
    }
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    position(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion e = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes.
        localRotation(localRotation_ * e);
    } else {
        Quaternion r = rotation();
        // The product reduces to e * r, a turn about the world axes applied after the present
        // rotation.
        rotation(r * (Quaternion::Inverse(r) * e * r));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    rotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the pivot is turned, then the object itself by the same amount. Half a turn
    // about the up axis through the origin takes (2,0,0) to (-2,0,0).
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forwardDir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it is.
    if (forwardDir.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(forwardDir, worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    GameObject* g = gameObject();
    GameObject* newParent = p ? p->gameObject() : nullptr;
    if (newParent == g->parentObject()) return;
    // IsChildOf counts the object itself, so parenting to itself is refused as well.
    if (newParent && p->IsChildOf(this)) {
        Debug::LogError("Cannot make '{}' a child of '{}': it is inside its own hierarchy.",
                        g->name(), newParent->name());
        return;
    }
    World& w = World::Get();
    // The world pose and active state depend on the parent chain, so they must be read before
    // Detach cuts it.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    const bool wasActive = g->activeInHierarchy();
    GameObject* root = g;
    while (root->parentObject()) root = root->parentObject();
    // Only roots carry a scene pointer; an object that becomes a root again goes to the scene of
    // its former root.
    engine::detail::SceneData* scene = root->scene_;
    std::unique_ptr<GameObject> owned = w.Detach(*g);
    if (!owned) return;
    if (newParent) {
        owned->parent_ = newParent;
        owned->scene_ = nullptr;
        newParent->children_.push_back(std::move(owned));
    } else {
        w.MoveToScene(std::move(owned), scene ? *scene : *w.active);
    }
    if (watcher_) watcher_->ParentChanged();
    if (worldPositionStays) {
        position(wp);
        rotation(wr);
        Transform* np = parent();
        // World scale divided by the new parent's: 6 under a parent of 2 gives a local 3. Under a
        // parent scale of 0 the local scale becomes 0.
        localScale_ = np ? DivScale(ws, np->lossyScale()) : ws;
    }
    const bool isActive = g->activeInHierarchy();
    // Runs last, so the callbacks see the finished hierarchy and pose.
    if (wasActive != isActive && !g->dying_) w.ActivationChanged(*g, isActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& c = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view name) const {
    const Transform* t = this;
    while (!name.empty()) {
        auto slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        // Skips empty parts, so "a//b" and "/a/b" both mean "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : t->gameObject()->children()) {
            // The first child with the name wins and there is no going back: if two children are
            // called "a", "a/b" searches only the first.
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    // Still at the start means the path had no usable part, as with "" or "/".
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == p) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    if (GameObject* par = g->parentObject()) {
        const auto& c = par->children();
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i].get() == g) return static_cast<int>(i);
    } else if (g->scene_) {
        const auto& r = g->scene_->roots;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].get() == g) return static_cast<int>(i);
    }
    // Also the answer for an object found in no list.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    std::vector<std::unique_ptr<GameObject>>* list =
        g->parent_ ? &g->parent_->children_ : (g->scene_ ? &g->scene_->roots : nullptr);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    // The index counts positions after the removal, so it is the final place: moving A from 0 to 2
    // in A B C D gives B C A D.
    list->insert(list->begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
