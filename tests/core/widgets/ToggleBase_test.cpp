// What a toggle shows: objects on and off, colours of labels then images, and texts per record.
#include <string>

#include "core/widgets/ToggleBase.h"
#include "tests/support/EngineFixture.h"

namespace {

using WendoLib::Scripts::Common::ToggleBase::ToggleActive;
using WendoLib::Scripts::Common::ToggleBase::ToggleColor;
using WendoLib::Scripts::Common::ToggleBase::ToggleText;

// Checks what the toggle display classes do when Show and Hide are called directly, without a real
// switch. ToggleActive turns objects on and off, ToggleColor paints labels and images, and
// ToggleText writes a pair of texts per record. The tests set the public fields first, then call
// the two methods and read the state from the targets.
class ToggleBaseTest : public EngineTest {};

TEST_F(ToggleBaseTest, ToggleActiveShowsAndHidesItsObjectsAndSkipsGoneOnes) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* gone = GameObject::Create("Gone");
    auto* active = GameObject::Create("T")->AddComponent<ToggleActive>();
    // The object to be destroyed sits between the two live ones, so b changes only if the loop
    // carries on past the gone entry.
    active->gameObjects = {a, gone, b};
    Object::Destroy(gone);
    StepFrames(1);
    // Hide comes first because new objects start active; calling Show first would prove nothing.
    active->Hide();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    active->Show();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(ToggleBaseTest, ToggleColorPaintsTextsAndImages) {
    auto* color = GameObject::Create("T")->AddComponent<ToggleColor>();
    auto* label = GameObject::Create("L")->AddComponent<Text>();
    auto* image = GameObject::Create("I")->AddComponent<Image>();
    color->texts = {label};
    color->images = {image};
    // The two colours differ from each other, so a label or image that missed one of the calls
    // would keep the wrong one.
    color->colorOn = Color(0, 1, 0, 1);
    color->colorOff = Color(0.5f, 0.5f, 0.5f, 1);
    color->Show();
    EXPECT_EQ(label->color(), color->colorOn);
    EXPECT_EQ(image->color(), color->colorOn);
    color->Hide();
    EXPECT_EQ(label->color(), color->colorOff);
    EXPECT_EQ(image->color(), color->colorOff);
}

TEST_F(ToggleBaseTest, ToggleTextSetsEachLabelToItsText) {
    auto* first = GameObject::Create("A")->AddComponent<Text>();
    auto* second = GameObject::Create("B")->AddComponent<Text>();
    ToggleText texts;
    EXPECT_TRUE(texts.toggles.empty());
    // The last record has no label. Show and Hide run over it as well and must pass it by without
    // touching a null pointer.
    texts.toggles = {{first, "ON", "OFF"}, {second, "Sound on", "Sound off"}, {nullptr, "x", "y"}};
    texts.Show();
    EXPECT_EQ(first->text(), "ON");
    EXPECT_EQ(second->text(), "Sound on");
    texts.Hide();
    EXPECT_EQ(first->text(), "OFF");
    EXPECT_EQ(second->text(), "Sound off");
    // A record can also be switched on its own. Only its label changes, and the second keeps the
    // text from the last Hide.
    texts.toggles[0].Show();
    EXPECT_EQ(first->text(), "ON");
    EXPECT_EQ(second->text(), "Sound off");
}

}  // namespace
