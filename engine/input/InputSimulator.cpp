/*
 * Turns scripted gestures into queued touch, key, mouse and axis input. The path calls find an
 * object, take the screen point at the centre of its rectangle and pass it to the raw touch calls,
 * which only queue events. One shared Gestures record keeps what must outlive a call: running
 * drags, the object a finger was aimed at, and fingers held by path. TickGestures must run before
 * the frame's queue is applied, because it queues that frame's drag moves and lifts;
 * CheckGestureLanding then compares the press with the recorded aim.
 */
#include "engine/input/InputSimulator.h"

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace {

using engine::detail::TouchEvent;

// A negative start marks a drag whose press is still queued, so the duration counts from the press
// and not from the call that asked for the drag.
struct DragGesture {
    int finger = 0;
    Vector2 from, delta;
    float duration = 0.0f;
    double start = -1.0;  // real time of the input point that applied the press
};

// The landing check compares the object itself; the path is kept for the text of the warning.
struct Aim {
    Ref<GameObject> target;
    std::string path;
};

struct Gestures {
    std::vector<DragGesture> drags;
    std::map<int, Aim> aims;          // finger -> object a path gesture aimed at
    // Keyed by the path exactly as the caller wrote it: "/Canvas/Play" and "Canvas/Play" are
    // separate entries, so PointerUp needs the spelling given to PointerDown.
    std::map<std::string, int> held;  // path -> finger put down by PointerDown
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files.
Gestures& G() {
    static Gestures g;
    return g;
}

void Queue(TouchEvent::Kind kind, int finger, Vector2 position, bool hasPosition = true) {
    engine::detail::EnsureUIModule();
    TouchEvent e;
    e.kind = kind;
    e.fingerId = finger;
    e.position = position;
    e.hasPosition = hasPosition;
    engine::detail::QueueTouch(e);
}

// A leading slash is dropped, so "/Canvas/Play" gives "Canvas" and "Play". The loop also runs when
// start equals the length, so "Canvas/" ends in an empty part and "" gives one empty part;
// Matching rejects both.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = path.empty() || path[0] != '/' ? 0 : 1;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string PathOf(const GameObject* g) {
    std::string path;
    for (; g; g = g->parentObject()) path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

// Logs before moving the message out, and returns false so that callers can return the call
// directly.
bool Fail(std::string message, std::string* error) {
    Debug::LogError(message);
    if (error) *error = std::move(message);
    return false;
}

// Resolves a path to the screen point of its object's centre; the object goes to `target`.
bool Aimed(const std::string& path, Vector2& point, GameObject*& target, std::string* error) {
    target = InputSimulator::Find(path);
    if (!target) return Fail("InputSimulator: no active object at \"" + path + "\"", error);
    if (!InputSimulator::ScreenPointOf(target, point))
        return Fail("InputSimulator: \"" + path + "\" is not a UI object on a canvas", error);
    // A missing EventSystem is no failure: the touch is still queued and can be read through
    // Input.
    if (!EventSystem::current())
        Debug::LogWarning("InputSimulator: no EventSystem in the scene; \"{}\" gets no UI events",
                          path);
    return true;
}

}  // namespace

void InputSimulator::TouchBegin(int fingerId, Vector2 position) {
    Queue(TouchEvent::Kind::Begin, fingerId, position);
}
void InputSimulator::TouchMove(int fingerId, Vector2 position) {
    Queue(TouchEvent::Kind::Move, fingerId, position);
}
void InputSimulator::TouchEnd(int fingerId) {
    Queue(TouchEvent::Kind::End, fingerId, {}, false);
}
void InputSimulator::TouchEnd(int fingerId, Vector2 position) {
    Queue(TouchEvent::Kind::End, fingerId, position);
}
void InputSimulator::TouchCancel(int fingerId) {
    Queue(TouchEvent::Kind::Cancel, fingerId, {}, false);
}

int InputSimulator::TapAt(Vector2 position) {
    // FreeFinger counts a finger with queued events as taken, so two taps asked for before the
    // next frame get different fingers.
    int finger = engine::detail::FreeFinger();
    TouchBegin(finger, position);
    TouchEnd(finger);  // applies one frame after the press
    return finger;
}

int InputSimulator::HoldAt(Vector2 position) {
    int finger = engine::detail::FreeFinger();
    TouchBegin(finger, position);
    return finger;
}

void InputSimulator::ReleaseFinger(int fingerId) {
    TouchEnd(fingerId);
}

int InputSimulator::DragAt(Vector2 from, Vector2 delta, float duration) {
    int finger = engine::detail::FreeFinger();
    TouchBegin(finger, from);
    G().drags.push_back({finger, from, delta, duration < 0.0f ? 0.0f : duration, -1.0});
    return finger;
}

bool InputSimulator::Tap(const std::string& path, std::string* error) {
    Vector2 point;
    GameObject* target = nullptr;
    if (!Aimed(path, point, target, error)) return false;
    // The queued press already makes the finger busy, so this entry survives the sweep in
    // TickGestures until the press is checked.
    G().aims[TapAt(point)] = {target, path};
    return true;
}

bool InputSimulator::PointerDown(const std::string& path, std::string* error) {
    if (G().held.count(path))
        return Fail("InputSimulator: a pointer is already down on \"" + path + "\"", error);
    Vector2 point;
    GameObject* target = nullptr;
    if (!Aimed(path, point, target, error)) return false;
    int finger = HoldAt(point);
    G().aims[finger] = {target, path};
    G().held[path] = finger;
    return true;
}

bool InputSimulator::PointerUp(const std::string& path, std::string* error) {
    auto it = G().held.find(path);
    if (it == G().held.end())
        return Fail("InputSimulator: no pointer is down on \"" + path + "\"", error);
    // Goes by the stored finger without finding the object again, so the lift still works after
    // the object has moved or been deactivated. The erase comes second because it invalidates the
    // iterator read here.
    ReleaseFinger(it->second);
    G().held.erase(it);
    return true;
}

bool InputSimulator::Drag(const std::string& path, Vector2 delta, float duration,
                          std::string* error) {
    Vector2 point;
    GameObject* target = nullptr;
    if (!Aimed(path, point, target, error)) return false;
    G().aims[DragAt(point, delta, duration)] = {target, path};
    return true;
}

namespace {

// The active objects with that path ("*" matching any one name), up to `most` of them.
std::vector<GameObject*> Matching(const std::string& path, size_t most) {
    const std::vector<std::string> parts = SplitPath(path);
    std::vector<GameObject*> found;
    if (parts.empty() || parts.back().empty()) return found;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        const GameObject* node = &g;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it, node = node->parentObject())
            if (!node || (*it != "*" && node->name() != *it)) return true;
        if (node) return true;  // the path must start at a scene root
        found.push_back(&g);
        // Returning false ends the walk, so Find stops at its first match.
        return found.size() < most;
    });
    return found;
}

}  // namespace

