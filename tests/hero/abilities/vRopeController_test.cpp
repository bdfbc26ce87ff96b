// The swing: the press frame on the ground and in the air, a refused press taken, the 3 s
// fallback, the throw's target and the fling, the move's end a second later (once), the forced
// end, death during the move, the swing during a zip and a climb entry ending a throw.
#include "hero/abilities/vRopeController.h"

#include "tests/hero/abilities/SpiderTestKit.h"

using namespace spidertest;
using State = vRopeController::GrapplingRopeStateType;

namespace {

using RopeTest = SpiderTest;

TEST_F(RopeTest, APressOnTheGroundThrowsWithTheRopeStateAndInTheAirWithASwingState) {
    for (float height : {0.0f, 20.0f}) {
        SCOPED_TRACE(height);
        Build({0, height, 0});
        HoldAnimations();
        const float y = hero->transform()->position().y;
        Tap(Key::SWING);
        EXPECT_EQ(rope->GrapplingRopeState(), State::Throw);
        EXPECT_EQ(cc->animator()->GetInteger("GrapplingRopeState"), 2);
        EXPECT_TRUE(rope->isThrowing);
        EXPECT_TRUE(rope->IsInvoking("CancelThrowing"));
        EXPECT_TRUE(cc->disableCheckGround && cc->disableAnimations && cc->isCrouching &&
                    cc->isJumping);
        if (height == 0.0f) {
            EXPECT_TRUE(InState("_rope"));
            // The height tween lifts the hero 2 in 0.3 s; the body follows the transform.
            StepUntil(Time::realtimeSinceStartup() + 0.35f);
            EXPECT_NEAR(hero->transform()->position().y, y + 2.0f, 0.3f);
        } else {
            bool swing = false;
            for (const char* s : {"_swin0", "_swin1", "_swin2", "_swin3"}) swing |= InState(s);
            EXPECT_TRUE(swing);
            // The throw holds the vertical speed at 0.5 upward.
            StepFrames(1);
            EXPECT_NEAR(rb->velocity().y, 0.5f, 0.35f);
        }
        Object::Destroy(hero);
        Object::Destroy(hub->gameObject());
        StepFrames(1);
    }
}

TEST_F(RopeTest, APressDuringAThrowIsTakenAndIgnoredUntilTheFallbackClearsIt) {
    Build();
    HoldAnimations();
    Tap(Key::SWING);
    const float thrownAt = Time::time();
    rope->GrapplingRopeState(State::None);
    touchkeys::Down(Key::SWING);
    StepFrames(1);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SWING));  // taken
    EXPECT_EQ(rope->GrapplingRopeState(), State::None);
    touchkeys::Up(Key::SWING);
    // No fling event: a new throw is possible 3 s after the press.
    ASSERT_TRUE(StepUntilTrue([&] { return !rope->isThrowing; }, 400));
    EXPECT_NEAR(Time::time() - thrownAt, 3.0f, 0.05f);
    Tap(Key::SWING);
    EXPECT_EQ(rope->GrapplingRopeState(), State::Throw);
}

