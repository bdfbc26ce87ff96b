// Transform: position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy (parent, children in stable order). World values are composed from the parent
// chain on demand. Depends on Component and engine/math (Vector3, Quaternion).
#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

enum class Space { World = 0, Self = 1 };

namespace engine::detail {
// Told when a Transform's local position is written or its parent changes: the UI's rectangle
// of the object keeps its cached layout in step through it. At most one per Transform.
class TransformWatcher {
public:
    virtual void LocalPositionWritten() = 0;
    virtual void ParentChanged() = 0;

protected:
    ~TransformWatcher() = default;
};
}  // namespace engine::detail

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(const Vector3& value) {
        localPosition_ = value;
        if (watcher_) watcher_->LocalPositionWritten();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& value) { localRotation_ = value.normalized(); }
    Vector3 localScale() const { return localScale_; }
    void localScale(const Vector3& value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(const Vector3& value) { localRotation(Quaternion::Euler(value)); }

    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& value) { rotation(Quaternion::Euler(value)); }
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    // World directions of the local axes; the setters turn the object so the axis points there.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void forward(const Vector3& value) { rotation(Quaternion::LookRotation(value)); }
    Vector3 right() const { return rotation() * Vector3::right; }
    void right(const Vector3& value);
    Vector3 up() const { return rotation() * Vector3::up; }
    void up(const Vector3& value);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns the forward axis towards the target; the up axis towards worldUp as far as it can.
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    Transform* parent() const;
    // Same as SetParent(p, true).
    void parent(Transform* p) { SetParent(p, true); }
    // Moves this object under `p` (none: to the roots of its scene) as the last child. With
    // worldPositionStays the world pose is kept, else the local values are. A parent inside
    // this object's own subtree is refused with an error line.
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    // None when out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* p) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
        position(p);
        rotation(r);
    }

    // Internal: the watcher of this Transform (the object's rectangle), none by default.
    engine::detail::TransformWatcher* watcher() const { return watcher_; }
    void watcher(engine::detail::TransformWatcher* value) { watcher_ = value; }

private:
    friend class GameObject;
    friend class engine::detail::World;
    Transform() = default;
    engine::detail::TransformWatcher* watcher_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
};
