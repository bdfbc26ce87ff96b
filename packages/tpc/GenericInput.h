// GenericInput: one key binding of the package with a keyboard, a joystick and a mobile name,
// read as pressed this frame, held, released or as an axis. Depends on engine/input.
#pragma once

#include <string>

namespace tpc {

// Which of a binding's names is read. Every binding follows the one device setting.
enum class InputDevice { MouseKeyboard = 0, Joystick = 1, Mobile = 2 };

class GenericInput {
public:
    GenericInput() = default;
    GenericInput(std::string keyboard, std::string joystick, std::string mobile)
        : keyboard(std::move(keyboard)), joystick(std::move(joystick)), mobile(std::move(mobile)) {}

    // A name is a key name (see KeyCodes::FromName) or a named axis or button of the input
    // layer; an empty or unknown name never reads as pressed.
    std::string keyboard, joystick, mobile;
    // A binding out of use reads as released and 0.
    bool useInput = true;

    static InputDevice inputDevice();
    static void inputDevice(InputDevice device);

    // The name the current device reads.
    const std::string& ActiveName() const;
    bool GetButtonDown() const;
    bool GetButton() const;
    bool GetButtonUp() const;
    // -1 .. 1 for axes; a key reads 1 while held.
    float GetAxis() const;
    float GetAxisRaw() const;
};

}  // namespace tpc
