/*
 * Feeds the on-screen stick into two named virtual axes: Start obtains them from the registry, and
 * each Update looks the stick up by name again, so a missing stick writes zeros and recentres both
 * axes.
 */
#include "hero/vJoyStick.h"

#include "packages/joystick/OnScreenJoystick.h"
#include "packages/joystick/VirtualAxis.h"

void vJoyStick::Start() {
    horizontalVirtualAxis = VirtualAxisRegistry::GetOrCreateAxis(horizontalAxisName);
    verticalVirtualAxis = VirtualAxisRegistry::GetOrCreateAxis(verticalAxisName);
}

void vJoyStick::Update() {
    OnScreenJoystick* stick = OnScreenJoystick::Find(joystickName);
    const float x = stick ? stick->Horizontal() : 0.0f;
    const float y = stick ? stick->Vertical() : 0.0f;
    if (horizontalVirtualAxis) horizontalVirtualAxis->Update(x);
    if (verticalVirtualAxis) verticalVirtualAxis->Update(y);
}
