/*
 * Names are reduced to 32-bit hashes through a lookup table, and name and tag queries compare only
 * those hashes, so names that collide count as equal.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include <array>
#include <cstdint>

namespace engine::detail {

namespace {
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Works lowest bit first, hence the right shifts and the bit-reversed polynomial.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();
}  // namespace

// CRC-32 of the name's bytes, read as a signed int.
int AnimatorHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // One lookup replaces eight single-bit steps.
    for (unsigned char ch : name) crc = kCrcTable[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine::detail

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Only an info with both hashes zero is rejected as naming no state.
    if (fullPathHash == 0 && shortNameHash == 0) return false;
    const int h = engine::detail::AnimatorHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    if (fullPathHash == 0) return false;
    return engine::detail::AnimatorHash(tag) == tagHash;
}
