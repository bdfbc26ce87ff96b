#include "engine/physics/Rigidbody.h"

#include "tests/engine/physics/PhysicsTestHelpers.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kStep = 0.02f;

// Counts fixed updates and can push its body once, in its first fixed update.
class Pusher : public ScriptComponent {
public:
    std::function<void(Rigidbody*)> push;
    int fixedUpdates = 0;
    void FixedUpdate() override {
        if (fixedUpdates++ == 0 && push) push(GetComponent<Rigidbody>());
    }
};

class RigidbodyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::fixedDeltaTime(kStep);
    }
    // A free 1 x 1 x 1 box body of the given mass, without gravity or drag.
    Rigidbody* FreeBody(float mass, const Vector3& at = {}) {
        GameObject* g = At("body", at);
        AddBox(g, Vector3::one);
        Rigidbody* rb = AddBody(g, false, false);
        rb->mass(mass);
        rb->drag(0);
        rb->angularDrag(0);
        return rb;
    }
    // Steps frames until exactly one more fixed update has run on the pusher.
    void OneFixedStep(Pusher* p) {
        int before = p->fixedUpdates;
        ASSERT_TRUE(StepUntilTrue([&] { return p->fixedUpdates > before; }, 10, kStep / 2));
        ASSERT_EQ(p->fixedUpdates, before + 1);
    }
};

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityOfOneStepAsItShould) {
    // Mass 2, step 0.02 s, a push of 10 along x.
    struct Case {
        ForceMode mode;
        float expectedVelocity;
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = FreeBody(2.0f, {x, 0, 0});
        x += 1000;  // far apart
        auto* p = rb->gameObject()->AddComponent<Pusher>();
        p->push = [&](Rigidbody* body) { body->AddForce(Vector3{10, 0, 0}, c.mode); };
        OneFixedStep(p);
        ExpectNear(rb->velocity(), {c.expectedVelocity, 0, 0});
        // The next step keeps the velocity: a force lasts one step only.
        OneFixedStep(p);
        ExpectNear(rb->velocity(), {c.expectedVelocity, 0, 0});
        ExpectNear(rb->angularVelocity(), Vector3::zero);
    }
}

