/*
 * Keeps the text, its label and the listeners in step. Changes to the text go through Set, which
 * cuts, compares, stores, updates the label and only then notifies, so listeners find the new text
 * in place.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace {

// Cuts a UTF-8 text to `limit` characters, never inside a character.
std::string CutToCharacters(std::string s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: "aéb" with limit 2
        // is cut at byte 3, after the two-byte é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) {
            s.resize(i);
            break;
        }
    }
    return s;
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    value = CutToCharacters(std::move(value), characterLimit_);
    if (value == text_) return;
    text_ = std::move(value);
    if (Text* label = textComponent()) label->text(text_);
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::characterLimit(int value) {
    characterLimit_ = value;
    // A lower limit cuts the present text at once, and listeners hear of it only if it got
    // shorter.
    Set(text_, true);
}

Text* InputField::textComponent() const {
    return textComponent_.get();
}

void InputField::textComponent(Text* value) {
    textComponent_ = value;
    if (value) value->text(text_);
}

void InputField::DeactivateInputField() {
    onEndEdit.Invoke(text_);
}