TEST_F(RopeTest, TheFlingHeadsForTheRopePointAndEndsASecondLaterOnce) {
    Build();
    HoldAnimations();
    hero->transform()->rotation(Quaternion::Euler(0, 90, 0));  // facing +x
    Tap(Key::SWING);
    const Vector3 at = hero->transform()->position();
    rope->ThrowRopeRight();
    const Vector3 point = rope->defaultRopePosition->position();
    EXPECT_NEAR(Vector3::Distance(point, at + Vector3{10, 10, 0}), 0.0f, 1e-3f);
    EXPECT_EQ(rope->springRope->targetPosition.get(), rope->defaultRopePosition.get());
    EXPECT_EQ(rope->springRope->throwTransform.get(), rope->rightHandTransform.get());
    EXPECT_EQ(rope->springRope->throwTransform1.get(), rope->leftHandTransform.get());
    EXPECT_EQ(cc->speedMultiplier, 5.0f);

    int finished = 0;
    rope->OnFinishAction.AddListener([&] { ++finished; });
    const Vector3 start = hero->transform()->position();
    const float flungAt = Time::time();
    rope->ThrowRopeEnd();
    const float force = content::hero::kSpiderRopeForce;
    const Vector3 target = point + Vector3::up * cc->colliderHeight();
    const Vector3 expected =
        (target - start).normalized() * force + Vector3{1, 0, 0} * (force * 4.0f);
    EXPECT_NEAR(Vector3::Distance(rb->velocity(), expected), 0.0f, 1e-3f);
    EXPECT_TRUE(rope->isOnMoveAction);
    EXPECT_EQ(rope->GrapplingRopeState(), State::GrapplingMove);
    EXPECT_EQ(cc->airSpeed, 20.0f);
    StepFrames(1);
    EXPECT_EQ(rope->springRope->lineRenderer->positionCount(), 0);  // the line vanished
    // The fall damage counts from the highest point of the move.
    StepFrames(5);
    EXPECT_GT(cc->heightReached, 0.1f);
    EXPECT_NEAR(cc->heightReached, hero->transform()->position().y, 0.5f);

    ASSERT_TRUE(StepUntilTrue([&] { return finished > 0; }, 120));
    EXPECT_NEAR(Time::time() - flungAt, 1.0f, 0.05f);
    EXPECT_FALSE(rope->isOnMoveAction || rope->isThrowing);
    EXPECT_EQ(rope->GrapplingRopeState(), State::None);
    EXPECT_EQ(cc->moveSpeed, 6.0f);
    EXPECT_EQ(cc->speedMultiplier, 1.0f);
    EXPECT_FALSE(cc->disableCheckGround || cc->disableAnimations || cc->isCrouching ||
                 input->lockInput);
    StepFrames(90);
    EXPECT_EQ(finished, 1);
}

TEST_F(RopeTest, AForcedEndFinishesAtOnceAndTheMoveDoesNotEndAgainLater) {
    Build();
    HoldAnimations();
    int finished = 0;
    rope->OnFinishAction.AddListener([&] { ++finished; });
    rope->ForceExitGrappling();  // nothing thrown: nothing to end
    EXPECT_EQ(finished, 0);
    Tap(Key::SWING);
    rope->ThrowRopeRight();
    rope->ThrowRopeEnd();
    StepFrames(10);
    rope->ForceExitGrappling();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cc->moveSpeed, 6.0f);
    // Another ability takes the controller; the fling's timer must not hand it back.
    cc->disableCheckGround = true;
    StepFrames(90);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cc->disableCheckGround);
}

TEST_F(RopeTest, DeathDuringTheMoveEndsIt) {
    Build();
    HoldAnimations();
    int finished = 0;
    rope->OnFinishAction.AddListener([&] { ++finished; });
    Tap(Key::SWING);
    rope->ThrowRopeRight();
    rope->ThrowRopeEnd();
    tpc::Damage kill;
    kill.damageValue = 1000;
    cc->TakeDamage(kill);
    StepFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rope->isOnMoveAction);
    // Dead, a press throws nothing.
    Tap(Key::SWING);
    EXPECT_EQ(rope->GrapplingRopeState(), State::None);
}

TEST_F(RopeTest, TheAnimationEventsThrowAndFling) {
    Build();
    Tap(Key::SWING);
    // The template's "_rope" state calls ThrowRopeRight and ThrowRopeEnd by itself.
    ASSERT_TRUE(StepUntilTrue([&] { return rope->isOnMoveAction; }, 120));
    EXPECT_GT(rb->velocity().magnitude(), 5.0f);
}

TEST_F(RopeTest, TheSwingRunsDuringAZipAndLeavesTheHookPose) {
    Build();
    GameObject* point = Point({0, 8, 20});
    hub->OnHookClick(point);
    ASSERT_FALSE(hook->IsAvailable());
    ASSERT_TRUE(StepUntilTrue([&] { return cc->customAction; }, 10));  // "WebLand" holds it
    Tap(Key::SWING);
    EXPECT_EQ(rope->GrapplingRopeState(), State::Throw);
    EXPECT_TRUE(hook->IsAvailable());
    EXPECT_FALSE(rb->isKinematic());
    // Without a busy zip a custom action holds the swing off.
    rope->FinishGrapplingMove(false);
    StepFrames(1);
    cc->customAction = true;
    Tap(Key::SWING);
    EXPECT_EQ(rope->GrapplingRopeState(), State::None);
}

}  // namespace
