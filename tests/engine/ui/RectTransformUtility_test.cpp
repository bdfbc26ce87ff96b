// Screen points to rectangle-local points: overlay canvases scaled by their factor, rotated
// rectangles, and a rectangle behind the camera that the ray never meets.
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

using RectTransformUtilityTest = EngineTest;

TEST_F(RectTransformUtilityTest, OverlayPointsMapThroughTheCanvasScaleAndTheRectsRotation) {
    Canvas* canvas = MakeCanvas();
    canvas->scaleFactor(2.0f);
    // Offsets are scaled by 2 as well, so the centre lies at 960 + 200 = 1160 and 540 + 100 = 640
    // on the screen.
    RectTransform* rt = MakeRect("Box", canvas->transform(), {200, 100}, {100, 50});
    struct Case {
        Vector2 screen, local;
        bool inside;
    } const cases[] = {
        {{1160, 640}, {0, 0}, true},
        {{1260, 640}, {50, 0}, true},
        {{1410, 640}, {125, 0}, false},
        {{1160, 550}, {0, -45}, true},
    };
    // Pixel distances are halved: (1410 - 1160) / 2 = 125 lies beyond the half width of 100, and
    // (550 - 640) / 2 = -45 is within the half height of 50. A point outside still converts; only
    // the containment test says no.
    for (const auto& c : cases) {
        Vector2 local;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.screen, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3);
        EXPECT_NEAR(local.y, c.local.y, 1e-3);
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.screen), c.inside);
    }

    // After a quarter turn the box's own x axis points up the screen, so 100 px above the centre
    // becomes (50, 0).
    rt->localEulerAngles({0, 0, 90});
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {1160, 740}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST_F(RectTransformUtilityTest, ARectangleBehindTheCameraIsNeverHit) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    Canvas* world = MakeCanvas("World");
    world->renderMode(RenderMode::WorldSpace);
    // The camera stands at the origin and looks along +z, so this places the canvas behind it.
    world->transform()->position({0, 0, -10});
    // Starts at a value other than zero, so the check below shows that a miss resets the output.
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world->rectTransform(),
                                                                          {960, 540}, cam, local));
    EXPECT_EQ(local, Vector2(0, 0));

    // Now in front of the camera; the ray through the screen's centre meets the canvas at its
    // middle.
    world->transform()->position({0, 0, 10});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(world->rectTransform(),
                                                                         {960, 540}, cam, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

}  // namespace