std::vector<GameObject*> InputSimulator::FindAll(const std::string& path) {
    return Matching(path, SIZE_MAX);
}

GameObject* InputSimulator::Find(const std::string& path) {
    const std::vector<GameObject*> found = Matching(path, 1);
    return found.empty() ? nullptr : found.front();
}

std::string InputSimulator::PathOf(const GameObject* object) {
    // The leading :: selects the free function; without it the member would call itself without
    // end.
    return ::PathOf(object);
}

bool InputSimulator::ScreenPointOf(GameObject* object, Vector2& screenPoint) {
    if (!object) return false;
    auto* rt = object->GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    // Takes the nearest enabled canvas, starting at the object itself; disabled ones are skipped
    // and the climb goes on.
    for (const GameObject* g = object; g && !canvas; g = g->parentObject()) {
        for (Canvas* c : g->GetComponents<Canvas>()) {
            if (c->enabled()) canvas = c;
        }
    }
    if (!rt || !canvas) return false;
    // The layout has to be current before the rectangle is read, or the point could come from an
    // earlier layout.
    Canvas::ForceUpdateCanvases();
    rt->position();  // brings the rectangles above it in step
    Vector2 centre = rt->rect().center();
    Vector3 world = rt->transform()->TransformPoint({centre.x, centre.y, 0.0f});
    screenPoint = RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), world);
    return true;
}

std::optional<std::string> InputSimulator::ReadText(const std::string& path) {
    GameObject* object = Find(path);
    if (!object) return std::nullopt;
    // The field comes before the label search, so its own text wins over a label below it. An
    // empty text is returned as an empty string, not as none.
    if (auto* field = object->GetComponent<InputField>()) return field->text();
    if (auto* label = object->GetComponentInChildren<Text>()) return label->text();
    return std::nullopt;
}

