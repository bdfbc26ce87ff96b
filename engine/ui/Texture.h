// Image assets: Texture (a named picture with a size in pixels and a filter mode) and
// Texture2D, which may hold RGBA pixels. Render textures and video targets derive from
// Texture too. Depends on Object and Color.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Object.h"

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Object {
public:
    Texture() = default;
    Texture(std::string name, int width, int height)
        : Object(std::move(name)),
          width_(width < 0 ? 0 : width),
          height_(height < 0 ? 0 : height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void filterMode(FilterMode value) { filterMode_ = value; }

protected:
    void SetSize(int width, int height) {
        width_ = width < 0 ? 0 : width;
        height_ = height < 0 ? 0 : height;
    }

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height) : Texture2D("", width, height) {}
    Texture2D(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height) {
        SetSize(width, height);
        pixels_.clear();
    }

    // width x height pixels, row by row from the bottom row; transparent black until set
    // (a texture that is only a named size keeps no pixels).
    std::vector<Color32> GetPixels32() const {
        return pixels_.empty() ? std::vector<Color32>(Area()) : pixels_;
    }
    // Takes the pixels when there are exactly width x height of them; false otherwise.
    bool SetPixels32(std::vector<Color32> pixels) {
        if (pixels.size() != Area()) return false;
        pixels_ = std::move(pixels);
        return true;
    }
    // Outside the texture, or before pixels were set: transparent black.
    Color32 GetPixel32(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height() || pixels_.empty()) return {};
        return pixels_[static_cast<std::size_t>(y) * width() + x];
    }
    // Uploading is a no-op here; kept so callers read as usual.
    void Apply() {}

    // Decodes PNG bytes into this texture, resizing it to the image. False (the texture
    // unchanged) when the bytes are no readable PNG. Defined in Texture2DPng.cpp.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // The PNG encoding of the pixels; empty for an empty texture. Defined in Texture2DPng.cpp.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::size_t Area() const { return static_cast<std::size_t>(width()) * height(); }

    std::vector<Color32> pixels_;
};
