/*
 * Checks the tweens for rectangles, images, canvas groups and labels: that they end on their
 * targets, leave neighbouring values alone and follow the right clock. The fixture puts an image
 * and a canvas group on one panel, with a text label under it. Run adds the starting frame for new
 * tweens, so plain StepFrames calls are used to continue those already started.
 */
#include "engine/tween/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class UiTweensTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rect = RectTransform::Create("Panel");
        image = rect->gameObject()->AddComponent<Image>();
        group = rect->gameObject()->AddComponent<CanvasGroup>();
        label =
            RectTransform::Create("Label", rect->transform())->gameObject()->AddComponent<Text>();
    }
    // The frame that starts new tweens, then `seconds` in frames of 0.125 s.
    void Run(float seconds) {
        StepFrames(1, 0.125f);
        StepFrames(static_cast<int>(seconds / 0.125f + 0.5f), 0.125f);
    }
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
};

TEST_F(UiTweensTest, RectanglesMoveAndResize) {
    rect->anchoredPosition(Vector2(0, 10));
    // The way is 30 across and 40 up, which makes the 50 units.
    auto move = Tweens::AnchorPos(rect, Vector2(30, 50), 10.0f);  // 50 units at 10 per second
    move->SetSpeedBased();
    EXPECT_FLOAT_EQ(move->Duration(), 5.0f);
    auto size = Tweens::SizeDelta(rect, Vector2(300, 250), 1.0f);
    // Long enough for the slower move; the resize ends after 1 s and must hold its size for the
    // rest.
    Run(5.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 50));
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 250));
    auto y = Tweens::AnchorPosY(rect, -20.0f, 1.0f);
    Run(1.0f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -20));  // x kept
}

TEST_F(UiTweensTest, FillsColoursAndFades) {
    image->color(Color(1.0f, 0.5f, 0.25f, 1.0f));
    auto fade = Tweens::Fade(image, 0.0f, 1.0f);
    fade->SetEase(Ease::Linear);
    image->fillAmount(0.0f);
    auto fill = Tweens::Fill(image, 1.0f, 0.5f);
    group->alpha(0.0f);
    auto show = Tweens::Fade(group, 1.0f, 0.5f);
    show->SetUpdate(true);
    Time::timeScale(0.0f);  // only the unscaled group fade moves
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    Time::timeScale(1.0f);
    // These four frames make 0.5 s: the whole of the fill but half of the 1 s fade, so alpha stops
    // at 0.5. Both started during the frozen Run, so no extra frame is needed.
    StepFrames(4, 0.125f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(image->color(), Color(1.0f, 0.5f, 0.25f, 0.5f));  // only the alpha moved

    auto tint = Tweens::ColorTo(label, Color::red, 0.25f);
    Run(0.25f);
    EXPECT_EQ(label->color(), Color::red);
}

TEST_F(UiTweensTest, TypedTextKeepsTagsWholeAndTakesLettersTimesSecondsPerLetter) {
    const std::string text = "<b>Save</b> the <color=#ff0000>city</color> ok";  // 16 letters
    auto typing = Tweens::TypeText(label, text, 20.0f);  // 20 letters per second
    typing->SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(typing->Duration(), 0.8f);
    // The starting frame already writes the text for zero letters, which is just the opening tag.
    StepFrames(1, 0.1f);
    EXPECT_EQ(label->text(), "<b>");
    // 0.3 s at 20 letters per second; the space after the closing tag counts as the fifth letter.
    StepFrames(3, 0.1f);  // 6 letters
    EXPECT_EQ(label->text(), "<b>Save</b> t");
    StepFrames(4, 0.1f);  // 14 letters: tags up to the next letter come along
    EXPECT_EQ(label->text(), "<b>Save</b> the <color=#ff0000>city</color> ");
    StepFrames(1, 0.1f);
    EXPECT_EQ(label->text(), text);
    EXPECT_FALSE(typing->IsActive());

    // Twenty plain letters at 0.05 s each take 1 s.
    auto plain = Tweens::TypeText(label, std::string(20, 'a'), 1.0f / 0.05f);
    // The speed is in letters per second, so a time per letter is passed in as its inverse: 20
    // letters at 20 per second.
    plain->SetSpeedBased();
    EXPECT_FLOAT_EQ(plain->Duration(), 1.0f);
}

}  // namespace
