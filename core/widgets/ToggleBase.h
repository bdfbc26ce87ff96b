// What a toggle's state shows: objects shown or hidden (ToggleActive), colours of labels and
// images (ToggleColor) and label texts (ToggleText), each through Show() for on and Hide() for
// off. Depends on engine/ui and CommonHelper.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WendoLib::Scripts::Common::ToggleBase {

class ToggleActive : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ToggleActive>& c);
    void Show();  // activates every object
    void Hide();  // deactivates every object

    std::vector<Ref<GameObject>> gameObjects;
};

class ToggleColor : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<ToggleColor>& c);
    void Show();  // colorOn to the texts, then to the images
    void Hide();  // colorOff in the same order

    std::vector<Ref<Text>> texts;
    std::vector<Ref<Image>> images;
    Color colorOn = Color::white;
    Color colorOff = Color::white;
};

struct ToggleText {
    struct ChangeTxtToggle {
        Ref<Text> tmp;
        std::string txtOn;
        std::string txtOff;
        void Show();
        void Hide();
    };

    void Show();  // each label to its txtOn
    void Hide();  // each label to its txtOff

    std::vector<ChangeTxtToggle> toggles;
};

}  // namespace WendoLib::Scripts::Common::ToggleBase
