/*
 * Builds a bus out of bare objects and follows it from its start, along the waypoints, to the
 * crash and its removal. Bus assembles the object while it is inactive, a test fills the start
 * list or the tutorial path, and Go activates it and runs one frame. The mission bus takes its
 * start from the hub's start list and walks between linked waypoints, while the tutorial bus
 * follows its own list of path points. Stop takes the thrown parts back, so that the whole bus
 * goes at once.
 */
#include "world/CrimeBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vStopCarController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/sound3d/SoundManager3D.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/world/WorldFixture.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"

namespace {

class BusTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the lines below write to the hub.
        WorldTest::SetUp();
        hero = herotest::MakeHero({0, 0, 0});
        hub->player = hero.pc;
        // The start list is empty at first; a test that needs the mission route fills it before
        // Go.
        starts = GameObject::Create("CrimeBusPoint")->AddComponent<CrimeBusPoint>();
        hub->crimeBusPoint = starts;
        GameObject* wind = GameObject::Create("Wind");
        hub->wind = wind;
        hub->btKickCar = GameObject::Create("BtKickCar");
    }

    ConnectedPoint* Point(const char* name, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(at);
        return g->AddComponent<ConnectedPoint>();
    }
    // The link is entered on both ends, so a walk can go either way along it.
    static void Link(ConnectedPoint* a, ConnectedPoint* b) {
        a->points.emplace_back(b);
        b->points.emplace_back(a);
    }

    // The bus with its parts, inactive until Go (so a test sets it up before its start).
    CrimeBus* Bus(bool tutorial = false) {
        GameObject* root = GameObject::Create("CrimeBus");
        root->SetActive(false);
        bus = root->AddComponent<CrimeBus>();
        bus->isTutorial = tutorial;
        auto part = [&](const char* name) {
            GameObject* g = GameObject::Create(name);
            // Passing false keeps the local pose, so a part sits at the bus's origin unless it is
            // moved.
            g->transform()->SetParent(root->transform(), false);
            return g;
        };
        GameObject* door = part("BreakDoor");
        // The door sits on the bus's right side, yet the crash throws it to the left, which the
        // crash test checks by the sign of its velocity.
        door->transform()->localPosition({1.2f, 1, 0});
        // Door and hips are kinematic, so physics leaves them in place until CrashDoor releases
        // them.
        door->AddComponent<Rigidbody>()->isKinematic(true);
        bus->breakDoor = door;
        GameObject* driver = part("Driver");
        driver->AddComponent<Animator>();
        GameObject* hips = GameObject::Create("mixamorig:Hips");
        // The hips must stay the driver's first child, since the crash test reaches them with
        // GetChild(0).
        hips->transform()->SetParent(driver->transform(), false);
        hips->AddComponent<Rigidbody>()->isKinematic(true);
        bus->driver = driver->transform();
        GameObject* cam = part("BusCam");
        bus->busCam = cam->AddComponent<Camera>();
        cam->AddComponent<LookAtPlayer>();
        GameObject* smoke = part("Smoke");
        bus->smokeView = smoke->AddComponent<ParticleSystem>();
        GameObject* hook = part("Hook");
        bus->hook = hook->AddComponent<TriggerHook>();
        bus->targetPoint = part("Target")->AddComponent<LockOnTarget>();
        return bus;
    }
    void Go() {
        bus->gameObject()->SetActive(true);
        StepFrames(1);
    }

    herotest::Hero hero;
    CrimeBusPoint* starts = nullptr;
    CrimeBus* bus = nullptr;
};

