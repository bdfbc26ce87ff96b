// Layer masks over the 32 object layers, and the names content gives those layers (layer 0 is
// "Default"; the others are unnamed until named). Depends on the standard library only.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer with that name, or -1.
    static int NameToLayer(std::string_view layerName);
    // The layer's name, or "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
    // Names a layer (an empty name clears it). Refused with an error line when the layer is out
    // of range or the name is taken by another layer.
    static bool SetLayerName(int layer, std::string_view name);
    // True when the layer is one of the mask's.
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((mask >> layer) & 1) != 0;
    }
};
