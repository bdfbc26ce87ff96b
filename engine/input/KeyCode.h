// Key codes of keyboard keys, mouse buttons and joystick buttons, with their two name forms.
// Depends on the C++ standard library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    JoystickButton0,
    JoystickButton19 = JoystickButton0 + 19,
};

namespace engine::detail {
// Upper bound of the KeyCode values, for state tables indexed by key.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::JoystickButton19) + 1;
}  // namespace engine::detail

struct KeyCodes {
    // A key by either name form: the enumerator name ("LeftShift", "Alpha1", "Mouse0",
    // "JoystickButton3") or the input-settings name ("left shift", "1", "mouse 0",
    // "joystick button 3"). None when the name is unknown.
    static std::optional<KeyCode> FromName(std::string_view name);
    // The enumerator name ("LeftShift"); empty for a value without a name.
    static std::string Name(KeyCode key);
};
