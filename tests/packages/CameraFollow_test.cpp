// The follow controller: it takes the camera behind its target and keeps it there; a cancel
// eases the camera back to its pose from before the follow over the given seconds.
#include "packages/camera/CameraFollow.h"

#include "tests/support/EngineFixture.h"

namespace {

class CameraFollowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bus = GameObject::Create("Bus")->transform();
        bus->position({10, 0, 20});
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->position(home);
        follow = cam->AddComponent<CameraFollow>();
        follow->offset = {0, 2, -6};
        StepFrames(1);
    }
    Vector3 camPos() const { return follow->transform()->position(); }

    const Vector3 home{0, 5, -10};
    Transform* bus = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, FollowsTheMovingTargetUntilCancelledThenEasesBack) {
    ASSERT_TRUE(follow->Follow(bus));
    EXPECT_TRUE(follow->isFollowing());
    EXPECT_EQ(camPos(), (Vector3{10, 2, 14}));
    bus->position({10, 0, 40});
    StepFrames(1);
    EXPECT_EQ(camPos(), (Vector3{10, 2, 34}));

    // Cancel(3): half way after 1.5 s, home after 3 s, then the camera is free.
    follow->Cancel(3.0f);
    EXPECT_TRUE(follow->isCancelling());
    StepFrames(45, 1.0f / 30.0f);
    Vector3 half = Vector3::Lerp({10, 2, 34}, home, 0.5f);
    EXPECT_NEAR(Vector3::Distance(camPos(), half), 0.0f, 1e-3f);
    bus->position({50, 0, 50});  // no longer followed
    StepFrames(45, 1.0f / 30.0f);
    EXPECT_FALSE(follow->isCancelling());
    EXPECT_FALSE(follow->isFollowing());
    EXPECT_NEAR(Vector3::Distance(camPos(), home), 0.0f, 1e-3f);
    StepFrames(5);
    EXPECT_NEAR(Vector3::Distance(camPos(), home), 0.0f, 1e-3f);
}

TEST_F(CameraFollowTest, CancelEdgeCases) {
    follow->Cancel(3.0f);  // not following: nothing happens
    EXPECT_FALSE(follow->isCancelling());
    EXPECT_FALSE(follow->Follow());  // no target
    EXPECT_FALSE(follow->isFollowing());

    // Cancel(0) goes home at once.
    follow->Follow(bus);
    follow->Cancel(0.0f);
    EXPECT_FALSE(follow->isFollowing());
    EXPECT_EQ(camPos(), home);

    // A follow during a cancel keeps the first home pose.
    follow->Follow(bus);
    follow->Cancel(2.0f);
    StepFrames(30, 1.0f / 30.0f);
    follow->Follow(bus);
    follow->Cancel(0.0f);
    EXPECT_EQ(camPos(), home);

    // The target destroyed during the follow: back home, with a warning.
    follow->Follow(bus);
    Object::Destroy(bus->gameObject());
    StepFrames(2);
    EXPECT_FALSE(follow->isFollowing());
    EXPECT_EQ(camPos(), home);
}

}  // namespace
