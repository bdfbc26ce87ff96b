/*
 * Follows a hero getting into a car: door choice, walk to the door, turn to the seat, door opening
 * and sitting down. EnterCarClick picks the nearer door and starts a routine that walks the hero
 * with a NavMeshAgent, and the agent being disabled again is the tests' sign that the walk is
 * over. The door and seat handlers run separately from that walk, so ChooseDoor prepares a car for
 * them without moving the hero. Movement and timing are checked by stepping frames, with a
 * time-out covering doors that cannot be reached.
 */
#include "hero/vDriveVehicle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "hero/CarComponents.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

// "Free Movement", "CarWalk" and "OpenDoor", reached from "CarWalk" by the trigger.
std::shared_ptr<AnimatorController> CarAnimator() {
    // OpenDoor can be entered by transition from CarWalk alone, so seeing it proves the trigger
    // fired while the walk state was active. The states loop, so none runs out during a long walk,
    // and the zero duration makes the change visible on the next frame.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("OpenCarDoor", AnimatorControllerParameterType::Trigger);
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    m->AddState("Free Movement")->loop = true;
    AnimatorState* open = m->AddState("OpenDoor");
    open->loop = true;
    AnimatorState* walk = m->AddState("CarWalk");
    walk->loop = true;
    walk->AddTransition(open)->AddCondition(AnimatorConditionMode::If, 0, "OpenCarDoor").duration =
        0.0f;
    return c;
}

struct Car {
    GameObject* root = nullptr;
    CarComponents* parts = nullptr;
};

// A car whose left door point is at `left` and right one at `right` (both 1 above the
// ground), doors at the points and the seat between them.
Car MakeCar(const Vector3& left, const Vector3& right, const std::string& name = "Car") {
    Car car;
    car.root = GameObject::Create(name);
    car.parts = car.root->AddComponent<CarComponents>();
    auto point = [&](const char* n, const Vector3& at) {
        GameObject* g = GameObject::Create(n);
        g->transform()->SetParent(car.root->transform(), false);
        // Set after parenting, so the point ends up at this world position.
        g->transform()->position(at);
        return g->transform();
    };
    car.parts->handleTrigger = point("HandleLeft", left);
    car.parts->handleTriggerAlt = point("HandleRight", right);
    car.parts->door = point("Door", left);
    car.parts->doorAlt = point("DoorAlt", right);
    // The midpoint of the two door points: (-1, 1, 6) and (1.5, 1, 7) give (0.25, 1, 6.5).
    car.parts->sitPoint = point("Seat", (left + right) * 0.5f);
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->transform()->SetParent(car.root->transform(), false);
    smoke->SetActive(false);
    car.parts->damageSmoke = smoke;
    return car;
}

class DriveVehicleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMesh::AddWalkableArea({0, 0, 0}, {30, 30});
        hero = herotest::MakeHero({}, "Hero", /*withBody=*/true);
        // There is no floor collider in this scene, so gravity would pull the hero down during the
        // tests.
        hero.cc->rigidBody()->useGravity(false);
        hero.animator->runtimeAnimatorController(CarAnimator());
        herotest::PlayState(hero.animator, "Free Movement");
        agent = hero.root->AddComponent<NavMeshAgent>();
        // Kept off until an entry turns it on; the tests wait for it to go off again to know the
        // walk has ended.
        agent->enabled(false);
        drive = hero.root->AddComponent<vDriveVehicle>();
        drive->agent = agent;
        hub = herotest::MakeHub(hero.pc);
        StepFrames(1);  // the hub's start takes its HUD root: set it afterwards
        hub->characterUI = GameObject::Create("HeroHud");
        hub->joyStick = GameObject::Create("Joystick");
    }
    void TearDown() override {
        // Walkable areas are reached through static calls and do not belong to the scene's
        // objects, so they are removed here to keep them out of the next test.
        NavMesh::RemoveAllWalkableAreas();
        EngineTest::TearDown();
    }
    // Starts the entry and stops it before the walk, the hero left where it stands: for the
    // door choice and the events.
    void ChooseDoor(const Car& car) {
        // A set flag makes EnterCarClick ignore the click, so it is cleared to let one test choose
        // doors on several cars in turn.
        drive->isEnterCar = false;
        drive->EnterCarClick(car.root);
        drive->StopAllRoutines();
        // The stopped routine can no longer switch the agent off, so it is done by hand; otherwise
        // the agent could go on moving the hero.
        agent->enabled(false);
    }
    // Looks at the current state of layer 0. During a cross-fade that can still be the state being
    // left, so tests step past the fade before asking.
    bool InState(const char* state) const {
        return hero.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // The vectors are taken by value, so flattening them here leaves the caller's copies alone.
    static float Horizontal(Vector3 a, Vector3 b) {
        a.y = b.y = 0.0f;
        return Vector3::Distance(a, b);
    }
    herotest::Hero hero;
    NavMeshAgent* agent = nullptr;
    vDriveVehicle* drive = nullptr;
    GameManager* hub = nullptr;
};

