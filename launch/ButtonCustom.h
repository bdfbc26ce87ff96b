// ButtonCustom: an onboarding button whose kind and screen position the remote configuration
// picks, and whose colour and text it may restyle ("none" keeps the editor's value).
// Depends on the engine UI and CommonHelper (colour texts).
#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "services/remoteconfig/CustomConfig.h"

class Image;
class Text;

namespace WendoLib::CustomButton {

class ButtonCustom final : public ScriptComponent {
public:
    using ButtonType = Splash::ButtonCustomEnums::ButtonType;
    using ButtonPosition = Splash::ButtonCustomEnums::ButtonPosition;

    ButtonType type = ButtonType::ScreenButton;
    ButtonPosition pos = ButtonPosition::Center;
    // When unset: the image on the button's object, the label on its first child.
    Ref<Image> background;
    Ref<Text> text;

    // WithImage buttons only.
    void CustomButtonColor(const std::string& value);
    void CustomTxt(const std::string& value);
    void CustomTxtColor(const std::string& value);

private:
    Image* Background();
    Text* Label();
};

}  // namespace WendoLib::CustomButton
