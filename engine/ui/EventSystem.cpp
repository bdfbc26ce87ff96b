/*
 * Turns touches or the mouse into pointer events on UI objects. Process passes each pointer to
 * ProcessPointer, which finds the object under it with RaycastAll and then handles enter and exit,
 * press, drag, scroll and release in that order. What has to last from one call to the next, such
 * as the pressed object, the drag target and the hovered objects, sits in one PointerEventData per
 * pointer id in pointers_. Touches use their finger id and the mouse uses -1.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIModule.h"

namespace {

engine::detail::LiveList<EventSystem>& Enabled() {
    static engine::detail::LiveList<EventSystem> list;
    return list;
}

// A result plus what OnTop needs beyond it. root numbers the tested root canvases in the order
// they were enabled, so a later one has a higher number.
struct Hit {
    RaycastResult result;
    bool overlay = false;
    float cameraDepth = 0.0f;
    int root = 0;
};

// Collects the hit graphics of one root canvas, depth first in drawing order.
class CanvasWalk {
public:
    CanvasWalk(Vector2 screen, Camera* cam, int root, std::vector<Hit>& hits)
        : screen_(screen), cam_(cam), root_(root), hits_(hits) {}

    // sorting is the canvas whose layer and order apply, and blocked is the state inherited from
    // groups above. Both are passed by value, so a change made here reaches the children but not
    // the siblings. Checking activeSelf is enough, since an inactive parent has already ended the
    // walk.
    void Walk(GameObject* g, Canvas* sorting, bool blocked, bool isRoot) {
        if (!g->activeSelf()) return;
        if (!isRoot) {
            for (Canvas* nested : g->GetComponents<Canvas>()) {
                if (!nested->enabled()) return;  // a disabled canvas shows nothing
                if (nested->overrideSorting()) sorting = nested;
            }
        }
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // A group that ignores its parents replaces the inherited state, so its graphics can
            // be hit even below a group that lets rays through.
            blocked = group->ignoreParentGroups() ? !group->blocksRaycasts()
                                                  : blocked || !group->blocksRaycasts();
        }
        for (Graphic* graphic : g->GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            // Counted before the filter below, so the depth is the place among all enabled
            // graphics, including those that take no rays.
            int depth = depth_++;
            if (blocked || !graphic->raycastTarget()) continue;
            Test(graphic, sorting, depth);
        }
        Transform* t = g->transform();
        for (int i = 0; i < t->childCount(); ++i)
            Walk(t->GetChild(i)->gameObject(), sorting, blocked, false);
    }

private:
    void Test(Graphic* graphic, Canvas* sorting, int depth) {
        RectTransform* rt = graphic->rectTransform();
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen_, cam_, world))
            return;
        // The rectangle is in local space, so a rotated or scaled one is tested correctly after
        // this conversion.
        Vector3 local = rt->transform()->InverseTransformPoint(world);
        if (!rt->rect().Contains({local.x, local.y})) return;
        Hit hit;
        hit.result.gameObject = graphic->gameObject();
        hit.result.camera = cam_;
        hit.result.screenPosition = screen_;
        hit.result.worldPosition = world;
        hit.result.depth = depth;
        hit.result.sortingOrder = sorting->sortingOrder();
        hit.result.sortingLayer = SortingLayer::GetLayerValueFromName(sorting->sortingLayerName());
        if (cam_) {
            Transform* ct = cam_->transform();
            // Measured along the camera's view direction, not as the straight line to the point.
            hit.result.distance = Vector3::Dot(world - ct->position(), ct->forward());
            hit.cameraDepth = cam_->depth();
        }
        // A camera canvas that has no camera set counts as an overlay too.
        hit.overlay = cam_ == nullptr;
        hit.root = root_;
        hits_.push_back(hit);
    }

    Vector2 screen_;
    Camera* cam_;
    int root_;
    int depth_ = 0;
    std::vector<Hit>& hits_;
};

// Whether a lies over b for the pointer.
bool OnTop(const Hit& a, const Hit& b) {
    const RaycastResult &x = a.result, &y = b.result;
    // Between two roots, an overlay beats a camera canvas whatever their layers, and then the
    // camera with the higher depth wins. Layer and order come after that: of two overlays with
    // orders 0 and 5 in the same layer, the second is on top.
    if (a.root != b.root) {
        if (a.overlay != b.overlay) return a.overlay;
        if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    }
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer > y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    if (a.root != b.root) {
        if (!a.overlay && x.distance != y.distance) return x.distance < y.distance;
        return a.root > b.root;
    }
    return x.depth > y.depth;
}

// Returns the nearest object that is a or above it and also b or above it. An object counts as its
// own ancestor, and a null on either side gives null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parentObject()) {
        for (GameObject* y = b; y; y = y->parentObject()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    for (EventSystem* e : Enabled().Items()) {
        if (e->isActiveAndEnabled()) return e;
    }
    return nullptr;
}

void EventSystem::Awake() {
    engine::detail::EnsureUIModule();
}

void EventSystem::OnEnable() {
    Enabled().Add(this);
}

void EventSystem::OnDisable() {
    Enabled().Remove(this);
    // Ends hovers, presses and drags without sending exit, up or end events; after enabling, each
    // pointer starts fresh.
    pointers_.clear();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The entry can outlast the object it was over, so finding the entry is not enough.
    return it != pointers_.end() && it->second->pointerEnter.alive();
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, data] : pointers_) {
        if (data->pointerEnter.alive()) return true;
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> out;
    // Points off the screen hit nothing.
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(Screen::width()) ||
        screen.y >= static_cast<float>(Screen::height()))
        return out;
    std::vector<Hit> hits;
    int root = 0;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        // Nested canvases are reached by the walk of their root; walking them here as well would
        // report their graphics twice.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        Camera* cam = canvas->eventCamera();
        // Without a camera its hits would pass for overlay hits in OnTop.
        if (canvas->renderMode() == RenderMode::WorldSpace && !cam) continue;
        CanvasWalk(screen, cam, root++, hits).Walk(canvas->gameObject(), canvas, false, true);
    }
    std::stable_sort(hits.begin(), hits.end(), OnTop);
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

void EventSystem::Process() {
    const std::vector<Touch> touches = Input::touches();
    // The fingers still down after this call; the entries of released ones are erased by
    // ProcessPointer.
    std::set<int> live;
    for (const Touch& t : touches) {
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released,
                       Vector2::zero, true);
        if (!released) live.insert(t.fingerId);
    }
    // The mouse is read only while there are no touches. Its entry survives the cleanup below,
    // which looks at ids from 0 up.
    if (touches.empty() && Input::mousePresent()) {
        Vector3 m = Input::mousePosition();
        ProcessPointer(-1, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                       Input::mouseScrollDelta(), false);
    }
    // A finger that went without an end (it touched while this system was off) is forgotten.
    std::erase_if(pointers_, [&](const auto& entry) {
        return entry.first >= 0 && live.count(entry.first) == 0;
    });
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                 Vector2 scroll, bool isTouch) {
    auto& slot = pointers_[pointerId];
    bool fresh = !slot;
    if (fresh) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
        slot->position = position;
    }
    PointerEventData& data = *slot;
    data.Reset();
    // A move from (100, 50) to (130, 50) gives (30, 0). A press or a new pointer gives zero,
    // because the distance from an older place is not a movement.
    data.delta = (pressed || fresh) ? Vector2::zero : position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    data.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();

    // Comes before the press, so an object newly under the pointer gets its enter event before its
    // down event.
    HandleEnterExit(data, current);
    if (pressed) {
        if (isTouch) engine::detail::CheckGestureLanding(pointerId, current);
        ProcessPress(data, current);
    }
    // Before a release too, so that the last movement reaches the drag.
    ProcessDrag(data);
    if (data.IsScrolling() && current) {
        ExecuteEvents::ExecuteHierarchy<ScrollHandler>(current, data, &ScrollHandler::OnScroll);
    }
    if (released) {
        // The entry is erased only afterwards, because data refers into it.
        ProcessRelease(data, current, isTouch);
        if (isTouch) pointers_.erase(pointerId);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
        current, data, &PointerDownHandler::OnPointerDown);
    // If nothing takes the down event, the object that would take the click counts as pressed, so
    // it can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(current);

    float now = Time::unscaledTime();
    // Measured from press to press: presses at 0, 0.2 and 0.4 seconds on one object count 1, 2 and
    // 3, since clickTime moves along with each.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.lastPress = pressed;

    // The drag target is chosen at the press and kept, even when the pointer later moves off it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get()) {
        ExecuteEvents::Execute<InitializePotentialDragHandler>(
            drag, data, &InitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving()) return;
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Compares squares to avoid a root: with a threshold of 10, a shift of (6, 8) gives 100 and
    // just reaches it.
    bool beyond = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    // A pointer that slid away from its press is no tap, whether or not anything drags.
    if (beyond) data.eligibleForClick = false;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    // ProcessPress sets useDragThreshold before it sends OnInitializePotentialDrag, so a handler
    // can clear it there and have the drag start at the first movement.
    if (!data.dragging && (beyond || !data.useDragThreshold)) {
        ExecuteEvents::Execute<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object, such as a list around a pressed button, the button
    // gets its up event now and loses the press, so the release cannot click it.
    if (GameObject* press = data.pointerPress.get(); press != data.pointerDrag.get()) {
        ExecuteEvents::Execute<PointerUpHandler>(press, data, &PointerUpHandler::OnPointerUp);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    data.eligibleForClick = false;
    ExecuteEvents::Execute<DragHandler>(data.pointerDrag.get(), data, &DragHandler::OnDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool isTouch) {
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<PointerUpHandler>(press, data, &PointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(current);
    // A click needs the object under the pointer to lead to the same click handler that was
    // pressed, with no slide past the threshold in between. A drop is sent only when there was no
    // click, and before the end of the drag.
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<PointerClickHandler>(press, data,
                                                    &PointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag.alive() && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<DropHandler>(current, data, &DropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // dragging and pointerDrag are cleared only after OnEndDrag, so its handlers can still read
    // them; the press is already gone by then.
    if (data.dragging) {
        ExecuteEvents::Execute<EndDragHandler>(data.pointerDrag.get(), data,
                                               &EndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger leaves everything it was over.
    if (isTouch) HandleEnterExit(data, nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    // A null newEnter goes on even if old is null too, because the entered object may have been
    // destroyed while its parents are still listed as hovered.
    if (newEnter && newEnter == old) return;
    if (!newEnter || !old) {
        // Exits go by the hovered list and not by parents, which a destroyed object no longer
        // leads to. It is a copy because handlers receive data and could change the list during
        // the loop.
        const auto hovered = data.hovered;
        for (const auto& h : hovered) {
            ExecuteEvents::Execute<PointerExitHandler>(h.get(), data,
                                                       &PointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        data.pointerEnter = nullptr;
        old = nullptr;
        if (!newEnter) return;
    }
    // Moving from one child of a panel to another exits the first and enters the second, while the
    // panel gets neither event. With old null there is no common object, so everything up to the
    // top is entered.
    GameObject* common = CommonRoot(old, newEnter);
    for (GameObject* t = old; t && t != common; t = t->parentObject()) {
        ExecuteEvents::Execute<PointerExitHandler>(t, data, &PointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.get() == t; });
    }
    // Set between the two loops, so exit handlers still see the old object here and enter handlers
    // see the new one.
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->parentObject()) {
        ExecuteEvents::Execute<PointerEnterHandler>(t, data, &PointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
    }
}