TEST_F(DriveVehicleTest, WalksRoundAnObstacleToTheNearerDoorFacesTheSeatAndOpensTheDoor) {
    // A wall between the hero and the car; the left door point is nearer, 1 above the ground.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->position({0, 1, 3});
    wall->AddComponent<BoxCollider>()->size({6, 2, 0.5f});
    // The wall came after the walkable area was added, so the mesh has to be told before a path is
    // requested.
    NavMesh::MarkObstaclesChanged();
    // From the hero at the origin the left point is sqrt(1 + 1 + 36) = 6.16 away and the right one
    // sqrt(2.25 + 1 + 49) = 7.23, so left wins.
    Car car = MakeCar({-1, 1, 6}, {1.5f, 1, 7});

    hub->OnInputEnterCar(car.root, hero.root);
    // The steps before the walk run at once.
    EXPECT_TRUE(drive->isEnterCar);
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->joyStick->activeSelf());
    EXPECT_TRUE(hero.input->lockInput && hero.input->lockMoveInput && hero.input->lockCameraInput);
    EXPECT_TRUE(hero.cc->disableCheckGround && hero.cc->disableAnimations && hero.cc->isCrouching);
    EXPECT_FALSE(hero.cc->useRootMotion);
    EXPECT_EQ(drive->doorIndex, vDriveVehicle::LEFT);
    EXPECT_EQ(drive->target.get(), car.parts->handleTrigger.get());
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(agent->hasPath());
    // Compared without height, because the door point is 1 above the ground the agent walks on.
    EXPECT_LT(Horizontal(agent->destination(), {-1, 0, 6}), 1.0f);
    StepFrames(10);  // past the 0.1 s cross-fade
    EXPECT_TRUE(InState("CarWalk"));

    // The walk goes round the wall's end and never through it.
    float widest = 0.0f;
    // The condition runs as the frames go by, so it doubles as a check along the path. The wall
    // spans x -3 to 3 and z 2.75 to 3.25, and the hero's centre must stay out of that rectangle
    // until the agent is switched off.
    bool arrived = StepUntilTrue(
        [&] {
            const Vector3 p = hero.root->transform()->position();
            widest = std::max(widest, std::fabs(p.x));
            EXPECT_FALSE(std::fabs(p.x) < 3.0f && std::fabs(p.z - 3.0f) < 0.25f) << p.x;
            return !agent->enabled();
        },
        600);
    ASSERT_TRUE(arrived);
    // Getting past the wall means going beyond its end at 3 on one side or the other.
    EXPECT_GT(widest, 3.0f);
    EXPECT_LT(Time::time(), vDriveVehicle::kWalkTimeout);  // arrived, not timed out

    // Snapped to the point exactly (its height too), turned to the seat, the trigger fired.
    EXPECT_EQ(hero.root->transform()->position(), Vector3(-1, 1, 6));
    const Vector3 facing = hero.root->transform()->forward();
    // The seat (0.25, 1, 6.5) minus the door point (-1, 1, 6) is (1.25, 0, 0.5). Divided by its
    // length of about 1.346, this gives a forward of about (0.93, 0, 0.37).
    EXPECT_NEAR(facing.x, 1.25f / std::hypot(1.25f, 0.5f), 1e-4f);
    EXPECT_NEAR(facing.z, 0.5f / std::hypot(1.25f, 0.5f), 1e-4f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    // The animator needs a frame to act on the trigger.
    StepFrames(1);
    EXPECT_TRUE(InState("OpenDoor"));
}

