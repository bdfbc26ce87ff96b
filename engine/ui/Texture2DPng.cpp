/*
 * Converts between texture pixels and PNG bytes through libpng's simplified png_image interface.
 * Encode flips the rows to top first and writes them to memory; Decode checks the signature and
 * the size, reads RGBA rows and flips them back. The Texture2D methods at the end are thin
 * wrappers that add the texture's own size and pixel rules. Failures come back as an empty vector
 * or false.
 */
#include "engine/ui/Texture2DPng.h"

#include <png.h>

#include <cstring>

#include "engine/ui/Texture.h"

namespace engine::png {

namespace {

// Copies rows between the texture's order (bottom first) and PNG's (top first).
template <class Src, class Dst>
void FlipRows(const Src* src, Dst* dst, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from source row 2, row 1 from row 1 and row 2 from row
        // 0. Flipping is its own inverse, so both directions share this function.
        std::memcpy(reinterpret_cast<std::uint8_t*>(dst) + static_cast<std::size_t>(y) * row,
                    reinterpret_cast<const std::uint8_t*>(src) +
                        static_cast<std::size_t>(height - 1 - y) * row,
                    row);
    }
}

}  // namespace

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

std::vector<std::uint8_t> Encode(int width, int height, std::span<const Color32> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    std::vector<std::uint8_t> top(pixels.size() * 4);
    FlipRows(pixels.data(), top.data(), width, height);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes into a buffer
    // of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, top.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, top.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool Decode(std::span<const std::uint8_t> bytes, Image& out) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    // Checked before the pixel buffer is allocated, which bounds it to 8192 x 8192 x 4 bytes, or
    // 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
        image.height > kMaxSide) {
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<std::uint8_t> top(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, top.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    Image decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    FlipRows(top.data(), decoded.pixels.data(), width, height);
    // Assigned only after every step has succeeded, so a failed decode leaves the caller's image
    // as it was.
    out = std::move(decoded);
    return true;
}

}  // namespace engine::png

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    engine::png::Image image;
    if (!engine::png::Decode(bytes, image)) return false;
    // The size has to change first, because SetPixels32 refuses a pixel count that differs from
    // the current width x height.
    Reinitialize(image.width, image.height);
    return SetPixels32(std::move(image.pixels));
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (width() <= 0 || height() <= 0) return {};
    return engine::png::Encode(width(), height(), GetPixels32());
}
