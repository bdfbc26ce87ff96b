#include "hero/addon/mvWindForce.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;
using Apply = mvWindStormApplyTarget;

namespace {

// Each push of the default force (300) on a body of this mass over one physics step (0.02 s)
// adds this much speed.
constexpr float kMass = 100.0f;
constexpr float kPushSpeed = 300.0f / kMass * 0.02f;

class WindForceTest : public EngineTest {
protected:
    // A small floating ball at `at`: a sphere collider, optionally a rigid body (no gravity)
    // and a wind target.
    GameObject* Ball(const Vector3& at, bool body = true, bool target = true,
                     Apply apply = Apply::CenterOfMass, const std::string& name = "Ball") {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(at);
        g->AddComponent<SphereCollider>()->radius(0.1f);
        if (body) {
            auto* rb = g->AddComponent<Rigidbody>();
            rb->useGravity(false);
            rb->mass(kMass);
        }
        if (target) g->AddComponent<mvWindForceTarget>()->windStormApplyTarget = apply;
        return g;
    }
    mvWindForce* Wind(float radius = 2.0f) {
        GameObject* g = GameObject::Create("Wind");
        ground = GameObject::Create("GroundVfx");
        air = GameObject::Create("AirVfx");
        auto* w = g->AddComponent<mvWindForce>();
        w->forceRadius = radius;
        w->onGroundVfx = ground;
        w->onAirVfx = air;
        return w;
    }
    static Vector3 Velocity(GameObject* g) { return g->GetComponent<Rigidbody>()->velocity(); }
    // Pushes received so far (each adds kPushSpeed; the ball drifts away from the wind).
    static int Pushes(GameObject* g) {
        return static_cast<int>(std::lround(Velocity(g).magnitude() / kPushSpeed));
    }
    static std::vector<std::string> Names(const mvWindForce& w) {
        std::vector<std::string> names;
        for (const auto& t : w.windTargets) names.push_back(t->gameObject()->name());
        return names;
    }

    GameObject* ground = nullptr;
    GameObject* air = nullptr;
};

TEST_F(WindForceTest, PushesAwayHorizontallyAtTheBaseForceAndSkipsWhatItCannotPush) {
    mvWindForce* wind = Wind();
    GameObject* noBody = Ball({-1, 0, 0}, false, true, Apply::CenterOfMass, "NoBody");
    GameObject* east = Ball({1, 0.5f, 0}, true, true, Apply::CenterOfMass, "East");
    GameObject* above = Ball({0, 1.5f, 0}, true, true, Apply::CenterOfMass, "Above");
    GameObject* bystander = Ball({0, 0, 1}, true, false, Apply::CenterOfMass, "Bystander");
    StepFrames(1);
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_FALSE(air->activeSelf());

    wind->SetForceMultiplier(5);  // reset before the push: no effect on it
    wind->StartOneTimeForce(true);
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_FALSE(air->activeSelf());
    EXPECT_EQ(Names(*wind), (std::vector<std::string>{"NoBody", "East", "Above"}));
    EXPECT_FLOAT_EQ(wind->force, 300.0f);
    StepFrames(1);

    Vector3 v = Velocity(east);
    EXPECT_NEAR(v.x, kPushSpeed, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f) << "flattened: no lift although the ball is higher";
    EXPECT_NEAR(v.z, 0.0f, 1e-5f);
    EXPECT_EQ(Velocity(above), Vector3::zero) << "straight above: zero force";
    EXPECT_EQ(Velocity(bystander), Vector3::zero);
    EXPECT_EQ(noBody->transform()->position(), Vector3(-1, 0, 0));

    // The effect stays on after a stop; an air push shows the other one.
    wind->StopWindForce();
    EXPECT_TRUE(ground->activeSelf());
    wind->usePhysicalForce = false;
    wind->StartOneTimeForce(false);
    EXPECT_TRUE(air->activeSelf());
    StepFrames(1);
    EXPECT_EQ(Pushes(east), 1) << "effect only";
}

TEST_F(WindForceTest, TargetPositionByApplyPointFallsBackToThePivot) {
    GameObject* withRenderer = Ball({2, 0, 0}, true, true, Apply::RendererBoundsCenter);
    GameObject* child = GameObject::Create("Mesh");
    child->transform()->SetParent(withRenderer->transform());
    child->AddComponent<MeshRenderer>()->bounds(Bounds({2, 3, 1}, {1, 1, 1}));
    struct Case {
        GameObject* object;
        Vector3 expected;
    };
    const Case cases[] = {
        {Ball({1, 0, 0}, true, true, Apply::CenterOfMass), {1, 0, 0}},
        {Ball({0, 1, 0}, true, true, Apply::Pivot), {0, 1, 0}},
        {withRenderer, {2, 3, 1}},  // the first renderer of its children
        {Ball({0, 0, 4}, true, true, Apply::RendererBoundsCenter), {0, 0, 4}},  // none: pivot
        {Ball({5, 0, 0}, false, true, Apply::CenterOfMass), {5, 0, 0}},         // no body
    };
    StepFrames(1);
    for (const Case& c : cases) {
        auto* target = c.object->GetComponent<mvWindForceTarget>();
        EXPECT_EQ(target->Position(), c.expected) << c.object->name();
    }
    // Asked before it started, a target finds its parts at once.
    GameObject* fresh = Ball({7, 0, 0});
    EXPECT_NE(fresh->GetComponent<mvWindForceTarget>()->rigidbody(), nullptr);
}

TEST_F(WindForceTest, TheTargetLimitKeepsTheFirstFoundAndOnlyTwentyCollidersCount) {
    mvWindForce* wind = Wind(5.0f);
    std::vector<GameObject*> balls;
    for (int i = 0; i < 25; ++i)  // a 5 x 5 grid, apart so that no pushed ball hits another
        balls.push_back(Ball({1 + 0.5f * (i % 5), 0, 0.5f * (i / 5) - 1}, true, true,
                             Apply::CenterOfMass, "Ball" + std::to_string(i)));
    StepFrames(1);
    wind->StartOneTimeForce(true);
    StepFrames(1);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Pushes(balls[i]), i < 10 ? 1 : 0) << i;
    EXPECT_EQ(Names(*wind).front(), "Ball0");
    EXPECT_EQ(Names(*wind).back(), "Ball9");

