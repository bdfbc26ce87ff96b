/*
 * Keeps shared axes in a map by name and passes their values to the input layer through the
 * bridge. Registering marks an axis and sends its current value, and updates write through from
 * then on. Unregistering clears the mark, withdraws the source and drops the map's share of the
 * axis.
 */
#include "packages/joystick/VirtualAxis.h"

#include <cmath>
#include <map>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "packages/joystick/InputAxisBridge.h"

namespace {

std::map<std::string, std::shared_ptr<VirtualAxis>>& Axes() {
    static std::map<std::string, std::shared_ptr<VirtualAxis>> axes;
    return axes;
}

}  // namespace

void VirtualAxis::Update(float value) {
    value_ = std::isfinite(value) ? value : 0.0f;
    // Without this test, an update through a pointer kept after removal would create the withdrawn
    // source again.
    if (registered_) packages::detail::WriteInputAxis(name_, value_);
}

bool VirtualAxisRegistry::AxisExists(const std::string& name) {
    return Axes().count(name) != 0;
}

std::shared_ptr<VirtualAxis> VirtualAxisRegistry::GetAxis(const std::string& name) {
    auto it = Axes().find(name);
    return it == Axes().end() ? nullptr : it->second;
}

bool VirtualAxisRegistry::RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis || axis->name().empty()) {
        Debug::LogError("VirtualAxisRegistry: an axis needs a name");
        return false;
    }
    auto it = Axes().find(axis->name());
    if (it != Axes().end()) {
        // Registering the same object twice succeeds and changes nothing.
        if (it->second == axis) return true;
        Debug::LogError("VirtualAxisRegistry: there is already a virtual axis named \"{}\"",
                        axis->name());
        return false;
    }
    Axes().emplace(axis->name(), axis);
    axis->registered_ = true;
    // A value set before registering has not reached the input layer yet; this write sends it and
    // creates the source.
    packages::detail::WriteInputAxis(axis->name(), axis->value_);
    return true;
}

std::shared_ptr<VirtualAxis> VirtualAxisRegistry::GetOrCreateAxis(const std::string& name) {
    if (auto axis = GetAxis(name)) return axis;
    auto axis = std::make_shared<VirtualAxis>(name);
    // Fails here only for an empty name, as a registered name has already returned above.
    if (!RegisterVirtualAxis(axis)) return nullptr;
    return axis;
}

bool VirtualAxisRegistry::SetAxisValue(const std::string& name, float value) {
    auto axis = GetAxis(name);
    if (!axis) {
        Debug::LogWarning("VirtualAxisRegistry: no virtual axis named \"{}\"", name);
        return false;
    }
    axis->Update(value);
    return true;
}

float VirtualAxisRegistry::GetAxisValue(const std::string& name) {
    auto axis = GetAxis(name);
    return axis ? axis->GetValue() : 0.0f;
}

void VirtualAxisRegistry::UnregisterVirtualAxis(const std::string& name) {
    auto it = Axes().find(name);
    if (it == Axes().end()) return;
    // Others may still hold the axis after the erase; the flag tells them that it no longer feeds
    // input.
    it->second->registered_ = false;
    packages::detail::WithdrawInputAxis(name);
    // Must stay the last step: Clear passes the map's own key as the name, and the erase destroys
    // it.
    Axes().erase(it);
}

void VirtualAxisRegistry::Clear() {
    while (!Axes().empty()) UnregisterVirtualAxis(Axes().begin()->first);
}

namespace {
const ProcessReset::Entry kProcessReset{"VirtualAxis", [] { Axes().clear(); }};
}  // namespace