TEST_F(RigidbodyTest, RelativeTorqueAtPositionAndExplosionForces) {
    Rigidbody* rb = FreeBody(1.0f);
    rb->transform()->rotation(Quaternion::Euler(0, 90, 0));  // local forward is world right
    auto* p = rb->gameObject()->AddComponent<Pusher>();
    p->push = [](Rigidbody* body) {
        body->AddRelativeForce(Vector3::forward * 3, ForceMode::VelocityChange);
    };
    OneFixedStep(p);
    ExpectNear(rb->velocity(), {3, 0, 0});

    Rigidbody* spun = FreeBody(1.0f, {100, 0, 0});
    auto* q = spun->gameObject()->AddComponent<Pusher>();
    q->push = [](Rigidbody* body) {
        // Off the centre: it moves and it turns (around -z for an upward push at +x).
        body->AddForceAtPosition({0, 1, 0}, body->worldCenterOfMass() + Vector3{0.5f, 0, 0},
                                 ForceMode::Impulse);
    };
    OneFixedStep(q);
    EXPECT_NEAR(spun->velocity().y, 1.0f, 1e-4f);
    EXPECT_GT(spun->angularVelocity().z, 0.1f);

    // An explosion 2 units to the left with radius 4 pushes right at half strength; out of
    // range it does nothing; an upwards modifier adds lift.
    Rigidbody* near = FreeBody(1.0f, {200, 0, 0});
    Rigidbody* far = FreeBody(1.0f, {300, 0, 0});
    Rigidbody* lifted = FreeBody(1.0f, {400, 0, 0});
    near->AddExplosionForce(10, {198, 0, 0}, 4, 0, ForceMode::VelocityChange);
    far->AddExplosionForce(10, {290, 0, 0}, 4, 0, ForceMode::VelocityChange);
    lifted->AddExplosionForce(10, {398, 0, 0}, 4, 1, ForceMode::VelocityChange);
    StepFrames(1, kStep);
    ExpectNear(near->velocity(), {5, 0, 0});
    ExpectNear(far->velocity(), Vector3::zero);
    EXPECT_GT(lifted->velocity().y, 0.5f);
    EXPECT_GT(lifted->velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, GravityDragAndConstraints) {
    GameObject* g = At("faller", {0, 10, 0});
    AddSphere(g, 0.5f);
    Rigidbody* rb = AddBody(g);
    rb->drag(0);
    StepFrames(50, kStep);  // one second
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    // A dynamic body writes its pose to the transform after each step.
    EXPECT_NEAR(g->transform()->position().y, rb->position().y, 1e-6f);
    EXPECT_LT(g->transform()->position().y, 6.0f);

    Rigidbody* slowed = FreeBody(1.0f, {50, 0, 0});
    slowed->drag(1.0f);
    slowed->velocity({1, 0, 0});
    StepFrames(1, kStep);
    EXPECT_NEAR(slowed->velocity().x, 1.0f / (1.0f + kStep), 1e-4f);

    Rigidbody* frozen = FreeBody(1.0f, {100, 0, 0});
    frozen->constraints(RigidbodyConstraints::FreezePositionX |
                        RigidbodyConstraints::FreezeRotation);
    frozen->AddForce({5, 5, 0}, ForceMode::VelocityChange);
    frozen->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    StepFrames(5, kStep);
    EXPECT_EQ(frozen->transform()->position().x, 100.0f);
    EXPECT_GT(frozen->transform()->position().y, 0.1f);
    ExpectNear(frozen->angularVelocity(), Vector3::zero);
    EXPECT_TRUE(frozen->freezeRotation());

    Physics::gravity({0, 0, 0});
    Rigidbody* floating = FreeBody(1.0f, {150, 0, 0});
    floating->useGravity(true);
    StepFrames(5, kStep);
    ExpectNear(floating->velocity(), Vector3::zero);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    GameObject* pusherObject = At("wall", {0, 0, 0});
    AddBox(pusherObject, {1, 4, 4});
    Rigidbody* wall = AddBody(pusherObject, true);
    Rigidbody* ball = FreeBody(1.0f, {1.2f, 0, 0});
    StepFrames(1, kStep);
    ExpectNear(ball->velocity(), Vector3::zero);
    // Moving the kinematic body through its transform drives it into the ball.
    for (int i = 1; i <= 10; ++i) {
        pusherObject->transform()->position({0.1f * i, 0, 0});
        StepFrames(1, kStep);
    }
    EXPECT_GT(ball->transform()->position().x, 1.5f);
    ExpectNear(wall->position(), {1, 0, 0});
    // Forces do nothing to it.
    wall->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    StepFrames(2, kStep);
    ExpectNear(pusherObject->transform()->position(), {1, 0, 0});

    // MovePosition of a kinematic body ends there after the step.
    wall->MovePosition({-5, 0, 0});
    StepFrames(1, kStep);
    ExpectNear(pusherObject->transform()->position(), {-5, 0, 0});
    ExpectNear(wall->position(), {-5, 0, 0});
}

TEST_F(RigidbodyTest, SleepWakeAndSwitchingKinematic) {
    Rigidbody* rb = FreeBody(1.0f);
    rb->velocity({1, 0, 0});
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    ExpectNear(rb->velocity(), Vector3::zero);
    StepFrames(3, kStep);
    ExpectNear(rb->transform()->position(), Vector3::zero);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->velocity({1, 0, 0});
    StepFrames(5, kStep);
    EXPECT_NEAR(rb->transform()->position().x, 0.1f, 1e-4f);

    rb->isKinematic(true);
    ExpectNear(rb->velocity(), Vector3::zero);
    rb->transform()->position({7, 0, 0});
    StepFrames(1, kStep);
    ExpectNear(rb->position(), {7, 0, 0});
    rb->isKinematic(false);
    rb->useGravity(true);
    StepFrames(1, kStep);
    EXPECT_LT(rb->transform()->position().y, 0.0f);
    EXPECT_NEAR(rb->transform()->position().x, 7.0f, 1e-4f);

    // Out-of-range values are refused or clamped.
    rb->mass(-3);
    EXPECT_GE(rb->mass(), 1e-7f);
    rb->mass(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(rb->mass(), 1.0f);
    rb->drag(-1);
    EXPECT_EQ(rb->drag(), 0.0f);
}

TEST_F(RigidbodyTest, NoFixedStepRunsAtTimeScaleZeroAndSlowMotionSlowsIt) {
    Rigidbody* rb = FreeBody(1.0f);
    auto* p = rb->gameObject()->AddComponent<Pusher>();
    rb->velocity({1, 0, 0});
    StepFrames(1, kStep);
    int steps = p->fixedUpdates;
    Vector3 at = rb->transform()->position();

    Time::timeScale(0);
    StepFrames(30, kStep);
    EXPECT_EQ(p->fixedUpdates, steps);
    EXPECT_EQ(rb->transform()->position(), at);

    // Half speed: ten frames of 0.02 s run five steps.
    Time::timeScale(0.5f);
    StepFrames(10, kStep);
    EXPECT_EQ(p->fixedUpdates, steps + 5);
    EXPECT_NEAR(rb->transform()->position().x, at.x + 5 * kStep, 1e-4f);

    // A fixed step of 0 runs no step at all.
    Time::timeScale(1);
    Time::fixedDeltaTime(0);
    int before = p->fixedUpdates;
    at = rb->transform()->position();
    StepFrames(10, kStep);
    EXPECT_EQ(p->fixedUpdates, before);
    EXPECT_EQ(rb->transform()->position().x, at.x);
}

TEST_F(RigidbodyTest, ACompoundBodyGathersItsChildColliders) {
    GameObject* root = At("car", {0, 0, 0});
    Rigidbody* rb = AddBody(root, false, false);
    GameObject* left = GameObject::Create("left");
    left->transform()->SetParent(root->transform(), false);
    left->transform()->localPosition({-1, 0, 0});
    AddBox(left, Vector3::one);
    GameObject* right = GameObject::Create("right");
    right->transform()->SetParent(root->transform(), false);
    right->transform()->localPosition({3, 0, 0});
    AddBox(right, Vector3::one);
    ExpectNear(rb->worldCenterOfMass(), {1, 0, 0});
    rb->velocity({0, 0, 2});
    StepFrames(5, kStep);
    ExpectNear(root->transform()->position(), {0, 0, 0.2f});
    ExpectNear(right->transform()->position(), {3, 0, 0.2f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, -10}, Vector3::forward, hit));
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.collider->gameObject(), right);
    EXPECT_NEAR(hit.distance, 9.7f, 1e-4f);
}

}  // namespace
