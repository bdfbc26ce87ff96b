// Canvas scaling: the factor for each match mode, the root canvas laid over the screen in UI
// units, and a screen change picked up at the next frame.
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using CanvasScalerTest = EngineTest;

// The screen size is passed in as an argument, so the cases need no real change of resolution.
TEST_F(CanvasScalerTest, ScaleWithScreenSizeFactorsForEachMatchMode) {
    struct Case {
        const char* name;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        Vector2 reference, screen;
        float factor;
    } const cases[] = {
        {"match width",
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0,
         {1080, 1920},
         {1920, 1080},
         1920.0f / 1080.0f},
        {"match height",
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         1,
         {1080, 1920},
         {1920, 1080},
         1080.0f / 1920.0f},
        {"half way blends in log space",
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1080, 1920},
         {1920, 1080},
         1.0f},
        {"expand",
         CanvasScaler::ScreenMatchMode::Expand,
         0,
         {1920, 1080},
         {1280, 1024},
         1280.0f / 1920.0f},
        {"shrink",
         CanvasScaler::ScreenMatchMode::Shrink,
         0,
         {1920, 1080},
         {1280, 1024},
         1024.0f / 1080.0f},
        {"empty reference gives 1",
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0,
         {0, 0},
         {1280, 1024},
         1.0f},
    };
    CanvasScaler* scaler = GameObject::Create("S")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // For 1920 x 1080 over 1080 x 1920 the width ratio is 1.78 and the height ratio 0.5625; half
    // way in log space is sqrt(1.78 x 0.5625) = 1, where a plain average would give 1.17. Expand
    // takes the smaller of 1280/1920 = 0.667 and 1024/1080 = 0.948, Shrink the larger. One scaler
    // serves all cases, so each sets all three inputs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->screenMatchMode(c.mode);
        scaler->matchWidthOrHeight(c.match);
        scaler->referenceResolution(c.reference);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.factor, 1e-4);
    }
}

TEST_F(CanvasScalerTest, TheRootCanvasCoversTheScreenInUiUnitsAndFollowsItsChanges) {
    RectTransform* rt = RectTransform::Create("Canvas");
    Canvas* canvas = rt->gameObject()->AddComponent<Canvas>();
    CanvasScaler* scaler = rt->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Both ratios are 2 on the 1920 x 1080 screen, so the match mode has no influence on the
    // factor.
    scaler->referenceResolution({960, 540});

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(rt->rect().size(), Vector2(960, 540));
    // The position is the screen's centre in pixels, while the rect is in UI units: 960 x 540
    // units at scale 2 cover 1920 x 1080 pixels.
    EXPECT_EQ(rt->transform()->position(), Vector3(960, 540, 0));
    EXPECT_EQ(rt->transform()->localScale(), Vector3(2, 2, 2));

    Screen::SetResolution(960, 540);
    // The new size takes effect with the next frame: 960 / 960 gives a factor of 1, and the size
    // in UI units stays the same.
    StepFrames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(rt->rect().size(), Vector2(960, 540));

    // With the scaler off, nothing else sets the factor, so the 1 read below is the old value kept
    // after the refusal.
    rt->gameObject()->GetComponent<CanvasScaler>()->enabled(false);
    canvas->scaleFactor(0.0f);  // refused: it would make the canvas endless
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

}  // namespace
