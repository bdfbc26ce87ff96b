// RectTransform: the rectangle of a UI object, laid out in its parent's rectangle by anchors,
// pivot, size delta and anchored position. It sits beside the object's Transform and keeps
// the Transform's local position in step with the anchored position (moving the Transform
// directly moves the anchored position too). Depends on the object model and math.
#pragma once

#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // A new object carrying a RectTransform, under `parent` (keeping its local values), or a
    // root object when parent is none.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's RectTransform, added when it has none.
    static RectTransform* Ensure(GameObject* object);

    Vector2 anchorMin() const;
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const;
    void anchorMax(Vector2 value);
    Vector2 pivot() const;
    void pivot(Vector2 value);
    Vector2 sizeDelta() const;
    void sizeDelta(Vector2 value);
    // The pivot's position relative to the anchors' reference point.
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void anchoredPosition3D(const Vector3& value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // Makes the size along `axis` equal to `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The Transform's values, for convenience.
    Vector3 localPosition() const;
    void localPosition(const Vector3& value);
    Quaternion localRotation() const;
    void localRotation(const Quaternion& value);
    Vector3 localEulerAngles() const;
    void localEulerAngles(const Vector3& value);
    Vector3 localScale() const;
    void localScale(const Vector3& value);
    Vector3 position() const;
    void position(const Vector3& value);

    // Internal: brings the Transform and this rectangle in step (after a parent's rectangle
    // changed or the Transform moved), for this object and its UI descendants.
    void SyncHierarchy() const;

private:
    // Reads changes made to the Transform directly and writes the layout's local position.
    void Sync() const;
    // Syncs the parents first, for world-space queries.
    void SyncFromRoot() const;
    void Push() const;
    void SyncChildren() const;
    // The parent's rectangle in the parent's local space; empty at the origin for none.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // The Transform's local position as Sync last left it: a different value means the
    // Transform was moved directly (or reparented keeping its world pose).
    mutable bool synced_ = false;
    mutable Vector2 lastLocal_;
};
