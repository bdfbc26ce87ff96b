// Lock-on: a follow target set by the game wins; otherwise the lock-on flag cycles through the
// markers within reach, nearest first, with next and previous wrapping around.
#include "packages/camera/LockOnCamera.h"

#include "tests/support/EngineFixture.h"

namespace {

class LockOnCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        lockOn = GameObject::Create("Camera")->AddComponent<LockOnCamera>();
        for (float z : {20.0f, 5.0f, 10.0f, 100.0f}) markers.push_back(Marker(z));
        StepFrames(1);
    }
    LockOnTarget* Marker(float z) {
        GameObject* g = GameObject::Create("Enemy" + std::to_string(static_cast<int>(z)));
        g->transform()->position({0, 0, z});
        return g->AddComponent<LockOnTarget>();
    }
    void Record(int cycleIndex, bool lockOnFlag, bool forceCycle) {
        LockOnInputRecord r;
        r.cycleIndex = cycleIndex;
        r.lockOn = lockOnFlag;
        r.forceCycle = forceCycle;
        lockOn->UpdateInput(r);
        StepFrames(1);
    }
    LockOnCamera* lockOn = nullptr;
    std::vector<LockOnTarget*> markers;  // at z 20, 5, 10, 100 (the last out of reach)
};

TEST_F(LockOnCameraTest, CyclesNearestFirstAndWraps) {
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);
    Record(0, true, false);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[1]);
    EXPECT_EQ(lockOn->TargetDirection(), Vector3::forward);

    lockOn->NextTarget();
    StepFrames(1);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[2]);
    lockOn->NextTarget();
    lockOn->NextTarget();  // past the end: back to the nearest (the far one is out of reach)
    StepFrames(1);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[1]);
    lockOn->PreviousTarget();
    StepFrames(1);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[0]);

    // Without a cycle input the lock stays on its marker, even when another comes nearer.
    markers[3]->transform()->position({0, 0, 1});
    Record(lockOn->GetInput().cycleIndex, true, false);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[0]);

    // A marker that is disabled is dropped for the next one in the cycle.
    markers[0]->enabled(false);
    StepFrames(1);
    EXPECT_NE(lockOn->CurrentTarget(), markers[0]);

    Record(0, false, false);
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);
}

TEST_F(LockOnCameraTest, FollowTargetWinsUntilClearedOrGone) {
    Record(0, true, false);
    lockOn->SetFollowTarget(markers[3]);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[3]) << "a follow target needs no reach";
    lockOn->ClearFollowTarget();
    EXPECT_EQ(lockOn->CurrentTarget(), markers[1]);

    lockOn->SetFollowTarget(markers[2]);
    Object::Destroy(markers[2]->gameObject());
    StepFrames(1);
    EXPECT_EQ(lockOn->FollowTarget(), nullptr);
    EXPECT_EQ(lockOn->CurrentTarget(), markers[1]);
}

}  // namespace