TEST_F(BusTest, TheBusStartsAtTheNearestStartOrTheFirstWhenNoneIsNearerThanAThousand) {
    struct Case {
        const char* name;
        std::vector<Vector3> starts;
        int expected;
    };
    const std::vector<Case> cases{
        {"nearest", {{100, 0, 0}, {10, 0, 0}, {0, 0, 10}, {30, 0, 0}}, 1},
        {"none within 1000", {{2000, 0, 0}, {0, 0, 1500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one list, so the starts of the previous case are dropped first.
        starts->listPoint.clear();
        for (const Vector3& at : c.starts) {
            ConnectedPoint* p = Point("Start", at);
            Link(p, Point("Next", at + Vector3{0, 0, 50}));
            starts->listPoint.emplace_back(p);
        }
        // The hero stands at the origin. In the first case entries 1 and 2 are both 10 away and
        // the earlier one wins. In the second, 2000 and 1500 are both past the limit of 1000, so
        // entry 0 is taken although entry 1 is nearer.
        EXPECT_EQ(starts->GetNearestPoint(), starts->listPoint[c.expected].get());
    }
}

TEST_F(BusTest, TheMissionBusStartsItsMissionArrowCameraAndLockOn) {
    // The banner and the arrow have to exist before Go, because the bus fills them in as it
    // starts.
    Banner();
    Arrow();
    GameObject* cam = GameObject::Create("Cam");
    hub->lockOnTarget = cam->AddComponent<LockOnCamera>();
    ConnectedPoint* a = Point("A", {20, 0, 0});
    ConnectedPoint* b = Point("B", {20, 0, 40});
    Link(a, b);
    starts->listPoint.emplace_back(a);
    Bus();
    Go();
    EXPECT_EQ(bus->transform()->position().x, 20.0f);
    EXPECT_EQ(bus->nextPoint.get(), b);
    // The way from A (20, 0, 0) to B (20, 0, 40) runs along +z, and the bus faces it from the
    // start.
    EXPECT_NEAR(bus->transform()->forward().z, 1.0f, 1e-4f);
    EXPECT_EQ(arrow->targetPoint.get(), bus->gameObject());
    EXPECT_EQ(banner->_textMission, CrimeBus::kMissionText);
    EXPECT_TRUE(banner->hasCountDown);
    // The countdown starts at 120 s; the tolerance of 1 allows for the frame already run.
    EXPECT_NEAR(banner->timeCount, 120.0f, 1.0f);
    EXPECT_FALSE(bus->busCam->gameObject()->activeSelf());
    EXPECT_EQ(hub->lockOnTarget->FollowTarget(), bus->targetPoint.get());

    // A second start changes nothing.
    ConnectedPoint* far = Point("Far", {500, 0, 0});
    Link(far, a);
    bus->InitPoint(far);
    // A literal 0 matches the index overload exactly, so this is a start by index and not a null
    // waypoint.
    bus->InitPoint(0);
    EXPECT_EQ(bus->currentPoint.get(), a);
}

TEST_F(BusTest, AnEmptyStartListLeavesTheBusStandingWithAnError) {
    Bus();
    Go();
    StepFrames(30);
    EXPECT_FALSE(bus->isInit);
    EXPECT_EQ(bus->transform()->position(), Vector3::zero);
    EXPECT_TRUE(LoggedError("no start waypoint"));
    // An index finds nothing in an empty list either, so the bus stays without a start.
    bus->InitPoint(45);
    EXPECT_FALSE(bus->isInit);
}

TEST_F(BusTest, TheTutorialStartUsesItsIndexAndTheNearestEntryWhenOutOfRange) {
    for (int i = 0; i < 3; ++i) {
        ConnectedPoint* p = Point("P", {i * 100.0f, 0, 0});
        Link(p, Point("Q", {i * 100.0f, 0, 30}));
        starts->listPoint.emplace_back(p);
    }
    for (int index : {1, 45, -3}) {
        SCOPED_TRACE(index);
        // The bus stays inactive here: InitPoint picks the waypoint without Go.
        Bus(true);
        bus->InitPoint(index);
        // The index is held within the list: 45 becomes the last entry, 2, and -3 becomes 0.
        // "Nearest" in the test's name means the index, not the distance.
        const int expected = index < 0 ? 0 : std::min(index, 2);
        EXPECT_EQ(bus->currentPoint.get(), starts->listPoint[expected].get());
        Object::Destroy(bus->gameObject());
    }
}

// A ring of four waypoints, each with two neighbours: the walk goes round, never back.
TEST_F(BusTest, TheWalkNeverTurnsStraightBack) {
    std::vector<ConnectedPoint*> ring{Point("N", {0, 0, 40}), Point("E", {40, 0, 40}),
                                      Point("S", {40, 0, 0}), Point("W", {0, 0, 0})};
    for (size_t i = 0; i < ring.size(); ++i) Link(ring[i], ring[(i + 1) % ring.size()]);
    // The walk starts at W, whose neighbours are S and N.
    starts->listPoint.emplace_back(ring[3]);
    Bus();
    // The higher speed lets the walk fit the frame limit: eleven legs of 40 units at 20 a second
    // take about 22 s, and the loop allows 2400 frames, or 40 s.
    bus->speed = 20.0f;
    bus->rotateSpeed = 20.0f;
    Go();
    std::vector<ConnectedPoint*> passed{bus->currentPoint.get()};
    for (int frame = 0; frame < 60 * 40 && passed.size() < 12; ++frame) {
        StepFrames(1);
        // A waypoint is noted when currentPoint changes, so standing on one for many frames adds
        // it once.
        if (bus->currentPoint.get() != passed.back()) passed.push_back(bus->currentPoint.get());
    }
    ASSERT_GE(passed.size(), 12u);
    // Turning straight back would show as A, B, A, which makes an entry equal to the one two
    // places before it.
    for (size_t i = 2; i < passed.size(); ++i) EXPECT_NE(passed[i], passed[i - 2]) << i;
}

TEST_F(BusTest, ADeadEndSendsTheBusBackAndAWaypointWithoutNeighboursStands) {
    ConnectedPoint* a = Point("A", {0, 0, 0});
    ConnectedPoint* b = Point("B", {0, 0, 30});
    Link(a, b);
    // The waypoint the bus came from is passed in to be avoided, but as the sole neighbour it is
    // still returned.
    EXPECT_EQ(b->GetRandomPoint(a), a);
    ConnectedPoint* lonely = Point("Lonely", {0, 0, 0});
    EXPECT_EQ(lonely->GetRandomPoint(nullptr), nullptr);
    starts->listPoint.emplace_back(lonely);
    Bus();
    Go();
    StepFrames(30);
    // With no next waypoint the bus must not move at all, so the position is compared exactly.
    EXPECT_EQ(bus->transform()->position(), Vector3::zero);
}

TEST_F(BusTest, AtSixtyFramesASecondTheForwardMovesASixtiethOfTheWay) {
    ConnectedPoint* a = Point("A", {0, 0, 0});
    ConnectedPoint* b = Point("B", {0, 0, 500});
    Link(a, b);
    starts->listPoint.emplace_back(a);
    Bus();
    Go();
    // Turns the bus a quarter away from its route, so that one frame's share of the turn can be
    // measured.
    bus->transform()->forward(Vector3::right);
    const Vector3 before = bus->transform()->position();
    StepFrames(1, 1.0f / 60.0f);
    const Vector3 d = (b->transform()->position() - before).normalized();
    // With d close to +z this is about (59/60, 0, 1/60) before it is normalized.
    const Vector3 expected = (Vector3::right + (d - Vector3::right) / 60.0f).normalized();
    const Vector3 forward = bus->transform()->forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
    // The bus covers 10 units a second at the speed it comes with, about 0.167 in this frame.
    EXPECT_NEAR(Vector3::Distance(bus->transform()->position(), before), 10.0f / 60.0f, 1e-4f);
}

TEST_F(BusTest, TheTutorialBusStandsAtItsLastPathPoint) {
    Bus(true);
    for (Vector3 at : {Vector3{0, 0, 20}, Vector3{0, 0, 40}}) {
        GameObject* p = GameObject::Create("TutPoint");
        p->transform()->position(at);
        bus->tutPoints.emplace_back(p->transform());
    }
    Go();
    // The path is 40 units long, about 4 s at 10 units a second, so 8 s leaves room to spare.
    Run(8.0f, 1.0f / 60.0f);
    // The index has gone one past the last entry of the two-point list, which marks the end of the
    // path.
    EXPECT_EQ(bus->index, 2);
    const Vector3 end = bus->transform()->position();
    EXPECT_LT(Vector3::Distance(end, {0, 0, 40}), CrimeBus::kReachDistance);
    Run(2.0f, 1.0f / 60.0f);
    // The equality is exact: a bus still creeping towards the point would fail here.
    EXPECT_EQ(bus->transform()->position(), end);
}

TEST_F(BusTest, CrashDoorThrowsTheDoorAndTheDriverWithTheExplosion) {
    // The clip is registered before the crash, and the object that plays it is later found by
    // name.
    SoundManager3D::RegisterSound(CrimeBus::kExplosionSound, AudioClip::Create("explosion", 1.5f));
    Bus(true);
    Go();
    bus->CrashDoor();
    GameObject* door = bus->breakDoor;
    // Door and driver leave the bus's hierarchy, so they no longer move along with it.
    EXPECT_EQ(door->transform()->parent(), nullptr);
    EXPECT_FALSE(door->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(bus->driver->parent(), nullptr);
    // The animator is off, so it cannot hold the driver's bones against physics.
    EXPECT_FALSE(bus->driver->gameObject()->GetComponent<Animator>()->enabled());
    Rigidbody* hips = bus->driver->GetChild(0)->gameObject()->GetComponent<Rigidbody>();
    EXPECT_FALSE(hips->isKinematic());
    GameObject* sound = GameObject::Find("Sound3D Explosion");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform()->position(), door->transform()->position());
    StepFrames(2);
    // Pushed along its left (minus its right).
    EXPECT_LT(Vector3::Dot(door->GetComponent<Rigidbody>()->velocity(), Vector3::right), -1.0f);
    EXPECT_LT(Vector3::Dot(hips->velocity(), Vector3::right), -1.0f);
}

TEST_F(BusTest, StopRemovesTheBusDoorAndDriverTogetherFifteenSecondsLater) {
    Bus(true);
    Go();
    bus->smokeView->Play();
    hub->wind->SetActive(true);
    bus->CrashDoor();
    // The Refs turn false once their objects are destroyed, which the raw pointers could not show.
    Ref<GameObject> door = bus->breakDoor;
    Ref<Transform> driver = bus->driver;
    Ref<CrimeBus> alive = bus;
    bus->Stop();
    EXPECT_TRUE(bus->isStop);
    EXPECT_FALSE(bus->smokeView->isPlaying());
    EXPECT_FALSE(bus->busCam->gameObject()->activeSelf());
    EXPECT_FALSE(bus->hook->gameObject()->activeSelf());
    EXPECT_FALSE(hub->wind->activeSelf());
    // The crash detached door and driver. Stop must put them back under the bus, or destroying the
    // bus would leave them behind.
    EXPECT_EQ(door->transform()->parent(), bus->transform());
    EXPECT_EQ(driver->parent(), bus->transform());
    // The two runs end at 14.75 s and 15.25 s, on either side of the 15 s delay.
    Run(14.75f);
    EXPECT_TRUE(alive);
    Run(0.5f);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(door);
    EXPECT_FALSE(driver);
}

// Time-up while the hero rides the bus: he is taken off where he is, his takedown and its kick
// prompt end, and only the bus goes.
TEST_F(BusTest, TimeUpTakesARidingHeroOffBeforeTheBusGoes) {
    auto* takedown = hero.root->AddComponent<vStopCarController>();
    Bus(true);
    Go();
    bus->transform()->position({5, 0, 5});
    // As a child of the hook the hero would be destroyed together with the bus, so he has to be
    // detached before that.
    hero.root->transform()->SetParent(bus->hook->transform(), false);
    hero.root->transform()->localPosition({0, 2, 0});
    // With the bus at (5, 0, 5) and the hero 2 above the hook, this is (5, 2, 5).
    const Vector3 pose = hero.root->transform()->position();
    takedown->isActive = true;
    hub->btKickCar->SetActive(true);
    // The end of the mission reaches the bus by method name, so renaming EndMission there would
    // break this path.
    bus->gameObject()->SendMessage("EndMission");
    StepFrames(1);
    // Asserted before the checks below, which read the hero's object.
    ASSERT_TRUE(Ref<GameObject>(hero.root));
    EXPECT_EQ(hero.root->transform()->parent(), nullptr);
    EXPECT_EQ(hero.root->transform()->position(), pose);
    EXPECT_FALSE(takedown->isActive);
    EXPECT_FALSE(hub->btKickCar->activeSelf());
}

}  // namespace
