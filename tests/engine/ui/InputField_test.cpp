// Input fields: the character limit counts characters, not bytes, and the label follows.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class InputFieldTest : public EngineTest {};

TEST_F(InputFieldTest, TheLimitCutsWholeCharactersAndTheLabelShowsTheText) {
    InputField* field = RectTransform::Create("Name")->gameObject()->AddComponent<InputField>();
    Text* label =
        RectTransform::Create("Label", field->transform())->gameObject()->AddComponent<Text>();
    field->textComponent(label);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });

    field->characterLimit(3);
    field->text("h\xC3\xA9ros");  // "héros": é is two bytes
    EXPECT_EQ(field->text(), "h\xC3\xA9r");
    EXPECT_EQ(label->text(), "h\xC3\xA9r");
    field->text("h\xC3\xA9rx");  // cut to the same text: no change
    field->SetTextWithoutNotify("ab");
    field->DeactivateInputField();
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9r"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
}

}  // namespace
