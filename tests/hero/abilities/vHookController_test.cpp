// The hook zip: clicks while unavailable, flight and climb ended first, the zip time by
// distance, the seat riding a moving point, the vehicle point (parent, takedown, camera),
// ExitHook at any time, a jump leaving the seat, and the two ways a zip is cut short: ExitHook
// during the pull, and the point destroyed.
#include "hero/abilities/vHookController.h"

#include "hero/abilities/vFreeFlyingBasic.h"
#include "packages/camera/CameraFollow.h"
#include "tests/hero/abilities/SpiderTestKit.h"

using namespace spidertest;
using Hook = vHookController::HookStateType;

namespace {

class TakedownRecorder final : public vStopCarController {
public:
    std::vector<Transform*> inits;
    void Init(Transform* point) override { inits.push_back(point); }
};

class HookTest : public SpiderTest {
protected:
    // Clicked on the point; the web state's rope event comes at once.
    void Zip(GameObject* point, bool onVehicle = false) {
        if (onVehicle)
            hub->OnHookClickCar(point);
        else
            hub->OnHookClick(point);
        ASSERT_FALSE(hook->IsAvailable());
        hook->OnRopeThrow();
        zipStart = Time::time();
    }
    // The controller's flags a zip sets, and their restored values.
    void ExpectRestored() {
        EXPECT_TRUE(hook->IsAvailable());
        EXPECT_EQ(hook->HookState(), Hook::Throw);
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_TRUE(rb->useGravity());
        EXPECT_FALSE(cc->isCrouching || cc->isJumping || cc->isSprinting || cc->isStrafing);
        EXPECT_FALSE(cc->disableCheckGround || cc->disableAnimations || cc->lockMovement ||
                     cc->lockRotation || input->lockMoveInput);
    }
    float zipStart = 0.0f;
};

TEST_F(HookTest, AZipThrowsPullsAtItsSpeedAndSitsRidingThePoint) {
    Build();
    HoldAnimations();
    GameObject* point = Point({0, 10, 15});
    hub->OnHookClick(point);
    EXPECT_EQ(hook->HookState(), Hook::Throw);
    StepFrames(1);
    EXPECT_TRUE(InState("WebLand"));
    EXPECT_TRUE(input->lockInput && input->lockMoveInput && input->lockCameraInput);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(hook->springRopeR->throwTransform.get(), hook->rightHandTransform.get());
    // A second click while busy is ignored.
    GameObject* other = Point({30, 5, 0}, "Other");
    hub->OnHookClick(other);
    EXPECT_EQ(hook->hookTarget.get(), point);

    hook->OnRopeThrow();
    StepFrames(1);
    EXPECT_EQ(hook->springRopeL->targetPosition.get(), point->transform());
    EXPECT_GT(hook->springRopeL->lineRenderer->positionCount(), 0);
    StepUntil(Time::realtimeSinceStartup() + 0.5f);
    EXPECT_EQ(hook->HookState(), Hook::Flying);
    EXPECT_EQ(hook->springRopeL->lineRenderer->positionCount(), 0);
    const float pullStart = Time::time();
    const float distance =
        Vector3::Distance(hero->transform()->position(), point->transform()->position());
    ASSERT_TRUE(StepUntilTrue([&] { return hook->HookState() == Hook::Sit; }, 600));
    EXPECT_NEAR(Time::time() - pullStart, distance / 20.0f, 0.06f);
    EXPECT_EQ(cc->animator()->GetInteger("HookState"), 2);
    EXPECT_FALSE(input->lockInput);
    EXPECT_FALSE(cc->customAction);
    // Only the heading is kept.
    EXPECT_NEAR(hero->transform()->eulerAngles().x, 0.0f, 1e-3f);
    // The seat rides the point.
    point->transform()->position({5, 12, 15});
    StepFrames(3);
    EXPECT_NEAR(Vector3::Distance(hero->transform()->position(), point->transform()->position()),
                0.0f, 1e-3f);
    EXPECT_FALSE(hook->IsAvailable());

    // A jump request leaves the pose before the jump conditions are asked.
    Tap(Key::JUMP);
    EXPECT_TRUE(hook->IsAvailable());
    EXPECT_EQ(hook->HookState(), Hook::Throw);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
    ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 300));
}

