// PNG bytes of texture pixels: encoding of RGBA pixels and decoding of PNG bytes into them;
// Texture2D's EncodeToPNG and LoadImage are defined over these. Pixels run row by row from the
// bottom row up, as textures keep them. Depends on libpng and the math Color32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine::png {

// Larger images are refused when decoding (their pixels would not fit any texture).
constexpr int kMaxSide = 8192;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, bottom row first
};

// The PNG bytes of `pixels` (width * height, bottom row first); empty when the size does not
// match the pixels or is not positive.
std::vector<std::uint8_t> Encode(int width, int height, std::span<const Color32> pixels);

// True and the image when `bytes` are a complete PNG of at most kMaxSide pixels a side (any
// colour type; converted to 8-bit RGBA); false, with `out` untouched, for anything else.
bool Decode(std::span<const std::uint8_t> bytes, Image& out);

}  // namespace engine::png
