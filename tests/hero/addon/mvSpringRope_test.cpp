// The spring rope line: the spring's step, a throw's points and decaying wobble from the hand,
// retargeting, the immediate and the retracting release, the missing hand, a target at the
// origin.
#include "hero/addon/mvSpringRope.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

TEST(mvSpring, StepsVelocityThenValue) {
    // {strength, damper, target, velocity, value, h} -> velocity, value after one step.
    const struct {
        float strength, damper, target, velocity, value, h, v1, x1;
    } cases[] = {
        {100, 3, 0, 60, 0, 0.1f, 42, 4.2f},  // the throw's kick, damped
        {100, 0, 1, 0, 0, 0.1f, 10, 1},      // pulled toward the target
        {0, 0, 0, 5, 2, 0.5f, 5, 4.5f},      // no force: coasting
        {100, 3, 0, 0, 0, 0.1f, 0, 0},       // at rest on its target
    };
    for (const auto& c : cases) {
        mvSpring s;
        s.SetStrength(c.strength);
        s.SetDamper(c.damper);
        s.SetTarget(c.target);
        s.SetVelocity(c.velocity);
        s.SetValue(c.value);
        s.Update(c.h);
        EXPECT_NEAR(s.velocity, c.v1, 1e-4f);
        EXPECT_NEAR(s.Value(), c.x1, 1e-4f);
    }
    mvSpring s{1, 2, 3, 4, 5};
    s.Reset();
    EXPECT_EQ(s.velocity, 0.0f);
    EXPECT_EQ(s.value, 0.0f);
    EXPECT_EQ(s.target, 3.0f);
}

class SpringRopeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* g = GameObject::Create("Rope");
        line = g->AddComponent<LineRenderer>();
        rope = g->AddComponent<mvSpringRope>();
        rope->quality = 20;
        hand = Point("Hand", {0, 1, 0});
        otherHand = Point("OtherHand", {0.5f, 1, 0});
        target = Point("Target", {0, 1, 10});
        StepFrames(1);
    }
    Transform* Point(const char* name, const Vector3& at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(at);
        return g->transform();
    }
    // The largest sideways distance of a point from the straight hand-to-end line.
    float Wobble() const {
        float most = 0.0f;
        for (const Vector3& p : line->GetPositions()) most = std::max(most, std::fabs(p.y - 1.0f));
        return most;
    }
    LineRenderer* line = nullptr;
    mvSpringRope* rope = nullptr;
    Transform* hand = nullptr;
    Transform* otherHand = nullptr;
    Transform* target = nullptr;
};

TEST_F(SpringRopeTest, AThrowDrawsFromTheSecondHandToTheFlyingEndWithADecayingWobble) {
    EXPECT_EQ(line->startWidth(), rope->ropeWidth);
    rope->SetThrowTransform(hand, otherHand);
    rope->Throw(target);
    StepFrames(1);
    ASSERT_EQ(line->positionCount(), 21);
    EXPECT_EQ(rope->releaseQuality, 20);
    EXPECT_EQ(line->GetPosition(0), otherHand->position());
    // The end has moved a frame's share (dt x ropeSpeed) toward the target.
    EXPECT_NEAR(line->GetPosition(20).z, 10.0f * Time::deltaTime() * 5.0f, 1e-3f);
    // The waves are along the look rotation's up (world up here) and die away.
    float first = 0.0f, last = 0.0f;  // the largest wobble of the first and the sixth 1/3 s
    for (int i = 0; i < 120; ++i) {
        StepFrames(1);
        if (i < 20) first = std::max(first, Wobble());
        if (i >= 100) last = std::max(last, Wobble());
    }
    EXPECT_GT(first, 0.05f);
    EXPECT_LT(last, first * 0.2f);
    for (int i = 1; i <= 20; ++i) EXPECT_NEAR(line->GetPosition(i).x, 0.0f, 1e-4f);
    EXPECT_GT(line->GetPosition(20).z, 9.0f);

    // A second throw while thrown retargets without a new kick.
    const float velocity = rope->spring.velocity;
    Transform* other = Point("Other", {10, 1, 0});
    rope->Throw(other);
    StepFrames(1);
    EXPECT_EQ(rope->targetPosition.get(), other);
    EXPECT_LT(std::fabs(rope->spring.velocity), std::fabs(velocity) + 1.0f);
    EXPECT_GT(line->GetPosition(20).x, 0.0f);
}

TEST_F(SpringRopeTest, AnImmediateReleaseClearsInTheSameLateStep) {
    rope->SetThrowTransform(hand);
    rope->Throw(target);
    StepFrames(10);
    EXPECT_EQ(line->GetPosition(0), hand->position());  // one hand: point 0 at it
    // Released during the frame's updates: cleared by that frame's late step.
    struct Releaser : ScriptComponent {
        Ref<mvSpringRope> rope;
        void Update() override {
            if (rope) rope->Release(true);
            rope = nullptr;
        }
    };
    GameObject::Create("Releaser")->AddComponent<Releaser>()->rope = rope;
    StepFrames(1);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(rope->currentGrapplePosition, hand->position());
    EXPECT_EQ(rope->spring.velocity, 0.0f);
    // The next throw kicks the wobble again from 60.
    rope->Throw(target);
    StepFrames(1);
    EXPECT_GT(rope->spring.velocity, 30.0f);
}

TEST_F(SpringRopeTest, ARetractingLineReachesTheHandAndClears) {
    rope->SetThrowTransform(hand);
    rope->Throw(target);
    StepFrames(60);
    rope->Release(false);
    StepFrames(1);
    EXPECT_EQ(line->positionCount(), 21);
    EXPECT_LT(rope->currentGrapplePosition.z, 9.5f);
    ASSERT_TRUE(StepUntilTrue([&] { return line->positionCount() == 0; }, 300));
    EXPECT_LT(Vector3::Distance(rope->currentGrapplePosition, hand->position()), 0.051f);
}

TEST_F(SpringRopeTest, ThrowWithoutAHandLogsAndATargetAtTheOriginKeepsTheReleaseMode) {
    rope->Throw(target);
    EXPECT_TRUE(LoggedError(mvSpringRope::kNoHandError));
    EXPECT_FALSE(rope->isOnAction);
    StepFrames(1);
    EXPECT_EQ(line->positionCount(), 0);

    rope->SetThrowTransform(hand);
    rope->Release(false);
    rope->Throw(Point("Origin", {0, 0, 0}));
    EXPECT_TRUE(rope->isOnAction);
    EXPECT_FALSE(rope->releaseImmediately);
    rope->Throw(target);
    EXPECT_TRUE(rope->releaseImmediately);
}

}  // namespace