    // Half the targets for the next search, then the base again.
    wind->SetMaxForceTargetsMultiplier(0.5f);
    EXPECT_EQ(wind->maxForceTargets, 5);
    wind->StartOneTimeForce(true);
    EXPECT_EQ(wind->windTargets.size(), 5u);
    EXPECT_EQ(wind->maxForceTargets, 10);
    wind->SetMaxForceTargetsMultiplier(0.33f);
    EXPECT_EQ(wind->maxForceTargets, 3);  // whole part of 3.3
    wind->ResetMaxForceTargets();
    EXPECT_EQ(wind->maxForceTargets, 10);

    // Twenty colliders without a target come first: the targets behind them are never seen,
    // and the previous list is replaced by an empty one.
    for (GameObject* b : balls) Object::Destroy(b);
    StepFrames(1);
    for (int i = 0; i < 20; ++i) Ball({1, 0, 0.01f * i}, true, false);
    GameObject* late = Ball({1, 0, 0.5f});
    StepFrames(1);
    EXPECT_FALSE(wind->FindTargets());
    EXPECT_TRUE(wind->windTargets.empty());
    wind->colliderBufferSize = 21;
    EXPECT_TRUE(wind->FindTargets());
    EXPECT_EQ(wind->windTargets.front().get(), late->GetComponent<mvWindForceTarget>());
}

TEST_F(WindForceTest, NoTargetLimitOrNoColliderPushesNothing) {
    mvWindForce* wind = Wind();
    GameObject* ball = Ball({1, 0, 0});
    StepFrames(1);
    for (int limit : {0, -3}) {
        wind->maxForceTargets = limit;
        EXPECT_FALSE(wind->FindTargets()) << limit;
        EXPECT_TRUE(wind->windTargets.empty());
    }
    wind->maxForceTargets = 10;
    ASSERT_TRUE(wind->FindTargets());

    // Nothing in range: the search fails and keeps the list it had.
    ball->transform()->position({10, 0, 0});
    ball->GetComponent<Rigidbody>()->position({10, 0, 0});
    StepFrames(1);
    EXPECT_FALSE(wind->FindTargets());
    EXPECT_EQ(wind->windTargets.size(), 1u);
    // A target destroyed since the search is skipped by the push.
    Object::Destroy(ball);
    StepFrames(1);
    wind->ApplyForce();
}

TEST_F(WindForceTest, ContinuousPushRunsOnScaledTimeUntilStoppedOrDisabled) {
    mvWindForce* wind = Wind();
    GameObject* ball = Ball({1, 0, 0});
    // Steps one frame of 0.1 s; returns the speed a push gave the ball in it and puts the
    // ball back at rest where it was. A push shows in the frame after the one that pushed.
    auto frame = [&] {
        StepFrames(1, 0.1f);
        auto* rb = ball->GetComponent<Rigidbody>();
        const float speed = rb->velocity().x;
        rb->velocity(Vector3::zero);
        rb->position({1, 0, 0});
        return speed;
    };
    auto pushFrames = [&](int frames, float expectedSpeed) {
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            const float speed = frame();
            if (speed == 0.0f) continue;
            at.push_back(f);
            EXPECT_NEAR(speed, expectedSpeed, 1e-4f) << "frame " << f;
        }
        return at;
    };
    StepFrames(1);
    Time::timeScale(0.5f);  // 1 s of scaled time = 20 frames of 0.1 s
    wind->SetForceMultiplier(3);
    wind->StartContinuousForce(false);
    EXPECT_TRUE(air->activeSelf());
    EXPECT_FLOAT_EQ(wind->force, 300.0f);
    EXPECT_EQ(pushFrames(45, kPushSpeed), (std::vector<int>{2, 22, 42}));

    // A multiplier during the wind changes the following pushes.
    wind->SetForceMultiplier(2);
    EXPECT_EQ(pushFrames(20, 2 * kPushSpeed), (std::vector<int>{17}));

    // Disabled: the repetition ends and the base values come back.
    wind->SetMaxForceTargetsMultiplier(0.5f);
    wind->enabled(false);
    EXPECT_FLOAT_EQ(wind->force, 300.0f);
    EXPECT_EQ(wind->maxForceTargets, 10);
    EXPECT_TRUE(pushFrames(60, 0).empty());

    // Started again (restarting a running one), then stopped by hand.
    wind->enabled(true);
    wind->StartContinuousForce(true);
    wind->StartContinuousForce(true);
    EXPECT_EQ(pushFrames(25, kPushSpeed), (std::vector<int>{2, 22}));
    wind->StopWindForce();
    EXPECT_TRUE(pushFrames(60, 0).empty());
}

}  // namespace
