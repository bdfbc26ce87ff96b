// The minimap camera looks straight down from above its target, turning with its heading.
#include "packages/minimap/MinimapCamera.h"

#include "tests/support/EngineFixture.h"

namespace {

class MinimapCameraTest : public EngineTest {};

TEST_F(MinimapCameraTest, StaysAboveTheTargetLookingDown) {
    Transform* anchor = GameObject::Create("MinimapAnchor")->transform();
    anchor->position({5, 2, 7});
    anchor->eulerAngles({0, 30, 0});
    auto* minimap = GameObject::Create("Minimap")->AddComponent<MinimapCamera>();
    minimap->height = 50;
    minimap->SetTarget(anchor);
    StepFrames(1);
    // The height is added to the target's own: 2 + 50 = 52.
    EXPECT_EQ(minimap->transform()->position(), (Vector3{5, 52, 7}));
    EXPECT_NEAR(Vector3::Distance(minimap->transform()->forward(), Vector3::down), 0.0f, 1e-4f);
    // Looking straight down leaves the heading open, so the yaw is checked apart from the forward
    // direction.
    EXPECT_NEAR(minimap->transform()->eulerAngles().y, 30.0f, 1e-3f);

    minimap->rotateWithTarget = false;
    anchor->position({0, 0, 0});
    StepFrames(1);
    EXPECT_EQ(minimap->transform()->position(), (Vector3{0, 50, 0}));
    // Without rotation the yaw goes back to 0, although the anchor is still turned by 30 degrees.
    EXPECT_NEAR(minimap->transform()->eulerAngles().y, 0.0f, 1e-3f);

    // Once its target is destroyed the camera stays where it last was.
    Object::Destroy(anchor->gameObject());
    StepFrames(2);
    EXPECT_EQ(minimap->transform()->position(), (Vector3{0, 50, 0}));
}

}  // namespace
