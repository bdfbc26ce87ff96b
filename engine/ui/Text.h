// Text: a UI label (one class for plain and rich labels): its text, colour (Graphic), font
// size and rich-text switch. Depends on Graphic.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    float fontSize() const { return fontSize_; }
    void fontSize(float value) { fontSize_ = value; }
    // Tags such as <color=...> are markup, not shown characters.
    bool richText() const { return richText_; }
    void richText(bool value) { richText_ = value; }

private:
    std::string text_;
    float fontSize_ = 14.0f;
    bool richText_ = true;
};
