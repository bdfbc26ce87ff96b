// The orbit camera reads the free-look record: turn and zoom once per record, the forced
// direction only when the camera wants it, and a record without a moving finger does nothing.
#include "packages/camera/OrbitCamera.h"

#include "tests/support/EngineFixture.h"

namespace {

class OrbitCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = GameObject::Create("Hero")->transform();
        orbit = GameObject::Create("Camera")->AddComponent<OrbitCamera>();
        orbit->SetTarget(hero);
        orbit->targetOffset = {};
        orbit->SetAngles(0, 0);
        StepFrames(1);
    }
    FreeLookInputRecord Drag(Vector2 input) {
        FreeLookInputRecord r;
        r.freeLook = true;
        r.cameraInput = input;
        return r;
    }
    Transform* hero = nullptr;
    OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, RecordHasInputOnlyWithFreeLookAndAMove) {
    FreeLookInputRecord r;
    EXPECT_FALSE(r.HasInput());
    r.cameraInput = {1, 0};
    EXPECT_FALSE(r.HasInput());
    r.freeLook = true;
    EXPECT_TRUE(r.HasInput());
    r.cameraInput = {};
    EXPECT_FALSE(r.HasInput());
}

TEST_F(OrbitCameraTest, TurnsAndZoomsOncePerRecord) {
    EXPECT_EQ(orbit->transform()->position(), (Vector3{0, 0, -5}));
    orbit->UpdateInput(Drag({180, 0}));  // 0.5 degrees per unit
    StepFrames(3);
    EXPECT_NEAR(orbit->yaw(), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(orbit->transform()->position(), {-5, 0, 0}), 0.0f, 1e-3f);

    FreeLookInputRecord zoom;
    zoom.zoomInput = 100;  // far beyond the limit
    orbit->UpdateInput(zoom);
    StepFrames(1);
    EXPECT_FLOAT_EQ(orbit->distance, orbit->minDistance);

    orbit->UpdateInput(Drag({0, 1000}));  // pitch is clamped
    StepFrames(1);
    EXPECT_FLOAT_EQ(orbit->pitch(), orbit->minPitch);
}

TEST_F(OrbitCameraTest, ForcedDirectionOnlyWhenWanted) {
    hero->eulerAngles({0, 45, 0});
    FreeLookInputRecord r;
    r.forceTargetDirection = true;
    orbit->UpdateInput(r);
    StepFrames(1);
    EXPECT_FALSE(orbit->ForcedDirectionWanted());
    EXPECT_NEAR(orbit->yaw(), 0.0f, 1e-3f);

    orbit->forceDirectionAllowed = true;
    EXPECT_TRUE(orbit->ForcedDirectionWanted());
    StepFrames(1);
    EXPECT_NEAR(orbit->yaw(), 45.0f, 1e-3f);
}

}  // namespace