TEST_F(DriveVehicleTest, TheNearerDoorIsChosenAndATiePicksTheRightOne) {
    // Distances are from the hero at the origin: the first row compares sqrt(6) with sqrt(11), the
    // second swaps them, and the third has sqrt(6) on both sides. Left must therefore be strictly
    // nearer to be chosen.
    struct Case {
        Vector3 left, right;
        vDriveVehicle::DIRECTION door;
    } cases[] = {
        {{-1, 1, 2}, {1, 1, 3}, vDriveVehicle::LEFT},
        {{-1, 1, 3}, {1, 1, 2}, vDriveVehicle::RIGHT},
        {{-1, 1, 2}, {1, 1, 2}, vDriveVehicle::RIGHT},
    };
    for (const Case& c : cases) {
        Car car = MakeCar(c.left, c.right);
        ChooseDoor(car);
        EXPECT_EQ(drive->doorIndex, c.door);
        EXPECT_EQ(drive->target.get(), c.door == vDriveVehicle::LEFT
                                           ? car.parts->handleTrigger.get()
                                           : car.parts->handleTriggerAlt.get());
    }
}

TEST_F(DriveVehicleTest, ASecondClickDuringTheEntryIsIgnored) {
    Car first = MakeCar({-1, 1, 4}, {1, 1, 5});
    // Its left point is sqrt(6) = 2.45 from the start, against sqrt(18) = 4.24 for the first car,
    // so being closer does not let a second click take over.
    Car second = MakeCar({-1, 1, -2}, {1, 1, -4}, "Other");
    drive->EnterCarClick(first.root);
    StepFrames(10);
    drive->EnterCarClick(second.root);
    EXPECT_EQ(drive->currentCar.get(), first.parts);
    EXPECT_EQ(drive->target.get(), first.parts->handleTrigger.get());
    ASSERT_TRUE(StepUntilTrue([&] { return !agent->enabled(); }, 600));
    EXPECT_EQ(hero.root->transform()->position(), Vector3(-1, 1, 4));
}

TEST_F(DriveVehicleTest, AnUnreachableDoorEndsTheWalkAfterTheTimeOut) {
    // No walkable ground within 1 of the door: the agent has no destination.
    Car car = MakeCar({-1, 0, 40}, {1, 0, 41});
    const float clicked = Time::time();
    drive->EnterCarClick(car.root);
    EXPECT_FALSE(agent->hasPath());
    // Looks shortly before the limit, then waits for the end just after it, so both giving up
    // early and walking on without end would fail.
    StepUntil(Time::realtimeSinceStartup() + vDriveVehicle::kWalkTimeout - 0.3f);
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(InState("CarWalk"));
    ASSERT_TRUE(StepUntilTrue([&] { return !agent->enabled(); }, 60));
    EXPECT_NEAR(Time::time() - clicked, vDriveVehicle::kWalkTimeout, 0.25f);
    // A timed-out walk finishes like an arrival: the hero is placed on the door point and the door
    // trigger still fires.
    EXPECT_EQ(hero.root->transform()->position(), Vector3(-1, 0, 40));
    StepFrames(1);
    EXPECT_TRUE(InState("OpenDoor"));
}

