// InputField: an editable text; onValueChanged reports each change of the text and
// onEndEdit the end of an edit. Its label shows the text. Depends on Selectable, Text and
// BoundEvent.
#pragma once

#include <string>

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

class Text;

class InputField final : public Selectable {
public:
    using OnChangeEvent = BoundEvent<std::string>;
    using SubmitEvent = BoundEvent<std::string>;

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit (when above 0); raises onValueChanged when it changed.
    void text(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    // 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void characterLimit(int value);
    Text* textComponent() const;
    void textComponent(Text* value);
    // Ends an edit: raises onEndEdit with the text.
    void DeactivateInputField();

private:
    void Set(std::string value, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
};
