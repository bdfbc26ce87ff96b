// The third-person camera: it follows its target at the state's offset, switches states by
// name (unknown names change nothing), looks at a lock-on target, and can stop following for
// a time.
#include "packages/tpc/ThirdPersonCamera.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = GameObject::Create("Hero")->transform();
        camera = GameObject::Create("Rig")->AddComponent<ThirdPersonCamera>();
        CameraState far;
        far.name = "Far";
        far.forward = -8.0f;
        camera->states.push_back(far);
        camera->SetMainTarget(target);
    }
    Transform* target = nullptr;
    ThirdPersonCamera* camera = nullptr;
};

TEST_F(CameraTest, FollowsBehindTheTargetAtTheStatesOffset) {
    StepFrames(1);
    const Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.z, -3.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.6f, 1e-3f);
    camera->ChangeState("Far", true);
    StepFrames(1);
    EXPECT_NEAR(camera->transform()->position().z, -8.0f, 1e-3f);
    camera->ChangeState("Nowhere");
    EXPECT_EQ(camera->currentState().name, "Far");
    target->position(Vector3{10, 0, 0});
    StepFrames(120);
    EXPECT_NEAR(camera->transform()->position().x, 10.0f, 0.01f);
}

TEST_F(CameraTest, LooksAtTheLockOnTarget) {
    Transform* enemy = GameObject::Create("Enemy")->transform();
    enemy->position(Vector3{5, 1.6f, 0});
    camera->SetLockTarget(enemy);
    StepFrames(120);
    const Vector3 toEnemy = (enemy->position() - camera->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toEnemy), 0.999f);
    // The rig has swung round behind the hero, opposite the enemy.
    EXPECT_LT(camera->transform()->position().x, -2.0f);
    camera->RemoveLockTarget();
    EXPECT_EQ(camera->lockTarget.get(), nullptr);
}

TEST_F(CameraTest, CancelledFollowResumesAfterItsTime) {
    StepFrames(1);
    camera->CancelFollow(1.0f);
    target->position(Vector3{0, 0, 20});
    StepFrames(30);
    EXPECT_FALSE(camera->isFollowing());
    EXPECT_NEAR(camera->transform()->position().z, -3.0f, 1e-3f);
    StepFrames(60);
    EXPECT_TRUE(camera->isFollowing());
    StepFrames(120);
    EXPECT_NEAR(camera->transform()->position().z, 17.0f, 0.05f);
}

}  // namespace
