/*
 * Keeps one table of 32 layer names and searches it by name or by index. NameToLayer does the
 * lookup for GetMask and for the duplicate check in SetLayerName, and ResetStatics puts the table
 * back to its starting state.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them, layer 1 at the start.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == layerName) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("Layer {} is out of range (0 to 31).", layer);
        return false;
    }
    int owner = NameToLayer(name);
    // An empty name gives owner -1 and passes, so several layers can be unnamed; giving a layer
    // the name it already has passes too.
    if (owner >= 0 && owner != layer) {
        Debug::LogError("Layer name \"{}\" is already used by layer {}.", name, owner);
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

namespace {
void ResetStatics() {
    Names() = {};
    Names()[0] = "Default";
}

const ProcessReset::Entry kProcessReset{"LayerMask", ResetStatics};
}  // namespace
