// The city of the gameplay scene as the content builds it: the crowd, the car entry, the
// traffic on the streets and the gameplay camera turned by a drag on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/bus/BusContent.h"
#include "content/city/TrafficContent.h"
#include "content/flight/FlightContent.h"
#include "content/hero/HeroTemplates.h"
#include "content/hero/SpiderAbilities.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CarComponents.h"
#include "hero/vDriveVehicle.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/OrbitCamera.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "packages/traffic/TrafficSystem.h"
#include "tests/content/ContentFixture.h"
#include "world/GameManager.h"
#include "world/camera/CameraInputSampling_FreeForm.h"
#include "world/city/CitizenManager.h"
#include "world/city/RandomCharacter.h"

namespace {

// Plays the gameplay scene once LoadNight has handed the hero over, and checks four parts of its
// city: the citizens around the hero, getting into the parked car, the traffic, and the camera's
// answer to drags. Each test finds its objects by name or through `hub`, drives them by stepping
// frames, and ends on positions, flags or captured log lines. The static helpers rebuild the bus
// route's street grid from its constants, so the traffic test can judge lanes and cars without
// asking the traffic system itself.
class CityTest : public ContentFixture {
protected:
    // The nearest of the bus route's grid lines to `v`, and how far `v` lies from it.
    static float GridLine(float v) {
        // The lines are centred on 0, from -half to +half, so adding `half` puts them on whole
        // multiples of the step, where rounding finds the nearest. Were the step 60 with 7 lines,
        // `half` would be 180, and 50 would give round(230 / 60) = 4, then 4 * 60 - 180 = 60. The
        // result is not clamped: a value far outside still gets a line, one the grid does not
        // have.
        const float half = content::bus::kGridStep * (content::bus::kGridSide - 1) / 2.0f;
        return std::round((v + half) / content::bus::kGridStep) * content::bus::kGridStep - half;
    }
    static float OffGridLine(float v) { return std::abs(v - GridLine(v)); }
    // True when the place lies in a street: within 8 of a grid line across it, on the grid.
    static bool InStreet(const Vector3& at) {
        // The edge test is needed because GridLine goes on past the last line. It allows half a
        // street beyond 180, so 187 still counts and 189 does not.
        constexpr float kHalfStreet = 8.0f, kEdge = 180.0f + 8.0f;
        return std::abs(at.x) <= kEdge && std::abs(at.z) <= kEdge &&
               (OffGridLine(at.x) <= kHalfStreet || OffGridLine(at.z) <= kHalfStreet);
    }
};

TEST_F(CityTest, AStreetCrowdOfPooledCitizensAroundTheHeroIsListedForCombat) {
    LoadNight();
    CitizenManager* manager = CitizenManager::instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->citizens.size(), 15u);
    NamedPool* pool = ObjectPools::Get("Citizen");
    const Vector3 hero = hub->player->transform()->position();
    for (const Ref<GameObject>& c : manager->citizens) {
        // A citizen must count as spawned in the pool, not merely exist in the scene.
        EXPECT_TRUE(pool->IsSpawned(c->transform()));
        auto* ai = c->GetComponent<tpc::SimpleMeleeAI>();
        ASSERT_NE(ai, nullptr);
        // The distance is taken to the citizen's walking area, not to the citizen, so it does not
        // depend on how far he has walked.
        EXPECT_LT(Vector3::Distance(ai->pathArea->transform()->position(), hero), 150.0f);
        EXPECT_TRUE(c->GetComponent<NavMeshAgent>()->isOnNavMesh()) << c->name();
        int shown = 0;
        for (const Ref<GameObject>& m : c->GetComponent<RandomCharacter>()->listModels)
            shown += m->activeSelf() ? 1 : 0;
        EXPECT_GE(shown, 1);
        bool listed = false;
        // Compares the objects themselves, so the order of the hub's list and other entries in it
        // do not matter.
        for (const Ref<GameObject>& e : hub->listEnemies) listed = listed || e.get() == c.get();
        EXPECT_TRUE(listed);
    }
    StepFrames(120);  // they walk their areas without errors
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(CityTest, TheCarDoorShowsTheCarButtonAndTheButtonSeatsTheHero) {
    LoadNight();
    // The hero has to be standing on the ground before his body is moved by hand below.
    ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    GameObject* car = GameObject::Find("World/Car");
    auto* parts = car->GetComponent<CarComponents>();
    ASSERT_NE(parts, nullptr);
    EXPECT_FALSE(hub->btCar->activeSelf());

    // Into the door's zone, and out again.
    Rigidbody* body = hub->player->cc->rigidBody();
    const Vector3 door = GameObject::Find("World/Car/Door")->transform()->position();
    // Takes only x and z from the door; the height stays near the ground, whatever the door's own
    // height is.
    body->position({door.x, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btCar->activeSelf(); }, 30));
    // Leaving must hide the button again, so the later showing is a fresh entry into the zone and
    // not a button left on.
    body->position({door.x - 5, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return !hub->btCar->activeSelf(); }, 30));
    body->position({door.x, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btCar->activeSelf(); }, 30));

    std::string error;
    ASSERT_TRUE(InputSimulator::Tap("HUD/BtCar", &error)) << error;
    Transform* hero = hub->player->transform();
    const float tapped = Time::time();
    // Being parented to the seat is the sign that he is in; 900 frames give him 15 s for the walk
    // and the entry.
    ASSERT_TRUE(StepUntilTrue([&] { return hero->parent() == parts->sitPoint.get(); }, 900));
    EXPECT_LT(Time::time() - tapped, vDriveVehicle::kWalkTimeout);  // walked there, no time-out
    EXPECT_TRUE(hub->player->GetAbility<vDriveVehicle>()->isEnterCar);
    EXPECT_TRUE(body->isKinematic());
    // StepUntil takes a point in time, not a length, hence now plus 2 s. The hero must then rest
    // on the seat and the door's local rotation must be back at identity, which is shut.
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_LT(Vector3::Distance(hero->position(), parts->sitPoint->position()), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(parts->door->localRotation(), Quaternion::identity), 0.0f, 0.5f);
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(CityTest, TrafficDrivesTheStreetsAroundTheHeroAndKeepsOutOfBuildingsAndTheStart) {
    LoadNight();
    auto* traffic = GameObject::Find("Traffic")->GetComponent<TrafficSystem>();
    Transform* lanes = GameObject::Find("World/Lanes")->transform();
    // One lane per direction of each street, a lane point every half block, right of the centre
    // line: each point 4 off a grid line across the lane and on one along it.
    ASSERT_EQ(traffic->lanes.size(), static_cast<size_t>(lanes->childCount()));
    ASSERT_GE(traffic->lanes.size(), 28u);
    for (const Ref<TrafficLane>& lane : traffic->lanes) {
        ASSERT_EQ(lane->transform()->parent(), lanes);
        for (const Vector3& p : lane->points()) {
            // The first two points give the direction. Lanes run parallel to an axis, so any x
            // part means the lane runs along x and z is the coordinate across it.
            const Vector3 way = lane->points()[1] - lane->points()[0];
            const float across = std::abs(way.x) > 0 ? p.z : p.x;
            const float along = std::abs(way.x) > 0 ? p.x : p.z;
            EXPECT_NEAR(OffGridLine(across), content::city::kLaneOffset, 1e-3f) << lane->name();
            // Doubling lets a point midway between two lines pass as well as one on a line. With
            // lines every 60 through 0, 30 doubles to 60 and is on a line, while 20 doubles to 40
            // and is 20 off.
            EXPECT_NEAR(OffGridLine(along * 2), 0.0f, 1e-3f) << lane->name();
            // Measured from the world's origin, not from the hero.
            EXPECT_GE(p.magnitude(), content::city::kStartClearance) << lane->name();
        }
        // Driving on the right: the offset from the street's centre lies right of the way.
        const Vector3 way = (lane->points()[1] - lane->points()[0]).normalized();
        const Vector3 p = lane->points()[0];
        const Vector3 off = std::abs(way.x) > 0 ? Vector3{0, 0, p.z - GridLine(p.z)}
                                                : Vector3{p.x - GridLine(p.x), 0, 0};
        // OffGridLine drops the sign, so the side is checked here. For a lane heading +z, up cross
        // way is +x: a lane 4 to the +x side gives 4 and passes, one on the other side gives -4.
        EXPECT_GT(Vector3::Dot(off, Vector3::Cross(Vector3::up, way)), 0.0f) << lane->name();
    }
    // Traffic passes through layer 0 but must still collide with the hero's layer.
    ASSERT_TRUE(Physics::GetIgnoreLayerCollision(content::city::kTrafficLayer, 0));
    ASSERT_FALSE(
        Physics::GetIgnoreLayerCollision(content::city::kTrafficLayer, content::hero::kHeroLayer));

    // Cars come out round the hero at the start and drive the streets, never inside a building.
    const int buildings =
        (1 << content::hero::kClimbLayer) | (1 << content::flight::kObstacleLayer);
    // OverlapBox takes half sizes around a centre. A car's position is at its base, so the centre
    // is raised by half its height below.
    const Vector3 half{content::city::kCarWidth / 2, content::city::kCarHeight / 2,
                       content::city::kCarLength / 2};
    int seen = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        StepFrames(1);
        // Every frame is stepped but only each tenth is checked: 120 samples over the 20 s.
        if (frame % 10) continue;
        for (const auto& car : traffic->cars()) {
            if (!car.out) continue;
            ++seen;
            Transform* t = car.object->transform();
            const Vector3 centre = t->position() + Vector3::up * half.y;
            EXPECT_TRUE(InStreet(t->position())) << t->position().x << ", " << t->position().z;
            // One unit of slack here and in the start clearance below allows for cars right at the
            // limit.
            EXPECT_LE(Vector3::Distance(t->position(), traffic->center()), traffic->radius + 1);
            EXPECT_GE(t->position().magnitude(), content::city::kStartClearance - 1);
            EXPECT_TRUE(
                Physics::OverlapBox(centre, half, t->rotation(), buildings, TriggerHits::Ignore)
                    .empty())
                << t->position().x << ", " << t->position().z;
        }
    }
    EXPECT_EQ(traffic->CarsOut(), traffic->maxCars);
    // Guards against a pass with no cars out, in which the checks inside the loop would never have
    // run.
    EXPECT_GT(seen, 100);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(CityTest, ADragOnOpenScreenTurnsTheGameplayCameraAndOneFromTheHudDoesNot) {
    LoadNight();
    auto* orbit = GameObject::Find("GameplayCamera")->GetComponent<OrbitCamera>();
    auto* sampler = orbit->GetComponent<CameraInputSampling_FreeForm>();
    EXPECT_EQ(orbit->target.get(), hub->player->transform());
    EXPECT_EQ(hub->lockOnTarget.get(), orbit->GetComponent<LockOnCamera>());
    // The phone's right-stick axes are there: no controller warning.
    EXPECT_EQ(sampler->rightAxisXName, "Right_3");
    EXPECT_TRUE(Input::HasAxis("Right_3") && Input::HasAxis("Right_4"));
    for (const std::string& w : Debug::CapturedText(LogType::Warning))
        EXPECT_EQ(w.find("Controller Error"), std::string::npos);

    std::string error;
    GameObject* attack = InputSimulator::Find("HUD/uiSpider/BtAttack");
    Vector2 onHud;
    // The && keeps ScreenPointOf from being called when the button was not found.
    ASSERT_TRUE(attack && InputSimulator::ScreenPointOf(attack, onHud));
    const float before = orbit->yaw();
    InputSimulator::DragAt(onHud, {-400, 0}, 0.5f);
    // The drag lasts 0.5 s, so 0.7 s takes in all of it before the yaw is read.
    StepUntil(Time::realtimeSinceStartup() + 0.7f);
    // Exact equality is meant: a drag that begins on a HUD button must not turn the camera even
    // slightly.
    EXPECT_EQ(orbit->yaw(), before);
    {
        auto lines = Debug::CapturedText(LogType::Log);
        EXPECT_GT(std::count(lines.begin(), lines.end(), "update0"), 10);
    }

    // A quarter of the screen's width is 100 units of camera input.
    InputSimulator::DragAt({700, 800}, {480, 0}, 0.5f);
    StepUntil(Time::realtimeSinceStartup() + 0.7f);
    // `before` still serves as the start, since the first drag left the yaw unchanged. The 480
    // dragged is a quarter of a 1920 wide screen, so the turn is 100 times the rotation speed.
    EXPECT_NEAR(orbit->yaw() - before, 100.0f * orbit->rotationSpeed, 1.0f);
}

}  // namespace
