// Read side of the input layer: touches, mouse buttons (a touch emulates button 0), keys,
// named axes and buttons from a registry, the scroll wheel. Depends on math and KeyCode.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 rawPosition;    // where the touch began
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Raised by the named-axis and named-button queries for a name the registry does not hold,
// and by the key queries for an unknown key name. The caller may catch it.
class InputNameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

enum class AxisType { KeyOrMouseButton = 0, MouseMovement = 1, JoystickAxis = 2 };

// One entry of the axis registry. Several entries may share a name; the query then answers
// with the value of largest magnitude among them.
struct InputAxis {
    std::string name;
    // Key names in either form accepted by KeyCodes::FromName; empty for none.
    std::string negativeButton, positiveButton, altNegativeButton, altPositiveButton;
    AxisType type = AxisType::KeyOrMouseButton;
    // MouseMovement: 0 = x, 1 = y, 2 = scroll wheel. JoystickAxis: the axis number.
    int axis = 0;
    // MouseMovement: value = pixels moved this frame x sensitivity.
    float sensitivity = 1.0f;
    float dead = 0.001f;
    bool invert = false;
};

class Input {
public:
    // Touches of this frame, in the order they began; a touch that ended or was cancelled is
    // reported once more in that phase and is gone the next frame.
    static int touchCount();
    static const std::vector<Touch>& touches();
    // The touch at `index` (0 .. touchCount - 1); out of range gives an error log and a
    // cancelled touch with fingerId -1.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return true; }
    // Whether touches drive mouse button 0 and the mouse position (default true).
    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool on);

    // Mouse buttons 0 (left), 1 (right), 2 (middle); button 0 follows the touches too.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner; the first touch while touches drive the mouse.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // True once a mouse (not a touch) has been used.
    static bool mousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By key name; InputNameError for an unknown name.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKey();
    static bool anyKeyDown();

    // Named axes: -1 .. 1 for key axes (no smoothing: GetAxis equals GetAxisRaw), pixel
    // movement x sensitivity for mouse axes, 0 for joystick axes unless a value was injected.
    // InputNameError for a name the registry does not hold.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);
    // Named buttons: any of the entry's positive buttons, or an injected button state.
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);
    // The registry. It starts with "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3",
    // "Jump", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Submit" and "Cancel".
    static void AddAxis(const InputAxis& axis);
    static bool HasAxis(const std::string& axisName);
    static void RemoveAxis(const std::string& axisName);
    // Back to the default registry, no touches, no keys held.
    static void Reset();
};
