/*
 * Resolves a binding on every read: the process-wide device setting picks one of its three names,
 * and that name is looked up as a key or as an axis or button of the input layer. Nothing is
 * cached, so a change of device or name takes effect at the next read.
 */
#include "packages/tpc/GenericInput.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/system/ProcessReset.h"

namespace tpc {
namespace {

InputDevice g_device = InputDevice::MouseKeyboard;

enum class Query { Down, Held, Up };

bool ReadButton(const std::string& name, Query q) {
    if (name.empty()) return false;
    // Key names win here, so the input layer is asked only about names that are not keys.
    if (auto key = KeyCodes::FromName(name)) {
        switch (q) {
            case Query::Down:
                return Input::GetKeyDown(*key);
            case Query::Held:
                return Input::GetKey(*key);
            case Query::Up:
                return Input::GetKeyUp(*key);
        }
    }
    if (!Input::HasAxis(name)) return false;
    switch (q) {
        case Query::Down:
            return Input::GetButtonDown(name);
        case Query::Held:
            return Input::GetButton(name);
        case Query::Up:
            return Input::GetButtonUp(name);
    }
    return false;
}

// Looks up in the opposite order to ReadButton: a name that is both an axis and a key reads as the
// axis. The key fallback gives just 0 or 1, so a single key cannot supply the negative half.
float ReadAxis(const std::string& name, bool raw) {
    if (name.empty()) return 0.0f;
    if (Input::HasAxis(name)) return raw ? Input::GetAxisRaw(name) : Input::GetAxis(name);
    if (auto key = KeyCodes::FromName(name)) return Input::GetKey(*key) ? 1.0f : 0.0f;
    return 0.0f;
}

}  // namespace

InputDevice GenericInput::inputDevice() {
    return g_device;
}
void GenericInput::inputDevice(InputDevice device) {
    g_device = device;
}

const std::string& GenericInput::ActiveName() const {
    switch (g_device) {
        case InputDevice::Joystick:
            return joystick;
        case InputDevice::Mobile:
            return mobile;
        default:
            return keyboard;
    }
}

bool GenericInput::GetButtonDown() const {
    return useInput && ReadButton(ActiveName(), Query::Down);
}
bool GenericInput::GetButton() const {
    return useInput && ReadButton(ActiveName(), Query::Held);
}
bool GenericInput::GetButtonUp() const {
    return useInput && ReadButton(ActiveName(), Query::Up);
}
float GenericInput::GetAxis() const {
    return useInput ? ReadAxis(ActiveName(), false) : 0.0f;
}
float GenericInput::GetAxisRaw() const {
    return useInput ? ReadAxis(ActiveName(), true) : 0.0f;
}

}  // namespace tpc

namespace {
// The unnamed namespace inside tpc still lets this file reach the variable as tpc::g_device.
const ProcessReset::Entry kProcessReset{"GenericInput",
                                        [] { tpc::g_device = tpc::InputDevice::MouseKeyboard; }};
}  // namespace