TEST_F(HookTest, FortyUnitsTakeTwoSeconds) {
    Build();
    HoldAnimations();
    // The pull starts from where the hero stands after the throw.
    GameObject* point = Point(hero->transform()->position() + Vector3{0, 0, 40});
    Zip(point);
    StepUntil(Time::realtimeSinceStartup() + 0.5f);
    ASSERT_EQ(hook->HookState(), Hook::Flying);
    const float pullStart = Time::time();
    ASSERT_TRUE(StepUntilTrue([&] { return hook->HookState() == Hook::Sit; }, 600));
    EXPECT_NEAR(Time::time() - pullStart, 2.0f, 0.05f);
}

TEST_F(HookTest, AZipEndsAFlightAndAClimbFirst) {
    Build();
    auto* flight = hero->AddComponent<vFreeFlyingBasic>();
    ASSERT_TRUE(StepUntilTrue([&] { return flight->IsAvailable(); }, 10));
    flight->EnterActionState(false);
    ASSERT_TRUE(flight->isOnAction);
    climb->isClimbing = true;
    Zip(Point({0, 5, 10}));
    EXPECT_FALSE(flight->isOnAction);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_TRUE(rb->isKinematic());  // the zip's set-up comes after the flight's exit
}

TEST_F(HookTest, OnAVehicleTheHeroRidesAsTheChildAndTheTakedownTakesOver) {
    Build();
    HoldAnimations();
    Object::Destroy(hero->GetComponent<vStopCarController>());
    StepFrames(1);
    auto* takedown = hero->AddComponent<TakedownRecorder>();
    GameObject* camera = GameObject::Create("FollowCamera");
    hub->cameraFollow = camera->AddComponent<CameraFollow>();
    GameObject* bus = Point({0, 2, 15}, "Bus");
    GameObject* point = Point({0, 4, 15});
    point->transform()->SetParent(bus->transform());
    point->transform()->rotation(Quaternion::Euler(0, 45, 0));
    Zip(point, true);
    EXPECT_EQ(hero->transform()->parent(), point->transform());
    EXPECT_TRUE(cc->animator()->GetBool("HookCar"));
    ASSERT_TRUE(StepUntilTrue([&] { return hook->HookState() == Hook::Sit; }, 600));
    EXPECT_EQ(takedown->inits, std::vector<Transform*>{point->transform()});
    EXPECT_TRUE(hub->cameraFollow->isFollowing());
    EXPECT_NEAR(Quaternion::Angle(hero->transform()->rotation(), point->transform()->rotation()),
                0.0f, 1e-2f);
    // The bus drives on; the hero rides along.
    bus->transform()->position({8, 2, 30});
    StepFrames(2);
    EXPECT_NEAR(Vector3::Distance(hero->transform()->position(), point->transform()->position()),
                0.0f, 1e-3f);
    hook->ExitHook();
    EXPECT_EQ(hero->transform()->parent(), point->transform());  // left to the takedown
}

TEST_F(HookTest, ExitHookRestoresTheFlagsAtAnyTime) {
    Build();
    HoldAnimations();
    hook->ExitHook();  // no zip: still restores, stays available
    ExpectRestored();
    const struct {
        const char* when;
        float seconds;  // after the rope event
    } moments[] = {{"throw", 0.1f}, {"pull", 0.7f}, {"seat", 3.0f}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.when);
        hero->transform()->position({0, 0, 0});
        Zip(Point(Vector3{0, 3, 12}));
        StepUntil(Time::realtimeSinceStartup() + m.seconds);
        hook->ExitHook();
        ExpectRestored();
        // Nothing of the cut zip comes back: no pull, no seat.
        const Vector3 at = hero->transform()->position();
        StepUntil(Time::realtimeSinceStartup() + 2.0f);
        EXPECT_EQ(hook->HookState(), Hook::Throw);
        EXPECT_TRUE(hook->IsAvailable());
        EXPECT_LT(hero->transform()->position().y, at.y + 0.1f);
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 600));
        input->SetLockAllInput(false);
    }
}

TEST_F(HookTest, ADestroyedPointEndsThePoseAndGivesTheInputBack) {
    Build();
    HoldAnimations();
    for (float seconds : {0.0f, 0.7f, 3.0f}) {  // before the ropes, during the pull, seated
        SCOPED_TRACE(seconds);
        GameObject* point = Point(hero->transform()->position() + Vector3{0, 3, 12});
        Zip(point);
        if (seconds > 0.0f) StepUntil(Time::realtimeSinceStartup() + seconds);
        Object::Destroy(point);
        StepFrames(3);
        ExpectRestored();
        EXPECT_FALSE(input->lockInput);
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 600));
    }
}

}  // namespace
