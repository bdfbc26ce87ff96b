// Layout helpers of the developer tools' built-in screens: rectangles laid out in a grid of
// four columns of 400 x 90 from the top-left of their parent, with buttons, labels and inputs.
// Depends on the engine UI.
#pragma once

#include <string>

#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG::ui {

class Grid {
public:
    explicit Grid(Transform* parent) : parent_(parent) {}

    RectTransform* Cell(const std::string& name) {
        RectTransform* r = RectTransform::Create(name, parent_);
        r->anchorMin({0, 1});
        r->anchorMax({0, 1});
        r->sizeDelta({400, 90});
        const int col = index_ % 4, row = index_ / 4;
        r->anchoredPosition({230.0f + 460.0f * col, -80.0f - 120.0f * row});
        ++index_;
        return r;
    }
    Text* AddLabel(const std::string& name, const std::string& text = "") {
        Text* label = Cell(name)->gameObject()->AddComponent<Text>();
        label->text(text);
        return label;
    }
    // A button with an image and a child "Label".
    Button* AddButton(const std::string& name) {
        RectTransform* r = Cell(name);
        r->gameObject()->AddComponent<Image>();
        RectTransform* label = RectTransform::Create("Label", r->transform());
        label->gameObject()->AddComponent<Text>()->text(name);
        return r->gameObject()->AddComponent<Button>();
    }
    InputField* AddInput(const std::string& name, const std::string& text) {
        RectTransform* r = Cell(name);
        r->gameObject()->AddComponent<Image>();
        InputField* input = r->gameObject()->AddComponent<InputField>();
        input->text(text);
        return input;
    }

private:
    Transform* parent_;
    int index_ = 0;
};

}  // namespace VQ_Library::DEBUG::ui
