// WorldText: a text drawn in the world at its object (floating damage numbers, labels over
// characters): the text, its colour and size (state only). Depends on engine/fx/Renderer.h.
#pragma once

#include <string>

#include "engine/fx/Renderer.h"
#include "engine/math/Color.h"

class WorldText final : public Renderer {
public:
    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    Color color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    // Height of a character in world units.
    float characterSize() const { return characterSize_; }
    void characterSize(float value) { characterSize_ = value; }

private:
    std::string text_;
    Color color_ = Color::white;
    float characterSize_ = 1.0f;
};
