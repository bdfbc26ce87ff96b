#include "core/widgets/ToggleBase.h"

#include "core/helpers/CommonHelper.h"

namespace WendoLib::Scripts::Common::ToggleBase {

namespace {

template <class T>
void Paint(const std::vector<Ref<T>>& graphics, const Color& color) {
    for (const Ref<T>& graphic : graphics)
        if (graphic) graphic->color(color);
}

}  // namespace

void ToggleActive::DefineClass(ClassDefinition<ToggleActive>& c) {
    c.Method("Show", &ToggleActive::Show).Method("Hide", &ToggleActive::Hide);
}

void ToggleActive::Show() {
    for (const Ref<GameObject>& object : gameObjects) CommonHelper::ShowObject(object.get());
}

void ToggleActive::Hide() {
    for (const Ref<GameObject>& object : gameObjects) CommonHelper::HideObject(object.get());
}

void ToggleColor::DefineClass(ClassDefinition<ToggleColor>& c) {
    c.Method("Show", &ToggleColor::Show).Method("Hide", &ToggleColor::Hide);
}

void ToggleColor::Show() {
    Paint(texts, colorOn);
    Paint(images, colorOn);
}

void ToggleColor::Hide() {
    Paint(texts, colorOff);
    Paint(images, colorOff);
}

void ToggleText::ChangeTxtToggle::Show() {
    if (tmp) tmp->text(txtOn);
}

void ToggleText::ChangeTxtToggle::Hide() {
    if (tmp) tmp->text(txtOff);
}

void ToggleText::Show() {
    for (ChangeTxtToggle& toggle : toggles) toggle.Show();
}

void ToggleText::Hide() {
    for (ChangeTxtToggle& toggle : toggles) toggle.Hide();
}

}  // namespace WendoLib::Scripts::Common::ToggleBase
