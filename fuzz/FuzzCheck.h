// Shared by the fuzz targets: a quiet engine log and a property check that stops the run with
// the broken property, so libFuzzer keeps the input as a crash. Depends on the engine log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/system/Debug.h"

namespace fuzz {

// The engine log stays on (its formatting runs) but writes nowhere.
inline void QuietLog() {
    static const bool once = [] {
        Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)once;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Aborts with the property's name when it does not hold.
inline void Check(bool holds, std::string_view property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %.*s\n%.*s\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz
