// The data that pointer events carry: what a ray under the pointer hit (RaycastResult) and
// the pointer's state (PointerEventData). Depends on math and Ref.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"

class Camera;
class GameObject;

// The topmost UI object under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Camera> camera;  // the event camera of its canvas; none for overlay canvases
    float distance = 0.0f;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas

    bool isValid() const { return gameObject.alive(); }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // -1 for the mouse, else the finger id.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels from the bottom-left
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the pointer went down
    Vector2 scrollDelta;
    float clickTime = 0.0f;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer; the object that took the press (its down or click
    // handler); the object hit at the press; the object receiving drag events.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    // The object under the pointer and its parents that received an enter event.
    std::vector<Ref<GameObject>> hovered;

    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};
