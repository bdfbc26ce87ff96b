// Image assets: Texture (a named picture with a size in pixels) and Texture2D. Render
// textures and video targets derive from Texture too. Depends on Object.
#pragma once

#include <string>

#include "engine/runtime/Object.h"

class Texture : public Object {
public:
    Texture() = default;
    Texture(std::string name, int width, int height)
        : Object(std::move(name)), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 0;
    int height_ = 0;
};

class Texture2D : public Texture {
public:
    Texture2D() = default;
    Texture2D(int width, int height) : Texture("", width, height) {}
    Texture2D(std::string name, int width, int height) : Texture(std::move(name), width, height) {}
    // Changes the size (the texture's pixels, when it has any, are its owner's business).
    void Reinitialize(int width, int height) { SetSize(width, height); }
};
