// Injection of input for tests and the runner: touches, taps, drags and held pointers on UI
// objects named by hierarchy path, keys, mouse, axes. Everything injected takes effect at the
// next frame's input point. Depends on Input and (for paths) the UI layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

class GameObject;

class InputSimulator {
public:
    // Raw touches; positions in screen pixels from the bottom-left corner.
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId);
    static void TouchEnd(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);

    // A finger down at `position` in the next frame and up in the frame after. Returns the
    // finger used (the lowest free one).
    static int TapAt(Vector2 position);
    // A finger down at `from` in the next frame, moving on a straight line to from + delta
    // over `duration` seconds of real time, lifted at the end (the last movement arrives with
    // the lift). Returns the finger used.
    static int DragAt(Vector2 from, Vector2 delta, float duration);
    // A finger down at `position` until ReleaseFinger. Returns the finger used.
    static int HoldAt(Vector2 position);
    static void ReleaseFinger(int fingerId);

    // The same on a UI object given by hierarchy path ("Canvas/Panel/Play"; a leading "/"
    // anchors the path at a scene root): the first active object with that path. The finger
    // lands at the centre of the object's rectangle and hits whatever is on top there, as a
    // real finger would. False, with an error log and the message in *error, when no active
    // UI object has that path.
    static bool Tap(const std::string& path, std::string* error = nullptr);
    static bool PointerDown(const std::string& path, std::string* error = nullptr);
    // Lifts the finger that PointerDown put on `path`; false when none is held there.
    static bool PointerUp(const std::string& path, std::string* error = nullptr);
    static bool Drag(const std::string& path, Vector2 delta, float duration,
                     std::string* error = nullptr);

    // The first active object with that hierarchy path; none when there is no such object. A
    // part "*" of a path matches any one name ("Canvas/Steps/*/Buttons/*"), here and in every
    // operation that takes a path.
    static GameObject* Find(const std::string& path);
    // Every active object with that path, in the order Find takes the first.
    static std::vector<GameObject*> FindAll(const std::string& path);
    // "Canvas/Title/TapToStart": the names from the scene root down to the object.
    static std::string PathOf(const GameObject* object);
    // Where the centre of a UI object's rectangle lies on the screen (pixels from the
    // bottom-left); false when the object has no rectangle under a canvas.
    static bool ScreenPointOf(GameObject* object, Vector2& screenPoint);

    // Reading the UI by path, as a player would see it. The text shown by the object: its
    // input field's or label's text, else the first active label below it; none when the
    // object is missing or shows no text.
    static std::optional<std::string> ReadText(const std::string& path);
    // The object is active under an enabled canvas and its canvas groups leave it visible
    // (alpha above 0).
    static bool IsShown(const std::string& path);
    // The object is shown and its control (button, toggle...) takes the pointer now.
    static bool IsInteractable(const std::string& path);

    // Keys and mouse buttons are held from KeyDown to KeyUp; PressKey is a down in the next
    // frame and an up in the frame after.
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void PressKey(KeyCode key);
    static void MouseMove(Vector2 position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void Scroll(Vector2 delta);

    // Values for registered axes and named buttons, kept until changed. False, with an error
    // log, for a name neither the axis registry nor an axis source holds.
    static bool SetAxis(const std::string& axisName, float value);
    static bool SetButton(const std::string& buttonName, bool held);

    // True while a drag or held pointer runs or injected input waits for a frame.
    static bool Busy();
    // Drops running gestures and held pointers (the engine does this at shutdown).
    static void Reset();
};

namespace engine::detail {
// Moves running gestures on; the frame's input point calls it before applying input.
void TickGestures(double realtimeNow);
// Logs a warning when a finger put down by path landed outside the object it was aimed at
// (something else lies on top there). The EventSystem calls it at each press.
void CheckGestureLanding(int fingerId, GameObject* hit);
}  // namespace engine::detail
