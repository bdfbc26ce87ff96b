/*
 * Checks the tweens that move, jump, rotate, scale, punch and shake a transform or take it along a
 * path, using the frames of a running engine. The fixture hangs a child under a parent at (10, 0,
 * 0), so local and world results differ and a mix-up of the two spaces shows. Run is for tweens
 * just made, as it adds the starting frame; Advance carries on with those already started.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class TransformTweensTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Parent")->transform();
        parent->position(Vector3(10, 0, 0));
        child = GameObject::Create("Child")->transform();
        child->SetParent(parent, false);
    }
    // The frame that starts new tweens, then `seconds` in frames of 0.125 s.
    void Run(float seconds) {
        StepFrames(1, 0.125f);
        Advance(seconds);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.375 s gives 3.5, cut to 3 frames.
    // Times should be multiples of 0.125 s, or the tween stops short of or beyond the moment a
    // test expects.
    void Advance(float seconds) { StepFrames(static_cast<int>(seconds / 0.125f + 0.5f), 0.125f); }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTweensTest, VelocityFormDurationIsDistanceOverSpeed) {
    // 5 units at 5 per second take 1 s, in the space asked for.
    auto world = Tweens::Move(parent, Vector3(13, 4, 0), 5.0f);
    world->SetSpeedBased().SetEase(Ease::Linear);
    auto local = Tweens::LocalMove(child, Vector3(3, 4, 0), 5.0f);
    local->SetSpeedBased();
    EXPECT_FLOAT_EQ(world->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(local->Duration(), 1.0f);
    Run(0.5f);
    // Only the world move is linear, so only it has a simple half-way value; the local one is
    // checked at its end.
    EXPECT_EQ(parent->position(), Vector3(11.5f, 2, 0));
    Advance(0.5f);
    EXPECT_FALSE(world->IsActive());
    EXPECT_FALSE(local->IsActive());
    EXPECT_EQ(child->localPosition(), Vector3(3, 4, 0));
    // The parent's end (13, 4, 0) plus the child's local (3, 4, 0).
    EXPECT_EQ(child->position(), Vector3(16, 8, 0));

    // A single axis keeps the others.
    child->localPosition(Vector3(1, 2, 3));
    auto x = Tweens::LocalMoveX(child, 5.0f, 2.0f);
    x->SetSpeedBased();
    EXPECT_FLOAT_EQ(x->Duration(), 2.0f);
    Run(2.0f);
    EXPECT_EQ(child->localPosition(), Vector3(5, 2, 3));
}

TEST_F(TransformTweensTest, JumpsArcAndLandOnTarget) {
    child->localPosition(Vector3(1, 0, 0));
    // Two arcs of height 2 share the 1 s, so each lasts 0.5 s and peaks at 0.25 s, where x is 1 +
    // 4 * 0.25 = 2.
    auto jump = Tweens::LocalJump(child, Vector3(5, 0, 0), 2.0f, 2, 1.0f);
    jump->SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(jump->Duration(), 1.0f);
    Run(0.25f);  // top of the first arc, a quarter of the way
    EXPECT_EQ(child->localPosition(), Vector3(2, 2, 0));
    Advance(0.25f);  // between the arcs
    EXPECT_EQ(child->localPosition(), Vector3(3, 0, 0));
    Advance(0.5f);
    EXPECT_EQ(child->localPosition(), Vector3(5, 0, 0));
    EXPECT_FALSE(jump->IsActive());
    EXPECT_EQ(jump->Target(), child);
}

TEST_F(TransformTweensTest, RotateModes) {
    struct Case {
        RotateMode mode;
        Vector3 from, to;
        float angleFromStartAtHalf;  // degrees turned after half the time (linear)
    };
    // From 350 to 10 the short way is 20 degrees and the long way 340, hence 10 and 170 at half
    // time. In the last case, 90 degrees about each of two axes combine into a single turn of 120,
    // hence 60.
    const Case cases[] = {
        {RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, 10.0f},            // the short way through 0
        {RotateMode::FastBeyond360, {0, 0, 350}, {0, 0, 10}, 170.0f},  // back down 340 degrees
        {RotateMode::Shortest, {0, 0, 0}, {0, 90, 90}, 60.0f},
    };
    for (const auto& c : cases) {
        child->localEulerAngles(c.from);
        Quaternion start = child->localRotation();
        auto t = Tweens::LocalRotate(child, c.to, 1.0f, c.mode);
        t->SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(Quaternion::Angle(start, child->localRotation()), c.angleFromStartAtHalf, 0.1f)
            << static_cast<int>(c.mode);
        Advance(0.5f);
        // Compares rotations by the angle between them, as one rotation can be written with
        // different Euler angles.
        EXPECT_NEAR(Quaternion::Angle(child->localRotation(), Quaternion::Euler(c.to)), 0.0f, 0.1f);
    }
    // Beyond 360 with a relative turn: two full turns end where they started.
    child->localEulerAngles(Vector3(0, 0, 30));
    auto spin = Tweens::LocalRotate(child, Vector3(0, 0, 720), 1.0f, RotateMode::FastBeyond360);
    // At 0.375 s the turn is 0.375 * 720 = 270 degrees, so 30 becomes 300. This middle check
    // matters because the end, 750 degrees, looks the same as not having turned at all.
    spin->SetRelative().SetEase(Ease::Linear);
    Run(0.375f);  // 270 degrees on
    EXPECT_NEAR(Quaternion::Angle(child->localRotation(), Quaternion::Euler(0, 0, 300)), 0.0f,
                0.1f);
    Advance(0.625f);
    EXPECT_NEAR(Quaternion::Angle(child->localRotation(), Quaternion::Euler(0, 0, 30)), 0.0f, 0.1f);
}

TEST_F(TransformTweensTest, ScalesPathsPunchesAndShakesEndWhereTheyShould) {
    child->localScale(Vector3(2, 2, 2));
    auto sy = Tweens::ScaleY(child, 1.0f, 2.0f);
    sy->SetSpeedBased();
    EXPECT_FLOAT_EQ(sy->Duration(), 0.5f);  // |1 - 2| / 2, never negative
    Run(0.5f);
    EXPECT_EQ(child->localScale(), Vector3(2, 1, 2));

    child->localPosition(Vector3::zero);
    // The path begins at the child's own position, so its legs are 4 and 3 units long and 7 units
    // per second take 1 s. Half way, at 3.5 units, the child is still on the first leg.
    auto path = Tweens::LocalPath(child, {Vector3(0, 0, 4), Vector3(3, 0, 4)}, 7.0f);
    path->SetSpeedBased().SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(child->localPosition(), Vector3(0, 0, 3.5f));
    Advance(0.5f);
    EXPECT_EQ(child->localPosition(), Vector3(3, 0, 4));

    child->localPosition(Vector3(1, 1, 1));
    auto punch = Tweens::PunchPosition(child, Vector3(0, 2, 0), 1.0f, 4);
    auto shake = Tweens::ShakeRotation(child, 1.0f, 30.0f);
    // Punches and shakes end where they began, so their end values cannot show that anything
    // moved. The largest values seen along the way do.
    float highest = 0.0f, widest = 0.0f;
    StepFrames(1, 0.125f);
    for (int i = 0; i < 8; ++i) {
        StepFrames(1, 0.125f);
        highest = std::max(highest, child->localPosition().y);
        widest = std::max(widest, Quaternion::Angle(Quaternion::identity, child->localRotation()));
    }
    EXPECT_GT(highest, 1.5f);
    // The punch of 2 may lift the child from y = 1 to 3 at the most.
    EXPECT_LE(highest, 3.0f);
    EXPECT_GT(widest, 1.0f);
    EXPECT_FALSE(punch->IsActive());
    EXPECT_FALSE(shake->IsActive());
    EXPECT_EQ(child->localPosition(), Vector3(1, 1, 1));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, child->localRotation()), 0.0f, 0.01f);
}

// A null transform still yields a tween object that can be queried, and it is inactive after two
// frames.
TEST_F(TransformTweensTest, MissingTransformGivesADeadTween) {
    auto t = Tweens::Move(nullptr, Vector3::one, 1.0f);
    StepFrames(2, 0.1f);
    EXPECT_FALSE(t->IsActive());
}

}  // namespace
