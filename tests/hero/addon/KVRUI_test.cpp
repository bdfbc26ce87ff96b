/*
 * Checks the static helpers that set sprites, colours and alphas on UI graphics, then a scroll
 * view whose dragging can be switched off. The first fixture builds one canvas with an image, a
 * raw image and a text for the helpers to act on. The scroll test builds its own view and sends
 * simulated drags through an event system, so it covers the whole input path.
 */
#include "hero/addon/KVRUI.h"

#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;
using namespace uitest;

namespace {

class KVRUITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage("Icon", canvas->transform(), {100, 100});
        raw = MakeRect("Raw", canvas->transform(), {100, 100})
                  ->gameObject()
                  ->AddComponent<RawImage>();
        text =
            MakeRect("Label", canvas->transform(), {100, 30})->gameObject()->AddComponent<Text>();
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    RawImage* raw = nullptr;
    Text* text = nullptr;
    Sprite star{"Star", 32, 32};
};

TEST_F(KVRUITest, SpritesColoursAndAlphas) {
    const Color red{1, 0, 0, 1};
    image->color(red);
    KVRUI::SetSprite(image, &star, 0.5f);  // keeps the colour
    EXPECT_EQ(image->sprite(), &star);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
    // With no alpha given, a null sprite empties the image.
    KVRUI::SetSprite(image, nullptr);
    EXPECT_EQ(image->sprite(), nullptr);
    KVRUI::SetSprite(image, &star, Color{0, 1, 0, 1}, 0.25f);
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 0.25f}));
    // Clearing drops the sprite and sets alpha to 0 but keeps the green, so a later SetAlpha
    // brings the same tint back.
    KVRUI::ClearSprite(image);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 0}));

    KVRUI::SetAlpha(image, 0.8f);
    KVRUI::SetAlpha(raw, 0.3f);
    KVRUI::SetAlpha(text, 0.6f);
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 0.8f}));
    // The raw image was never tinted, so its white is the colour it was created with.
    EXPECT_EQ(raw->color(), (Color{1, 1, 1, 0.3f}));
    EXPECT_EQ(text->color().a, 0.6f);
    KVRUI::SetColor(image, red);
    KVRUI::SetColor(text, red);
    EXPECT_EQ(image->color(), red);
    EXPECT_EQ(text->color(), red);
}

TEST_F(KVRUITest, CallsWithoutAGraphicDoNothing) {
    KVRUI::SetSprite(nullptr, &star);
    KVRUI::SetSprite(nullptr, &star, 0.5f);
    KVRUI::SetSprite(nullptr, &star, Color{}, 0.5f);
    KVRUI::ClearSprite(nullptr);
    // The casts choose the overload; a bare nullptr would fit several pointer types and not
    // compile.
    KVRUI::SetAlpha(static_cast<Image*>(nullptr), 0.5f);
    KVRUI::SetAlpha(static_cast<RawImage*>(nullptr), 0.5f);
    KVRUI::SetAlpha(static_cast<Text*>(nullptr), 0.5f);
    KVRUI::SetColor(static_cast<Image*>(nullptr), Color{});
    KVRUI::SetColor(static_cast<Text*>(nullptr), Color{});
    // Passing means getting here without a crash, as there is no graphic to inspect.
    SUCCEED();
}

class ScrollGateTest : public EngineTest {};

TEST_F(ScrollGateTest, DragsMoveTheContentOnlyWhileUseDragIsSet) {
    MakeEventSystem();
    Image* view = MakeImage("View", MakeCanvas()->transform(), {600, 400});
    auto* scroll = view->gameObject()->AddComponent<mvScrollRect>();
    RectTransform* content = MakeRect("Content", view->transform(), {600, 1200});
    scroll->content(content);
    scroll->horizontal(false);
    // Unrestricted movement has no bounds to pull the content back, so its position shows the drag
    // alone.
    scroll->movementType(ScrollRect::MovementType::Unrestricted);
    auto drag = [&](float dy) {
        // A failed ASSERT inside the lambda leaves the lambda, not the test, so the expectations
        // after it still run.
        ASSERT_TRUE(InputSimulator::Drag("Canvas/View", {0, dy}, 0.1f));
        ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 60));
    };
    // The blocked drag comes first, while the content is still at 0, so any movement would show.
    scroll->useDrag = false;
    drag(200);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(scroll->dragging());
    scroll->useDrag = true;
    drag(200);
    // Half of the 200 dragged is enough: this proves direction and rough size, not the exact
    // travel.
    EXPECT_GT(content->anchoredPosition().y, 100.0f);
}

}  // namespace
