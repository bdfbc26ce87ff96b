// vJoyStick: the bridge from the on-screen movement stick to the virtual input axes the
// character controller reads. Axes already registered under the names are shared. Depends on
// packages/joystick.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/ScriptComponent.h"

class VirtualAxis;

class vJoyStick final : public ScriptComponent {
public:
    std::shared_ptr<VirtualAxis> horizontalVirtualAxis;
    std::shared_ptr<VirtualAxis> verticalVirtualAxis;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    std::string joystickName = "Movement";

    void Start() override;
    // Writes the stick's values into the two axes (0 without a stick).
    void Update() override;
};
