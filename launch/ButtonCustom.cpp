/*
 * Applies remote style values to a button, finding its image and label on first use and keeping
 * the references. Each setter checks for "none" before it looks anything up, so an unstyled part
 * is left untouched.
 */
#include "launch/ButtonCustom.h"

#include "core/helpers/CommonHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WendoLib::CustomButton {

namespace {
bool Keeps(const std::string& value) {
    return value == "none";
}
}  // namespace

Image* ButtonCustom::Background() {
    if (!background) background = GetComponent<Image>();
    return background.get();
}

Text* ButtonCustom::Label() {
    // The child count is tested because GetChild(0) needs a child; a button without one has no
    // label, and the text setters then do nothing.
    if (!text && transform()->childCount() > 0)
        text = transform()->GetChild(0)->GetComponent<Text>();
    return text.get();
}

void ButtonCustom::CustomButtonColor(const std::string& value) {
    // Other button kinds keep their colour even when a value is configured.
    if (Keeps(value) || type != ButtonType::WithImage) return;
    if (Image* image = Background()) image->color(CommonHelper::HexToColor(value));
}

void ButtonCustom::CustomTxt(const std::string& value) {
    if (Keeps(value)) return;
    if (Text* label = Label()) label->text(value);
}

void ButtonCustom::CustomTxtColor(const std::string& value) {
    if (Keeps(value)) return;
    if (Text* label = Label()) label->color(CommonHelper::HexToColor(value));
}

}  // namespace WendoLib::CustomButton
