#include "packages/joystick/InputAxisBridge.h"

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"

// The input layer offers no source hook for named axes yet; it keeps one written value per
// registered name (the value injection also used by the runner), and its queries take the
// larger magnitude of that value and the entry's keys.
namespace packages::detail {

bool DeclareInputAxis(const std::string& name) {
    if (Input::HasAxis(name)) return false;
    InputAxis entry;
    entry.name = name;
    entry.type = AxisType::JoystickAxis;
    Input::AddAxis(entry);
    return true;
}

void WriteInputAxis(const std::string& name, float value) {
    // The input layer drops its registry at engine shutdown; declare the name again then.
    if (!Input::HasAxis(name)) DeclareInputAxis(name);
    InputSimulator::SetAxis(name, value);
}

void WithdrawInputAxis(const std::string& name, bool addedByBridge) {
    if (!Input::HasAxis(name)) return;
    if (addedByBridge)
        Input::RemoveAxis(name);
    else
        InputSimulator::SetAxis(name, 0.0f);
}

}  // namespace packages::detail
