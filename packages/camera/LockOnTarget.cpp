/*
 * Keeps one shared list of enabled markers: enabling appends, disabling removes, and a query drops
 * dead references before it hands out raw pointers.
 */
#include "packages/camera/LockOnTarget.h"

#include <algorithm>

#include "engine/runtime/Transform.h"
#include "engine/system/ProcessReset.h"

namespace {

std::vector<Ref<LockOnTarget>>& Markers() {
    // Built on first use, so the order in which files initialise their statics does not matter.
    static std::vector<Ref<LockOnTarget>> markers;
    return markers;
}

}  // namespace

Vector3 LockOnTarget::Position() const {
    return transform()->position() + offset;
}

std::vector<LockOnTarget*> LockOnTarget::All() {
    // Pruned first, so the loop below meets live markers only.
    std::erase_if(Markers(), [](const Ref<LockOnTarget>& m) { return !m.alive(); });
    std::vector<LockOnTarget*> result;
    for (const auto& m : Markers()) result.push_back(m.get());
    return result;
}

void LockOnTarget::OnEnable() {
    Markers().emplace_back(this);
}

void LockOnTarget::OnDisable() {
    std::erase_if(Markers(), [this](const Ref<LockOnTarget>& m) { return m.get() == this; });
}

namespace {
const ProcessReset::Entry kProcessReset{"LockOnTarget", [] { Markers().clear(); }};
}  // namespace