bool InputSimulator::IsShown(const std::string& path) {
    GameObject* object = Find(path);
    Vector2 point;
    // The point is discarded; only the success of the lookup counts. An object outside the screen
    // or covered by another can therefore still count as shown.
    return object && ScreenPointOf(object, point) && CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

bool InputSimulator::IsInteractable(const std::string& path) {
    if (!IsShown(path)) return false;
    // Find is used without a null check because IsShown has just resolved the same path.
    auto* control = Find(path)->GetComponent<Selectable>();
    return control && control->isActiveAndEnabled() && control->IsInteractable();
}

void InputSimulator::KeyDown(KeyCode key) {
    engine::detail::EnsureUIModule();
    engine::detail::QueueKey(key, true);
}

void InputSimulator::KeyUp(KeyCode key) {
    engine::detail::EnsureUIModule();
    engine::detail::QueueKey(key, false);
}

void InputSimulator::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputSimulator::MouseMove(Vector2 position) {
    engine::detail::EnsureUIModule();
    engine::detail::QueueMouseMove(position);
}

void InputSimulator::MouseDown(int button) {
    // Relies on the mouse key codes being consecutive from Mouse0, so button 2 becomes Mouse0 + 2.
    // Numbers outside 0 to 6 are ignored without a log.
    if (button >= 0 && button <= 6)
        KeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

void InputSimulator::MouseUp(int button) {
    if (button >= 0 && button <= 6)
        KeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button));
}

void InputSimulator::Scroll(Vector2 delta) {
    engine::detail::EnsureUIModule();
    engine::detail::QueueScroll(delta);
}

bool InputSimulator::SetAxis(const std::string& axisName, float value) {
    engine::detail::EnsureUIModule();
    if (engine::detail::SetInjectedAxis(axisName, value)) return true;
    return Fail("InputSimulator: input axis \"" + axisName + "\" is not set up", nullptr);
}

bool InputSimulator::SetButton(const std::string& buttonName, bool held) {
    engine::detail::EnsureUIModule();
    if (engine::detail::SetInjectedButton(buttonName, held)) return true;
    return Fail("InputSimulator: input button \"" + buttonName + "\" is not set up", nullptr);
}

// A pointer left down keeps this true until PointerUp or Reset, so a loop waiting for idle must
// lift it first. Touches that did not come from the simulator count as well.
bool InputSimulator::Busy() {
    const auto& g = G();
    return !g.drags.empty() || !g.held.empty() || engine::detail::InputPending() ||
           Input::touchCount() > 0;
}

// Only forgets the records; no lift is queued for a finger that is already down.
void InputSimulator::Reset() {
    G() = Gestures{};
}

namespace engine::detail {

// Example: a drag from (10, 20) by (100, 0) over 0.5 s, ticked at 2.0, 2.25 and 2.5, records its
// start, then moves to (60, 20), then lifts at (110, 20).
void TickGestures(double now) {
    auto& g = G();
    // Drops aims whose finger is gone without a landing check, so a later touch reusing the id is
    // not compared with an old target.
    std::erase_if(g.aims, [](const auto& entry) { return !FingerBusy(entry.first); });
    std::erase_if(g.drags, [now](DragGesture& d) {
        if (d.start < 0.0) {
            d.start = now;  // this input point applies the press
            return false;
        }
        float elapsed = static_cast<float>(now - d.start);
        // The small tolerance keeps rounding from costing an extra frame. A zero duration always
        // ends here, before the division below.
        if (elapsed + 1e-6f >= d.duration) {
            // The lift carries the exact end point, so the full distance is covered whatever the
            // frame times were.
            InputSimulator::TouchEnd(d.finger, d.from + d.delta);
            return true;
        }
        InputSimulator::TouchMove(d.finger, d.from + d.delta * (elapsed / d.duration));
        return false;
    });
}

// Fingers without a recorded aim, such as raw touches, are ignored. A mismatch only logs; the
// press itself is not altered.
void CheckGestureLanding(int fingerId, GameObject* hit) {
    auto& aims = G().aims;
    auto it = aims.find(fingerId);
    if (it == aims.end()) return;
    GameObject* target = it->second.target.get();
    bool inside = false;
    // A hit on a descendant counts as inside, so landing on the label of a button is accepted. A
    // null hit or null target never matches and leads to the warning.
    for (const GameObject* h = hit; h && !inside; h = h->parentObject()) inside = h == target;
    if (!inside) {
        Debug::LogWarning("InputSimulator: the pointer aimed at \"{}\" landed on \"{}\"",
                          it->second.path, hit ? PathOf(hit) : std::string("nothing"));
    }
    // Each aim is checked at one press only.
    aims.erase(it);
}

}  // namespace engine::detail

namespace {
const ProcessReset::Entry kProcessReset{"InputSimulator", InputSimulator::Reset};
}  // namespace
