/*
 * Turns queued key, mouse and touch events into a stable picture that game code can poll. The
 * Queue functions only store events; AdvanceInput applies them and works out the down and up
 * edges, so reads between two advances see the same keys and touches. Axes and buttons are looked
 * up by name and combine bound keys, mouse movement, injected values and registered source
 * functions. Injected axes and sources are the exception to the queueing: they count as soon as
 * they are set. All state lives in one State object, except the sources, which survive a reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace {

using engine::detail::TouchEvent;

// held lasts until the release, while down and up are true for a single advance.
struct KeyState {
    bool held = false, down = false, up = false;
};

// An axis entry with its key names resolved once.
struct AxisEntry {
    // A full copy of the caller's axis, so later changes to the original have no effect here.
    InputAxis axis;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
};

// A press shows as held without wasHeld and a release as the reverse, so each edge lasts for one
// advance.
struct InjectedButton {
    bool queued = false;  // takes effect at the next input point
    bool held = false, wasHeld = false;
};

// The queues and queued values are written by the Queue functions and consumed by AdvanceInput;
// the read side looks at the other fields.
struct State {
    std::array<KeyState, engine::detail::kKeyCodeCount> keys{};
    std::vector<std::pair<KeyCode, bool>> keyQueue;
    std::vector<TouchEvent> touchQueue;
    std::vector<Touch> touches;

    bool simulateMouse = true;
    bool mousePresent = false;
    Vector2 mousePos;
    // Only the last position before an advance counts, whereas queued scroll deltas are summed.
    std::optional<Vector2> queuedMousePos;
    Vector2 pointerDelta;
    int pointerSource = -1;  // finger driving the pointer, -1 for the mouse
    Vector2 scroll, queuedScroll;
    KeyState emulated;  // mouse button 0 driven by the touches

    std::vector<AxisEntry> axes;
    std::map<std::string, float> injectedAxes;
    std::map<std::string, InjectedButton> injectedButtons;
};

struct AxisSource {
    int id = 0;
    std::string name;
    std::function<float()> read;
};

// Apart from State: the owners of sources outlive an engine (and its input reset).
struct Sources {
    std::vector<AxisSource> list;
    // Ids start at 1 because AddAxisSource returns 0 for a refused source.
    int nextId = 1;
};

Sources& Src() {
    static Sources sources;
    return sources;
}

bool HasSource(const std::string& name) {
    const auto& list = Src().list;
    return std::any_of(list.begin(), list.end(),
                       [&](const AxisSource& a) { return a.name == name; });
}

// The largest-magnitude value among `best` and the name's sources.
float WithSources(const std::string& name, float best) {
    // The name's readers are copied first: a source may add or remove sources while asked.
    std::vector<std::function<float()>> reads;
    for (const auto& a : Src().list)
        if (a.name == name) reads.push_back(a.read);
    for (const auto& read : reads) {
        const float v = read();
        // NaN and infinite readings are skipped. On equal magnitude the earlier value stays: from
        // 0.5, readings of -0.8 and then 0.8 give -0.8.
        if (std::isfinite(v) && std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// A bad name costs only its own binding: the slot becomes None, which never reads as held, and the
// rest of the axis still works.
KeyCode ResolveKey(const std::string& name, const std::string& axisName) {
    if (name.empty()) return KeyCode::None;
    if (auto k = KeyCodes::FromName(name)) return *k;
    Debug::LogError("Input axis \"{}\": unknown key name \"{}\" ignored", axisName, name);
    return KeyCode::None;
}

AxisEntry MakeEntry(const InputAxis& a) {
    AxisEntry e{a};
    e.negative = ResolveKey(a.negativeButton, a.name);
    e.positive = ResolveKey(a.positiveButton, a.name);
    e.altNegative = ResolveKey(a.altNegativeButton, a.name);
    e.altPositive = ResolveKey(a.altPositiveButton, a.name);
    return e;
}

std::vector<AxisEntry> DefaultAxes() {
    auto keys = [](std::string name, std::string neg, std::string pos, std::string altNeg,
                   std::string altPos) {
        InputAxis a;
        a.name = std::move(name);
        a.negativeButton = std::move(neg);
        a.positiveButton = std::move(pos);
        a.altNegativeButton = std::move(altNeg);
        a.altPositiveButton = std::move(altPos);
        return MakeEntry(a);
    };
    // The axis number selects the input in EntryValue: 0 is pointer x, 1 is pointer y and anything
    // else the vertical scroll. With no dead zone even the smallest movement gets through, and a
    // movement of 5 reads as 0.5.
    auto mouse = [](std::string name, int axis) {
        InputAxis a;
        a.name = std::move(name);
        a.type = AxisType::MouseMovement;
        a.axis = axis;
        a.sensitivity = 0.1f;
        a.dead = 0.0f;
        return MakeEntry(a);
    };
    return {
        keys("Horizontal", "left", "right", "a", "d"),
        keys("Vertical", "down", "up", "s", "w"),
        keys("Fire1", "", "left ctrl", "", "mouse 0"),
        keys("Fire2", "", "left alt", "", "mouse 1"),
        keys("Fire3", "", "left shift", "", "mouse 2"),
        keys("Jump", "", "space", "", ""),
        mouse("Mouse X", 0),
        mouse("Mouse Y", 1),
        mouse("Mouse ScrollWheel", 2),
        keys("Submit", "", "return", "", "space"),
        keys("Cancel", "", "escape", "", ""),
    };
}

State MakeState() {
    State s;
    s.axes = DefaultAxes();
    return s;
}

State& S() {
    static State state = MakeState();
    return state;
}

// Maps codes outside the table to slot 0, so the result can always index keys. QueueKey refuses
// slot 0, which therefore never becomes held.
int KeyIndex(KeyCode key) {
    int i = static_cast<int>(key);
    return (i > 0 && i < engine::detail::kKeyCodeCount) ? i : 0;
}

bool IsMouseKey(KeyCode key) {
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6;
}

// The pointer goes into the touches vector and is invalid once a touch is added or erased.
Touch* FindTouch(State& s, int fingerId) {
    for (auto& t : s.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// While touches simulate the mouse, the first touch in the list takes precedence over the real
// mouse. PointerSource must use the same rule, since AdvanceInput pairs the two.
Vector2 PointerPosition(const State& s) {
    if (s.simulateMouse && !s.touches.empty()) return s.touches.front().position;
    return s.mousePos;
}

int PointerSource(const State& s) {
    if (s.simulateMouse && !s.touches.empty()) return s.touches.front().fingerId;
    return -1;
}

// Unlike ResolveKey, which logs and goes on, this throws, because here the caller asked for that
// key directly.
KeyCode RequireKey(const std::string& name) {
    if (auto k = KeyCodes::FromName(name)) return *k;
    throw InputNameError("Input key named \"" + name + "\" is unknown");
}

float EntryValue(const State& s, const AxisEntry& e) {
    float v = 0.0f;
    switch (e.axis.type) {
        case AxisType::KeyOrMouseButton:
            // GetKey is used rather than the key table so that a binding to mouse button 0 also
            // answers to touches. Opposite keys held together cancel out to 0.
            if (Input::GetKey(e.positive) || Input::GetKey(e.altPositive)) v += 1.0f;
            if (Input::GetKey(e.negative) || Input::GetKey(e.altNegative)) v -= 1.0f;
            break;
        case AxisType::MouseMovement: {
            float raw = e.axis.axis == 0   ? s.pointerDelta.x
                        : e.axis.axis == 1 ? s.pointerDelta.y
                                           : s.scroll.y;
            v = raw * e.axis.sensitivity;
            break;
        }
        case AxisType::JoystickAxis:
            break;
    }
    // The dead zone is tested after the sensitivity: a raw movement of 2 at sensitivity 0.1 is
    // compared as 0.2.
    if (std::fabs(v) < e.axis.dead) v = 0.0f;
    return e.axis.invert ? -v : v;
}

// Several entries may share a name, and one match is enough. Only the positive keys press a
// button; negative keys and mouse axes make the name known but never make the result true.
template <typename Pred>
bool ButtonQuery(const std::string& name, Pred keyPred, bool injectedResult) {
    auto& s = S();
    bool found = false, result = injectedResult;
    for (const auto& e : s.axes) {
        if (e.axis.name != name) continue;
        found = true;
        if (e.axis.type == AxisType::KeyOrMouseButton &&
            (keyPred(e.positive) || keyPred(e.altPositive)))
            result = true;
    }
    // A name that only a source provides is known too, so asking for it as a button gives the
    // injected result instead of throwing.
    if (!found && !HasSource(name))
        throw InputNameError("Input button \"" + name + "\" is not set up");
    return result;
}

}  // namespace

// ---- read side -------------------------------------------------------------------------

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// The reference is to the live list, which the next AdvanceInput or reset changes; copy it to keep
// it longer.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

Touch Input::GetTouch(int index) {
    auto& s = S();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        Debug::LogError("Input::GetTouch: index {} is out of range (touchCount is {})", index,
                        s.touches.size());
        Touch none;
        // The phase is Canceled so that a caller checking phases does not take this placeholder
        // for a touch in progress.
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return s.touches[index];
}

bool Input::simulateMouseWithTouches() {
    return S().simulateMouse;
}
void Input::simulateMouseWithTouches(bool on) {
    S().simulateMouse = on;
}

bool Input::GetMouseButton(int button) {
    if (button < 0 || button > 6) return false;
    auto& s = S();
    // The emulated button is combined with the real one, so either can hold button 0.
    if (button == 0 && s.simulateMouse && s.emulated.held) return true;
    // Relies on Mouse0 to Mouse6 having consecutive codes; the range check above keeps the sum
    // within them.
    return s.keys[KeyIndex(KeyCode::Mouse0) + button].held;
}

bool Input::GetMouseButtonDown(int button) {
    if (button < 0 || button > 6) return false;
    auto& s = S();
    if (button == 0 && s.simulateMouse && s.emulated.down) return true;
    return s.keys[KeyIndex(KeyCode::Mouse0) + button].down;
}

bool Input::GetMouseButtonUp(int button) {
    if (button < 0 || button > 6) return false;
    auto& s = S();
    if (button == 0 && s.simulateMouse && s.emulated.up) return true;
    return s.keys[KeyIndex(KeyCode::Mouse0) + button].up;
}

Vector3 Input::mousePosition() {
    Vector2 p = PointerPosition(S());
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

bool Input::mousePresent() {
    return S().mousePresent;
}

bool Input::GetKey(KeyCode key) {
    // Mouse keys go through the button query so that Mouse0 includes the touch emulation, which
    // the key table does not hold.
    if (IsMouseKey(key)) return GetMouseButton(static_cast<int>(key) - KeyIndex(KeyCode::Mouse0));
    return S().keys[KeyIndex(key)].held;
}

bool Input::GetKeyDown(KeyCode key) {
    if (IsMouseKey(key))
        return GetMouseButtonDown(static_cast<int>(key) - KeyIndex(KeyCode::Mouse0));
    return S().keys[KeyIndex(key)].down;
}

bool Input::GetKeyUp(KeyCode key) {
    if (IsMouseKey(key)) return GetMouseButtonUp(static_cast<int>(key) - KeyIndex(KeyCode::Mouse0));
    return S().keys[KeyIndex(key)].up;
}

// The overloads that take a name throw InputNameError for an unknown one.
bool Input::GetKey(const std::string& name) {
    return GetKey(RequireKey(name));
}
bool Input::GetKeyDown(const std::string& name) {
    return GetKeyDown(RequireKey(name));
}
bool Input::GetKeyUp(const std::string& name) {
    return GetKeyUp(RequireKey(name));
}

bool Input::anyKey() {
    auto& s = S();
    if (s.simulateMouse && s.emulated.held) return true;
    return std::any_of(s.keys.begin(), s.keys.end(), [](const KeyState& k) { return k.held; });
}

bool Input::anyKeyDown() {
    auto& s = S();
    if (s.simulateMouse && s.emulated.down) return true;
    return std::any_of(s.keys.begin(), s.keys.end(), [](const KeyState& k) { return k.down; });
}

// The value of largest magnitude wins and nothing is summed: a held key giving 1 beats an injected
// 0.3, and an injected -1 does not replace it because ties keep the first.
float Input::GetAxisRaw(const std::string& axisName) {
    auto& s = S();
    bool found = false;
    float best = 0.0f;
    for (const auto& e : s.axes) {
        if (e.axis.name != axisName) continue;
        found = true;
        float v = EntryValue(s, e);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    if (!found && !HasSource(axisName))
        throw InputNameError("Input axis \"" + axisName + "\" is not set up");
    auto it = s.injectedAxes.find(axisName);
    if (it != s.injectedAxes.end() && std::fabs(it->second) > std::fabs(best)) best = it->second;
    // Sources are asked last, when the loop over the axes is finished, so a source may itself add
    // or remove axes.
    return WithSources(axisName, best);
}

// No smoothing is applied; the value jumps as soon as the input does.
float Input::GetAxis(const std::string& axisName) {
    return GetAxisRaw(axisName);
}

bool Input::GetButton(const std::string& buttonName) {
    auto it = S().injectedButtons.find(buttonName);
    bool injected = it != S().injectedButtons.end() && it->second.held;
    return ButtonQuery(
        buttonName, [](KeyCode k) { return GetKey(k); }, injected);
}

bool Input::GetButtonDown(const std::string& buttonName) {
    auto it = S().injectedButtons.find(buttonName);
    // The injected edge only feeds ButtonQuery as a starting result, so an unknown name still
    // throws there.
    bool injected = it != S().injectedButtons.end() && it->second.held && !it->second.wasHeld;
    return ButtonQuery(
        buttonName, [](KeyCode k) { return GetKeyDown(k); }, injected);
}

bool Input::GetButtonUp(const std::string& buttonName) {
    auto it = S().injectedButtons.find(buttonName);
    bool injected = it != S().injectedButtons.end() && !it->second.held && it->second.wasHeld;
    return ButtonQuery(
        buttonName, [](KeyCode k) { return GetKeyUp(k); }, injected);
}

void Input::AddAxis(const InputAxis& axis) {
    if (axis.name.empty()) {
        Debug::LogError("Input::AddAxis: an axis needs a name");
        return;
    }
    // A name already in use is not replaced: the new entry becomes a further binding beside the
    // old one.
    S().axes.push_back(MakeEntry(axis));
}

bool Input::HasAxis(const std::string& axisName) {
    const auto& axes = S().axes;
    return std::any_of(axes.begin(), axes.end(),
                       [&](const AxisEntry& e) { return e.axis.name == axisName; }) ||
           HasSource(axisName);
}

// Registering a source also makes its name known to HasAxis and the queries, even with no axis
// entry. The id returned is what RemoveAxisSource needs.
int Input::AddAxisSource(const std::string& axisName, std::function<float()> source) {
    if (axisName.empty() || !source) {
        Debug::LogError("Input::AddAxisSource: a source needs an axis name and a function");
        return 0;
    }
    auto& src = Src();
    int id = src.nextId++;
    src.list.push_back({id, axisName, std::move(source)});
    return id;
}

// An id that is not in the list, such as the 0 of a refused source, removes nothing.
void Input::RemoveAxisSource(int id) {
    std::erase_if(Src().list, [id](const AxisSource& a) { return a.id == id; });
}

void Input::RemoveAxis(const std::string& axisName) {
    auto& s = S();
    std::erase_if(s.axes, [&](const AxisEntry& e) { return e.axis.name == axisName; });
    if (HasSource(axisName)) return;  // the name is still known: its injected states stay
    s.injectedAxes.erase(axisName);
    s.injectedButtons.erase(axisName);
}

void Input::Reset() {
    engine::detail::ResetInput();
}

// ---- write side ------------------------------------------------------------------------

namespace engine::detail {

void QueueKey(KeyCode key, bool down) {
    // Slot 0 stands for every invalid code, so letting one through would make unbound axis keys
    // read as held.
    if (KeyIndex(key) == 0) return;
    if (IsMouseKey(key)) S().mousePresent = true;
    S().keyQueue.emplace_back(key, down);
}

void QueueTouch(const TouchEvent& event) {
    S().touchQueue.push_back(event);
}

void QueueMouseMove(Vector2 position) {
    auto& s = S();
    s.queuedMousePos = position;
    s.mousePresent = true;
}

void QueueScroll(Vector2 delta) {
    auto& s = S();
    s.queuedScroll += delta;
    s.mousePresent = true;
}

// Takes effect at once, unlike an injected button. A value of 0 erases the entry, which reads the
// same as storing it.
bool SetInjectedAxis(const std::string& axisName, float value) {
    if (!Input::HasAxis(axisName)) return false;
    auto& inj = S().injectedAxes;
    if (value == 0.0f)
        inj.erase(axisName);
    else
        inj[axisName] = value;
    return true;
}

bool SetInjectedButton(const std::string& buttonName, bool held) {
    if (!Input::HasAxis(buttonName)) return false;
    // Only the queued state changes, so a press and release between two advances leaves no trace;
    // a caller must let an advance pass in between.
    S().injectedButtons[buttonName].queued = held;
    return true;
}

// Returns the lowest id that is neither touching nor queued: with 0 and 2 busy it gives 1. An
// ended touch keeps its id busy until the next advance removes it.
int FreeFinger() {
    int id = 0;
    while (FingerBusy(id)) ++id;
    return id;
}

bool InputPending() {
    return !S().keyQueue.empty() || !S().touchQueue.empty();
}

bool FingerBusy(int fingerId) {
    auto& s = S();
    if (FindTouch(s, fingerId)) return true;
    return std::any_of(s.touchQueue.begin(), s.touchQueue.end(),
                       [&](const TouchEvent& e) { return e.fingerId == fingerId; });
}

namespace {

// Applies at most one change per key and advance, so that no press or release is lost. Down, up
// and down queued together for one key show as down, then up, then down over three advances.
void AdvanceKeys(State& s) {
    for (auto& k : s.keys) k.down = k.up = false;
    std::set<int> changed;
    std::vector<std::pair<KeyCode, bool>> deferred;
    for (const auto& [key, down] : s.keyQueue) {
        int i = KeyIndex(key);
        // Later events for a changed key wait in their original order, while other keys carry on.
        if (changed.count(i)) {
            deferred.emplace_back(key, down);
            continue;
        }
        auto& k = s.keys[i];
        // An event that matches the current state, such as a repeated down, is dropped and does
        // not use up the key's change.
        if (down && !k.held) {
            k.held = k.down = true;
            changed.insert(i);
        } else if (!down && k.held) {
            k.held = false;
            k.up = true;
            changed.insert(i);
        }
    }
    s.keyQueue = std::move(deferred);
}

void AdvanceTouches(State& s, float dt) {
    // Finished touches stayed readable for one advance and go now, before the queue is read, so
    // the same finger can begin again at once.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
        t.deltaTime = dt;
    }
    std::set<int> changed, blocked;
    std::vector<TouchEvent> deferred;
    for (const auto& e : s.touchQueue) {
        int f = e.fingerId;
        // After a begin or an end, the finger's further events wait, so a quick tap shows Began in
        // one advance and Ended in the next. Moves do not set changed, so several moves and a
        // final end can share one advance.
        if (blocked.count(f) || changed.count(f)) {
            blocked.insert(f);
            deferred.push_back(e);
            continue;
        }
        Touch* t = FindTouch(s, f);
        if (e.kind == TouchEvent::Kind::Begin) {
            if (t) {
                Debug::LogWarning("Input: finger {} already touches; its new touch is ignored", f);
                continue;
            }
            Touch n;
            n.fingerId = f;
            n.position = n.rawPosition = e.position;
            n.deltaTime = dt;
            n.phase = TouchPhase::Began;
            s.touches.push_back(n);
            changed.insert(f);
            continue;
        }
        if (!t) {
            Debug::LogWarning("Input: finger {} does not touch; its event is ignored", f);
            continue;
        }
        Vector2 before = t->position;
        if (e.hasPosition) t->position = e.position;
        // Going from x 10 to 14 and then to 11 gives 4 - 3, a delta of 1.
        t->deltaPosition += t->position - before;  // moves of one frame add up
        if (e.kind == TouchEvent::Kind::Move) {
            if (t->deltaPosition.x != 0.0f || t->deltaPosition.y != 0.0f)
                t->phase = TouchPhase::Moved;
        } else {
            t->phase = e.kind == TouchEvent::Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.insert(f);
        }
    }
    s.touchQueue = std::move(deferred);

    // All fingers together act as one button: a second finger causes no new press, and the release
    // comes when the last one lifts. This is kept up even with the simulation off, since the
    // readers check that flag.
    bool held = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    s.emulated.down = held && !s.emulated.held;
    s.emulated.up = !held && s.emulated.held;
    s.emulated.held = held;
}

}  // namespace

// Must run once per input step, as each call ends the edges, scroll and pointer delta of the one
// before.
void AdvanceInput(float unscaledDeltaTime) {
    auto& s = S();
    // Position and source are taken before anything is applied, because the pointer delta at the
    // end compares against them.
    Vector2 pointerBefore = PointerPosition(s);
    int sourceBefore = PointerSource(s);

    AdvanceKeys(s);
    AdvanceTouches(s, unscaledDeltaTime);
    if (s.queuedMousePos) {
        s.mousePos = *s.queuedMousePos;
        s.queuedMousePos.reset();
    }
    // Scroll is replaced rather than added to, so it falls back to zero when nothing new was
    // queued.
    s.scroll = s.queuedScroll;
    s.queuedScroll = Vector2::zero;
    for (auto& [name, b] : s.injectedButtons) {
        // wasHeld must be saved before held is overwritten, or no edge would ever show.
        b.wasHeld = b.held;
        b.held = b.queued;
    }

    // A pointer that changes source (mouse to finger) jumps; that jump is no movement.
    s.pointerDelta =
        PointerSource(s) == sourceBefore ? PointerPosition(s) - pointerBefore : Vector2::zero;
}

void ResetInput() {
    // Replaces everything in State, including queued events and added axes, and brings the default
    // axes back. The sources and their ids are kept.
    S() = MakeState();
    Cursor::Reset();
}

}  // namespace engine::detail

namespace {
const ProcessReset::Entry kProcessReset{"Input", Input::Reset};
}  // namespace