TEST_F(DriveVehicleTest, DoorAndSeatEventsOpenSeatAndCloseOnTheChosenSide) {
    // Swapping which point is at z 2 and which at z 3 changes the nearer side, so both doors go
    // through the same handlers.
    for (bool leftSide : {true, false}) {
        SCOPED_TRACE(leftSide ? "left" : "right");
        Car car = leftSide ? MakeCar({-1, 0, 2}, {1, 0, 3}) : MakeCar({-1, 0, 3}, {1, 0, 2});
        Transform* door = leftSide ? car.parts->door : car.parts->doorAlt;
        Transform* other = leftSide ? car.parts->doorAlt : car.parts->door;
        ChooseDoor(car);
        drive->OnStartOpenDoor();
        // Waits slightly longer than the door's swing. The left door ends at +50 degrees and the
        // right at -50, while the other one must not turn at all.
        StepUntil(Time::realtimeSinceStartup() + 0.55f);
        EXPECT_NEAR(Quaternion::Angle(door->localRotation(),
                                      Quaternion::Euler(0, leftSide ? 50.0f : -50.0f, 0)),
                    0.0f, 0.1f);
        EXPECT_EQ(other->localRotation(), Quaternion::identity);
        drive->OnStartCloseDoor();
        StepUntil(Time::realtimeSinceStartup() + 0.55f);
        EXPECT_NEAR(Quaternion::Angle(door->localRotation(), Quaternion::identity), 0.0f, 0.1f);
        Object::Destroy(car.root);
        StepFrames(1);
    }

    Car car = MakeCar({-1, 0, 2}, {1, 0, 3});
    ChooseDoor(car);
    drive->OnStartGetInCar();
    // A kinematic body without colliders can follow the seat as its child, with no gravity or
    // contact pushing the hero away from it.
    EXPECT_TRUE(hero.cc->rigidBody()->isKinematic());
    EXPECT_EQ(hero.root->transform()->parent(), car.parts->sitPoint.get());
    for (Collider* c : hero.root->GetComponents<Collider>()) EXPECT_FALSE(c->enabled());
    StepUntil(Time::realtimeSinceStartup() + 1.05f);
    // The slide ends at the seat, the midpoint of (-1, 0, 2) and (1, 0, 3), with no rotation left
    // relative to it.
    EXPECT_LT(Vector3::Distance(hero.root->transform()->position(), {0, 0, 2.5f}), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(hero.root->transform()->localRotation(), Quaternion::identity),
                0.0f, 0.1f);
}

TEST_F(DriveVehicleTest, WithoutACarClicksAndEventsDoNothing) {
    // The handlers are called before any click, so they must cope with having no current car.
    drive->OnStartOpenDoor();
    drive->OnStartCloseDoor();
    drive->OnStartGetInCar();
    GameObject* notACar = GameObject::Create("Bench");
    // The bench has no CarComponents, so the click must be turned down before any flag, HUD or
    // body change is made.
    drive->EnterCarClick(notACar);
    EXPECT_FALSE(drive->isEnterCar);
    EXPECT_FALSE(drive->currentCar.alive());
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hero.cc->rigidBody()->isKinematic());
    EXPECT_EQ(hero.root->transform()->parent(), nullptr);

    Car car = MakeCar({-1, 1, 2}, {1, 1, 3});  // a real car afterwards still works
    drive->EnterCarClick(car.root);
    EXPECT_TRUE(drive->isEnterCar);
}

TEST_F(DriveVehicleTest, TheCarSmokesBelowAQuarterOfItsHealth) {
    Car car = MakeCar({-1, 1, 2}, {1, 1, 3});
    // Smoke needs health strictly below 250: 249.9 smokes and 250 does not. The order of the
    // values also makes the smoke go on, off and on again, so it has to be cleared as well as
    // started.
    for (auto [health, smoke] : {std::pair{1000.0f, false}, std::pair{249.9f, true},
                                 std::pair{250.0f, false}, std::pair{0.0f, true}}) {
        car.parts->health = health;
        StepFrames(1);
        EXPECT_EQ(car.parts->damageSmoke->activeSelf(), smoke) << health;
    }
}

}  // namespace
