// RectTransform: the rectangle of a UI object, laid out in its parent's rectangle by anchors,
// pivot, size delta and anchored position. It sits beside the object's Transform and keeps
// the Transform's local position in step with the anchored position (moving the Transform
// directly moves the anchored position too). The rectangle is computed once per change and
// kept; the canvas update re-lays only rectangles that changed since the last one. Depends on
// the object model and math.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class Canvas;

class RectTransform final : public Component, private engine::detail::TransformWatcher {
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
    // Internal: the canvas update's part. Brings in step the rectangles that changed since
    // the last update (moved Transforms, new parents, new rectangles) below the root canvases
    // `roots`, with the subtree of each root that was not a root at the last update. Costs
    // nothing when nothing changed.
    static void SyncChanged(const std::vector<Canvas*>& roots);

    ~RectTransform() override;

private:
    // What the next canvas update must bring in step.
    enum PendingBits : std::uint8_t { kSyncSelf = 1, kSyncTree = 2 };

    // The object's rectangle that the hierarchy sees: the first one added (none if it has
    // none); it watches the object's Transform.
    static RectTransform* Of(const Transform* t);
    bool Linked() const;
    void AttachedToObject() override;
    void LocalPositionWritten() override;
    void ParentChanged() override;

    // Reads changes made to the Transform directly and writes the layout's local position.
    void Sync() const;
    // Syncs the parents first, for world-space queries.
    void SyncFromRoot() const;
    // The rectangles from the root down to the one of `t`.
    static void SyncDownTo(const Transform* t);
    void Push() const;
    void SyncChildren() const;
    // Writes the Transform's local position without taking it for an outside move.
    void WriteLocal(Vector2 xy, float z) const;
    // The parent's rectangle in the parent's local space; empty at the origin for none.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ComputeRect() const;
    // Forgets the cached rectangles of this one and the ones laid out in it.
    void InvalidateRects() const;
    // After this object's rectangle came or went: its children's rectangles lie in another.
    void ChildrenReparented() const;
    void MarkPending(std::uint8_t bits) const;
    void Unpend() const;
    // The parent's rectangle this one is laid out in, or none.
    const RectTransform* LaidOutParent() const;
    // Laid out below a rectangle that carries `mark` (itself included).
    bool UnderMarkedRoot(unsigned mark) const;
    // `ancestor` is this one or one it is laid out in.
    bool LaidOutIn(const RectTransform* ancestor) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // The Transform's local position as Sync last left it: a different value, or a write
    // from outside (movedOutside_), means the Transform was moved directly (or reparented
    // keeping its world pose).
    mutable bool synced_ = false;
    mutable bool movedOutside_ = false;
    mutable bool writing_ = false;
    mutable Vector2 lastLocal_;
    // The rectangle as last computed; valid ones have valid parents (see InvalidateRects).
    mutable Rect rect_;
    mutable bool rectValid_ = false;
    mutable std::uint8_t pending_ = 0;
    mutable int pendingIndex_ = -1;  // place in the list of pending rectangles
    mutable unsigned rootMark_ = 0;  // the canvas update that found it a root canvas's
};
