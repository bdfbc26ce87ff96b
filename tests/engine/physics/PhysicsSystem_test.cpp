/*
 * Steps small scenes and checks which contact and trigger callbacks come out, to whom and in what
 * order, along with layer filtering, collider bounds and animator root motion. Recorder components
 * turn callbacks into text lines, and Take hands over the lines since the last call, so an
 * expected log covers exactly the steps between two calls. Enters come with a physics step, while
 * switching off a collider or its object, or turning it into a trigger, sends the exits straight
 * away, before another step.
 */
#include "engine/physics/PhysicsSystem.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTestHelpers.h"
#include "tests/support/EngineFixture.h"

namespace {

// Serves as frame time and fixed step alike, so that one stepped frame carries one physics step.
constexpr float kStep = 0.02f;

// Records the contact and trigger callbacks it gets as "<kind> <other object>".
class Recorder : public ScriptComponent {
public:
    std::vector<std::string> log;
    // Copies from enters and exits, not stays, in order of arrival. Take leaves this list alone;
    // it empties the log only.
    std::vector<Collision> collisions;
    // Off by default: a lasting contact reports a stay per step, which would tie the expected logs
    // to the step count.
    bool logStays = false;

    void OnTriggerEnter(Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override {
        if (logStays) Add("TriggerStay", other);
    }
    void OnTriggerExit(Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Add("CollisionEnter", c.collider);
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override {
        if (logStays) Add("CollisionStay", c.collider);
    }
    void OnCollisionExit(const Collision& c) override {
        Add("CollisionExit", c.collider);
        collisions.push_back(c);
    }
    // std::exchange moves out the old log and leaves an empty one, so the next call sees newer
    // lines alone.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

private:
    // Names the object that holds the other collider, not that of its body. It reads through the
    // pointer, so an exit has to arrive while the collider can still be read, even when its object
    // is being destroyed.
    void Add(const char* kind, Collider* other) {
        log.push_back(std::string(kind) + " " + other->gameObject()->name());
    }
};

using Log = std::vector<std::string>;

class PhysicsContacts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::fixedDeltaTime(kStep);
    }
    void Step(int n = 1) { StepFrames(n, kStep); }
};

TEST_F(PhysicsContacts, AKinematicBodyEntersStaysInAndLeavesATrigger) {
    GameObject* zone = At("zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* hero = At("hero", {5, 0, 0});
    AddSphere(hero, 0.5f);
    AddBody(hero, true);
    auto* heroLog = hero->AddComponent<Recorder>();
    heroLog->logStays = true;
    Step();
    EXPECT_TRUE(zoneLog->Take().empty());

    // The zone reaches x = 1 and the sphere spans 0.7 to 1.7, so they overlap although the hero's
    // centre is outside.
    hero->transform()->position({1.2f, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerEnter hero"});
    // Stays are logged on this side, so the check also shows that the step with the enter sends no
    // stay.
    EXPECT_EQ(heroLog->Take(), Log{"TriggerEnter zone"});
    Step(2);
    EXPECT_EQ(heroLog->Take(), (Log{"TriggerStay zone", "TriggerStay zone"}));
    hero->transform()->position({5, 0, 0});
    Step();
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerExit hero"});
    EXPECT_EQ(heroLog->Take(), Log{"TriggerExit zone"});

    // A static collider moved by its transform into a kinematic body's trigger counts too.
    GameObject* sensor = At("sensor", {20, 0, 0});
    // Here the trigger has the body and the crate has none. The sensor spans x 19 to 21; the crate
    // moves to 20 to 21.
    AddSphere(sensor, 1.0f, true);
    AddBody(sensor, true);
    auto* sensorLog = sensor->AddComponent<Recorder>();
    GameObject* crate = At("crate", {30, 0, 0});
    AddBox(crate, Vector3::one);
    Step();
    crate->transform()->position({20.5f, 0, 0});
    Step();
    EXPECT_EQ(sensorLog->Take(), Log{"TriggerEnter crate"});
}

TEST_F(PhysicsContacts, DisablingOrDestroyingAColliderSendsTheExits) {
    GameObject* zone = At("zone", {0, 0, 0});
    AddBox(zone, {4, 4, 4}, true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* ground = At("ground", {0, -1.5f, 0});
    AddBox(ground, {4, 1, 4});
    auto* groundLog = ground->AddComponent<Recorder>();
    // The ball's bottom is at y = -1, exactly the top of the ground, and the zone spans y -2 to 2,
    // so the ball meets both from the start.
    GameObject* ball = At("ball", {0, -0.5f, 0});
    SphereCollider* ballCollider = AddSphere(ball, 0.5f);
    AddBody(ball);
    auto* ballLog = ball->AddComponent<Recorder>();
    Step(3);
    EXPECT_EQ(ballLog->Take(), (Log{"TriggerEnter zone", "CollisionEnter ground"}));
    // The ground overlaps the zone as well, but neither has a body, so that pair sends nothing.
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerEnter ball"});
    EXPECT_EQ(groundLog->Take(), Log{"CollisionEnter ball"});

    // Disabled: the exits at once, to both sides; enabled again: enters with the next step.
    ballCollider->enabled(false);
    EXPECT_EQ(ballLog->Take(), (Log{"TriggerExit zone", "CollisionExit ground"}));
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerExit ball"});
    EXPECT_EQ(groundLog->Take(), Log{"CollisionExit ball"});
    Step();
    // The exits went out when the collider was disabled; the step must not repeat them.
    EXPECT_TRUE(zoneLog->Take().empty());
    ballCollider->enabled(true);
    // With its collider off the ball fell for a step, so it is put back into touch with the
    // ground.
    ball->transform()->position({0, -0.5f, 0});
    Step();
    EXPECT_EQ(ballLog->Take(), (Log{"TriggerEnter zone", "CollisionEnter ground"}));
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerEnter ball"});

    // Deactivating the trigger's object, then destroying the ball.
    zone->SetActive(false);
    EXPECT_EQ(ballLog->Take(), Log{"TriggerExit zone"});
    zone->SetActive(true);
    Step();
    EXPECT_EQ(ballLog->Take(), Log{"TriggerEnter zone"});
    zoneLog->Take();
    groundLog->Take();
    Object::Destroy(ball);
    Step();
    EXPECT_EQ(zoneLog->Take(), Log{"TriggerExit ball"});
    EXPECT_EQ(groundLog->Take(), Log{"CollisionExit ball"});
    Step(2);
    EXPECT_TRUE(zoneLog->Take().empty());
}

TEST_F(PhysicsContacts, ACollisionDescribesTheOtherSideForEach) {
    GameObject* ground = At("ground", {0, -0.5f, 0});
    BoxCollider* groundCollider = AddBox(ground, {10, 1, 10});
    auto* groundLog = ground->AddComponent<Recorder>();
    GameObject* ball = At("ball", {0, 0.6f, 0});
    SphereCollider* ballCollider = AddSphere(ball, 0.5f);
    Rigidbody* rb = AddBody(ball);
    rb->velocity({0, -3, 0});
    auto* ballLog = ball->AddComponent<Recorder>();
    ASSERT_TRUE(StepUntilTrue([&] { return !ballLog->collisions.empty(); }, 50, kStep));

    const Collision& seenByBall = ballLog->collisions.front();
    EXPECT_EQ(seenByBall.collider, groundCollider);
    EXPECT_EQ(seenByBall.gameObject, ground);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.transform, ground->transform());
    ASSERT_GE(seenByBall.contactCount(), 1);
    ExpectNear(seenByBall.GetContact(0).normal, Vector3::up, 1e-3f);  // towards the ball
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(seenByBall.GetContact(0).thisCollider, ballCollider);
    // The relative velocity is the other side's minus one's own: 0 - (-3) = 3 for the ball, and -3
    // for the ground below.
    EXPECT_GT(seenByBall.relativeVelocity.y, 2.9f);  // the ground comes up at the ball

    ASSERT_EQ(groundLog->collisions.size(), 1u);
    const Collision& seenByGround = groundLog->collisions.front();
    EXPECT_EQ(seenByGround.collider, ballCollider);
    EXPECT_EQ(seenByGround.rigidbody, rb);
    ExpectNear(seenByGround.GetContact(0).normal, Vector3::down, 1e-3f);
    EXPECT_LT(seenByGround.relativeVelocity.y, -2.9f);
    EXPECT_EQ(seenByGround.GetContact(99).otherCollider, nullptr);  // out of range: empty

    // It comes to rest on the ground.
    Step(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(ballLog->Take(), Log{"CollisionEnter ground"});
}

TEST_F(PhysicsContacts, ABodysObjectHearsOfItsChildColliders) {
    GameObject* car = At("car", {0, 0, 0});
    AddBody(car, true);
    auto* carLog = car->AddComponent<Recorder>();
    GameObject* door = GameObject::Create("door");
    door->transform()->SetParent(car->transform(), false);
    // The car has no collider of its own; the door's spans x 1.5 to 2.5 and the hero comes to 2 to
    // 3.
    door->transform()->localPosition({2, 0, 0});
    AddBox(door, Vector3::one, true);
    auto* doorLog = door->AddComponent<Recorder>();
    GameObject* hero = At("hero", {10, 0, 0});
    AddSphere(hero, 0.5f);
    AddBody(hero, true);
    Step();
    hero->transform()->position({2.5f, 0, 0});
    Step();
    EXPECT_EQ(doorLog->Take(), Log{"TriggerEnter hero"});
    // An event on a child collider goes to the collider's object and also to the object of the
    // body above it.
    EXPECT_EQ(carLog->Take(), Log{"TriggerEnter hero"});
    // Moving the car moves its door trigger away from the hero.
    car->transform()->position({0, 0, 10});
    Step();
    EXPECT_EQ(doorLog->Take(), Log{"TriggerExit hero"});
    EXPECT_EQ(carLog->Take(), Log{"TriggerExit hero"});
}

TEST_F(PhysicsContacts, IgnoredLayersNeitherCollideNorTrigger) {
    const int ghosts = 9;
    Physics::IgnoreLayerCollision(ghosts, 0);
    // Set as (9, 0) and read as (0, 9): the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, ghosts));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 1));
    GameObject* ground = At("ground", {0, -0.5f, 0});
    AddBox(ground, {10, 1, 10});
    GameObject* zone = At("zone", {0, 3, 0});
    AddBox(zone, {2, 2, 2}, true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* ghost = At("ghost", {0, 3, 0}, ghosts);
    AddSphere(ghost, 0.5f);
    AddBody(ghost);
    auto* ghostLog = ghost->AddComponent<Recorder>();
    Step(60);
    EXPECT_LT(ghost->transform()->position().y, -2.0f);  // fell through the ground
    EXPECT_TRUE(ghostLog->Take().empty());
    EXPECT_TRUE(zoneLog->Take().empty());

    // Allowed again: a body on that layer lands.
    Physics::IgnoreLayerCollision(ghosts, 0, false);
    ghost->transform()->position({0, 0.6f, 0});
    // Without this the ball would keep the speed of 60 steps of falling and hit the ground hard
    // instead of dropping 0.1.
    ghost->GetComponent<Rigidbody>()->velocity(Vector3::zero);
    Step(30);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(ghostLog->Take(), Log{"CollisionEnter ground"});

    Physics::IgnoreLayerCollision(40, 0);
    EXPECT_TRUE(LoggedError("out of range"));
}

TEST_F(PhysicsContacts, SwitchingATriggerAtRunTimeTurnsContactsIntoTriggerEvents) {
    GameObject* ground = At("ground", {0, -0.5f, 0});
    BoxCollider* groundCollider = AddBox(ground, {10, 1, 10});
    GameObject* ball = At("ball", {0, 0.5f, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    auto* ballLog = ball->AddComponent<Recorder>();
    Step(3);
    EXPECT_EQ(ballLog->Take(), Log{"CollisionEnter ground"});
    // The pair changes kind: the solid contact ends at once, and the trigger overlap starts with
    // the next step.
    groundCollider->isTrigger(true);
    EXPECT_EQ(ballLog->Take(), Log{"CollisionExit ground"});
    Step();
    EXPECT_EQ(ballLog->Take(), Log{"TriggerEnter ground"});
    Step(60);
    EXPECT_LT(ball->transform()->position().y, -1.0f);  // nothing holds it now
    EXPECT_EQ(ballLog->Take(), Log{"TriggerExit ground"});
}

TEST_F(PhysicsContacts, ColliderBoundsFollowScaleAndCapsuleDirection) {
    GameObject* g = At("scaled", {1, 2, 3});
    g->transform()->localScale({2, 3, 4});
    BoxCollider* box = AddBox(g, {1, 1, 1});
    box->center({0.5f, 0, 0});
    // The centre offset is scaled too: 1 + 0.5 x 2 = 2 on x. The size is 1 x (2, 3, 4).
    ExpectNear(box->bounds().center, {2, 2, 3});
    ExpectNear(box->bounds().size(), {2, 3, 4});
    GameObject* c = At("capsule", {0, 0, 0});
    auto* capsule = c->AddComponent<CapsuleCollider>();
    capsule->radius(0.5f);
    capsule->height(3);
    // Direction 0 lays the capsule along x: the full height of 3 there, twice the radius across.
    capsule->direction(0);
    ExpectNear(capsule->bounds().size(), {3, 1, 1});
    capsule->direction(7);
    EXPECT_TRUE(LoggedError("direction"));
    EXPECT_EQ(capsule->direction(), 0);
    capsule->enabled(false);
    ExpectNear(capsule->bounds().size(), Vector3::zero);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Hero"));
    EXPECT_FALSE(LayerMask::SetLayerName(9, "Hero"));
    // Unknown names add no bit, so the result is 256 + 1 = 257.
    EXPECT_EQ(LayerMask::GetMask("Hero", "Default", "Nope"), (1 << 8) | 1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Hero");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

// Root motion of an animator moves a dynamic body on its object (body and transform at once);
// without a body of its own, or with a kinematic one, the animator moves the transform.
TEST_F(PhysicsContacts, RootMotionMovesADynamicBodyAndOtherwiseTheTransform) {
    auto controller = std::make_shared<AnimatorController>("walk");
    AnimatorState* walk = controller->AddLayer("Base Layer")->stateMachine()->AddState("Walk");
    walk->length = 1;
    walk->loop = true;
    // Over 0.5 seconds the two rates give 2 x 0.5 = 1 unit and 90 x 0.5 = 45 degrees, the values
    // checked below.
    walk->rootVelocity = Vector3(0, 0, 2);
    walk->rootAngularVelocity = Vector3(0, 90, 0);

    struct Case {
        const char* name;
        bool body, kinematic, onParent;
    };
    for (const Case& c : {Case{"dynamic", true, false, false}, Case{"kinematic", true, true, false},
                          Case{"none", false, false, false}, Case{"parent", true, false, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* g = At(c.name, {0, 0, 0});
        Rigidbody* rb = nullptr;
        if (c.body) {
            GameObject* holder = g;
            if (c.onParent) {
                holder = At("holder", {0, 0, 0});
                g->transform()->SetParent(holder->transform());
            }
            AddSphere(holder, 0.5f);
            rb = AddBody(holder, c.kinematic, false);
        }
        auto* a = g->AddComponent<Animator>();
        a->runtimeAnimatorController(controller);
        a->applyRootMotion(true);
        StepFrames(1, kStep);
        const Vector3 before = g->transform()->position();
        const float yawBefore = g->transform()->eulerAngles().y;

        // Called directly with no physics step after it, so a dynamic body has to move within the
        // call itself.
        a->Update(0.5f);
        const Vector3 delta = a->deltaPosition();
        // One straight move of 1 unit; following the turn along an arc would give a chord of about
        // 0.974.
        EXPECT_NEAR(delta.magnitude(), 1, 1e-3f);
        ExpectNear(g->transform()->position() - before, delta, 1e-3f);
        EXPECT_NEAR(g->transform()->eulerAngles().y - yawBefore, 45, 1e-2f);
        if (c.body && !c.kinematic && !c.onParent)
            ExpectNear(rb->position() - before, delta, 1e-3f);  // the body itself moved
        // A body on the parent is not moved by the animator: the child shifts and the parent stays
        // at the origin.
        if (c.onParent) ExpectNear(rb->transform()->position(), {0, 0, 0});
        // Destroying the body's object takes the child along in the parent case. The frame after
        // it clears the origin before the next case places its object there.
        Object::Destroy(rb ? rb->gameObject() : g);
        StepFrames(1, kStep);
    }
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
