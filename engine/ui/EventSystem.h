// EventSystem: turns this frame's touches (or mouse) into pointer events on UI objects at the
// frame's input point: down, up, click, drag (begin, drag, end), drop, scroll, enter and exit.
// Each goes to the topmost graphic under the pointer and bubbles up its parents to the nearest
// handler. A press that turns into a drag never ends in a click. Answers whether a pointer is
// over a UI object. A scene needs one for UI events. Depends on the object model, Input and
// the UI classes.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/PointerEventData.h"

class EventSystem final : public ScriptComponent {
public:
    // The first enabled event system; none when the scene has none.
    static EventSystem* current();

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void pixelDragThreshold(int value) { pixelDragThreshold_ = value < 0 ? 0 : value; }

    // Whether the mouse, or while fingers touch any finger, is over a UI object.
    bool IsPointerOverGameObject() const;
    // Whether that pointer (-1 the mouse, else a finger id) is over a UI object now.
    bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's state this frame; none for a pointer that is not down or tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Every raycast-target graphic under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Internal: delivers this frame's pointer events (the UI module calls it).
    void Process();

private:
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                        Vector2 scroll, bool isTouch);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool isTouch);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    int pixelDragThreshold_ = 10;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};
