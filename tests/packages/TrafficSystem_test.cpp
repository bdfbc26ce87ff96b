// The traffic: it follows its target (the anchor on the hero), puts cars on lane points within
// its range but not near the target, drives them along their lanes as kinematic bodies, queues
// them a gap behind the car ahead, takes them back into its pool out of range or at a lane's
// end, and places them the same way for the same seed.
#include "packages/traffic/TrafficSystem.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

constexpr const char* kCar = "Test/Car";

class TrafficSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A car 2 wide, 1.5 high and 4.5 long standing on its origin.
        Resources::RegisterTemplate(kCar, [] {
            GameObject* car = GameObject::Create("Car");
            auto* box = car->AddComponent<BoxCollider>();
            box->size({2, 1.5f, 4.5f});
            box->center({0, 0.75f, 0});
            car->AddComponent<Rigidbody>()->isKinematic(true);
            return car;
        });
        target = GameObject::Create("Target")->transform();
    }

    // Traffic round the target: range 150, no car nearer than 40.
    TrafficSystem* Traffic(int maxCars) {
        auto* traffic = GameObject::Create("Traffic")->AddComponent<TrafficSystem>();
        traffic->SetTarget(target);
        traffic->carPrefab = Resources::LoadTemplate(kCar);
        traffic->maxCars = maxCars;
        return traffic;
    }

    TrafficLane* Lane(TrafficSystem* traffic, std::vector<Vector3> points, float speed,
                      bool closed = false) {
        auto* lane = GameObject::Create("Lane")->AddComponent<TrafficLane>();
        lane->SetPoints(std::move(points), closed);
        lane->speed = speed;
        traffic->lanes.push_back(lane);
        return lane;
    }

    // Points along x at height 0 and the given z, every `step` from `from` to `to`.
    static std::vector<Vector3> AlongX(float z, float from, float to, float step) {
        std::vector<Vector3> points;
        for (float x = from; step > 0 ? x <= to : x >= to; x += step) points.push_back({x, 0, z});
        return points;
    }

    static std::vector<const TrafficSystem::Car*> Out(const TrafficSystem* traffic) {
        std::vector<const TrafficSystem::Car*> out;
        for (const auto& car : traffic->cars())
            if (car.out) out.push_back(&car);
        return out;
    }

    Transform* target = nullptr;
};

TEST_F(TrafficSystemTest, FollowsTheTargetAndKeepsTheLastCentre) {
    GameObject* hero = GameObject::Create("Hero");
    Transform* anchor = GameObject::Create("TrafficTarget")->transform();
    anchor->SetParent(hero->transform(), false);
    auto* traffic = GameObject::Create("Traffic")->AddComponent<TrafficSystem>();
    traffic->radius = 50;
    traffic->SetTarget(anchor);
    hero->transform()->position({100, 0, 0});
    StepFrames(1);
    EXPECT_EQ(traffic->center(), (Vector3{100, 0, 0}));
    EXPECT_TRUE(traffic->InRange({140, 0, 0}));
    EXPECT_FALSE(traffic->InRange({160, 0, 0}));

    Object::Destroy(hero);
    StepFrames(2);
    EXPECT_FALSE(traffic->hasTarget());
    EXPECT_EQ(traffic->center(), (Vector3{100, 0, 0}));
}

TEST_F(TrafficSystemTest, CarsAppearOnFreeLanePointsInRangeButNotNearTheTarget) {
    TrafficSystem* traffic = Traffic(20);
    traffic->radius = 100;
    // Standing cars: points every 10 through the target; those 40 to 100 away take a car each.
    Lane(traffic, AlongX(0, -200, 200, 10), 0);
    // Points 5 apart, closer than a car and its gap (7.5): never two cars within 7.5.
    Lane(traffic, AlongX(30, 40, 90, 5), 0);
    StepFrames(3);

    std::set<float> onFirst;
    std::vector<float> onSecond;
    for (const auto* car : Out(traffic)) {
        const Vector3 at = car->object->transform()->position();
        const float d = Vector3::Distance(at, target->position());
        EXPECT_GE(d, 40.0f);
        EXPECT_LE(d, 100.0f);
        if (car->lane == 0)
            onFirst.insert(at.x);
        else
            onSecond.push_back(at.x);
    }
    EXPECT_EQ(onFirst,
              (std::set<float>{-100, -90, -80, -70, -60, -50, -40, 40, 50, 60, 70, 80, 90, 100}));
    std::sort(onSecond.begin(), onSecond.end());
    ASSERT_GE(onSecond.size(), 4u);
    for (size_t i = 1; i < onSecond.size(); ++i) EXPECT_GE(onSecond[i] - onSecond[i - 1], 7.5f);

    // Far from every lane point nothing more appears, and what was out is taken back.
    target->position({0, 0, 1000});
    StepFrames(40);
    EXPECT_EQ(traffic->CarsOut(), 0);
}

TEST_F(TrafficSystemTest, CarsDriveAlongTheirLaneFacingTheirWayAndPushWhatStandsInIt) {
    TrafficSystem* traffic = Traffic(1);
    // The only place to appear is the first point: the second lies too near the target and the
    // last has no road ahead. 20 along -x, then along -z.
    Lane(traffic, {{50, 0, 0}, {30, 0, 0}, {30, 0, -100}}, 10);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->position({30, 0.75f, -30});
    crate->AddComponent<SphereCollider>()->radius(0.5f);
    crate->AddComponent<Rigidbody>()->useGravity(false);

    StepUntil(1.0f);
    ASSERT_EQ(traffic->CarsOut(), 1);
    Transform* car = traffic->cars()[0].object->transform();
    EXPECT_NEAR(car->position().x, 40.0f, 0.5f);
    ExpectNear(car->forward(), Vector3::left);
    StepUntil(3.0f);
    EXPECT_NEAR(car->position().z, -10.0f, 0.5f);
    ExpectNear(car->forward(), Vector3::back);
    // The body moves with the car in the physics step: the crate in the lane is pushed ahead.
    StepUntil(7.0f);
    EXPECT_NEAR(car->position().z, -50.0f, 0.5f);
    EXPECT_LT(crate->transform()->position().z, car->position().z - 2.0f);
}

TEST_F(TrafficSystemTest, FasterCarsWaitAGapBehindTheCarAhead) {
    TrafficSystem* traffic = Traffic(5);
    traffic->minSpawnDistance = 0;
    traffic->speedVariation = 1.0f;  // shares anywhere from a standstill to the full speed
    // A closed square of 160 round the target, a point every 20.
    TrafficLane* lane = Lane(traffic,
                             {{0, 0, 0},
                              {20, 0, 0},
                              {40, 0, 0},
                              {40, 0, 20},
                              {40, 0, 40},
                              {20, 0, 40},
                              {0, 0, 40},
                              {0, 0, 20}},
                             10, true);
    target->position({20, 0, 20});
    constexpr float kSpacing = 4.5f + 3.0f;  // a car length and the gap
    // The gaps between neighbours, the gap behind each car to the next ahead.
    auto gaps = [&] {
        std::vector<float> along;
        for (const auto* car : Out(traffic)) along.push_back(car->distance);
        std::sort(along.begin(), along.end());
        std::vector<float> out;
        for (size_t i = 0; i < along.size(); ++i)
            out.push_back(lane->Ahead(along[i], along[(i + 1) % along.size()]));
        return out;
    };
    // In the end they queue behind the slowest, each a car and the gap (and at most one step of
    // the car ahead) behind the next; never nearer.
    float closest = MathUtil::Infinity;
    auto queued = [&] {
        const std::vector<float> now = gaps();
        for (float g : now) closest = std::min(closest, g);
        return std::count_if(now.begin(), now.end(),
                             [&](float g) { return g < kSpacing + 0.25f; }) == 4;
    };
    EXPECT_TRUE(StepUntilTrue(queued, 60 * 600));
    EXPECT_EQ(traffic->CarsOut(), 5);
    EXPECT_GE(closest, kSpacing - 1e-3f);
}

TEST_F(TrafficSystemTest, CarsGoBackToThePoolOutOfRangeOrAtTheLanesEnd) {
    TrafficSystem* traffic = Traffic(3);
    traffic->radius = 100;
    // Away from the target at 20 a second: out of range 60 to 20 units after appearing.
    Lane(traffic, AlongX(0, 40, 1000, 20), 20);
    std::set<const GameObject*> made;
    int takenBack = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        std::vector<bool> wasOut;
        for (const auto& car : traffic->cars()) wasOut.push_back(car.out);
        StepFrames(1);
        const auto& cars = traffic->cars();
        ASSERT_LE(cars.size(), 3u);
        for (size_t i = 0; i < cars.size(); ++i) {
            ASSERT_TRUE(cars[i].object.alive());
            made.insert(cars[i].object.get());
            if (i < wasOut.size() && wasOut[i] && !cars[i].out) ++takenBack;
            EXPECT_EQ(cars[i].object->activeSelf(), cars[i].out);
            // Within the range, give or take the step the body is still to make.
            const Vector3 at = cars[i].object->transform()->position();
            if (cars[i].out) {
                EXPECT_LE(Vector3::Distance(at, traffic->center()), 100.5f);
            }
        }
    }
    EXPECT_GT(takenBack, 5);
    EXPECT_EQ(made.size(), 3u);  // the same three copies all along

    // A lane ending in range: the car is taken back where it ends and put out again.
    TrafficSystem* shortLane = Traffic(1);
    shortLane->minSpawnDistance = 0;
    Lane(shortLane, {{0, 0, 50}, {0, 0, 70}}, 20);
    float furthest = 0;
    bool back = false;
    StepFrames(2);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        StepFrames(1);
        ASSERT_EQ(shortLane->cars().size(), 1u);
        const auto& car = shortLane->cars()[0];
        furthest = std::max(furthest, car.distance);
        back = back || !car.out;
    }
    EXPECT_TRUE(back);
    EXPECT_FLOAT_EQ(furthest, 20.0f);
    EXPECT_TRUE(shortLane->cars()[0].out);
}

TEST_F(TrafficSystemTest, PlacementFollowsTheSeed) {
    // Where the cars are two seconds in: lane, distance along and speed share of each.
    auto placement = [&](int seed) {
        Random::InitState(seed);
        TrafficSystem* traffic = Traffic(6);
        traffic->speedVariation = 0.3f;
        for (float z : {-60.0f, 0.0f, 60.0f}) {
            Lane(traffic, AlongX(z - 4, -180, 180, 30), 10);
            Lane(traffic, AlongX(z + 4, 180, -180, -30), 10);
        }
        StepUntil(Time::realtimeSinceStartup() + 2.0f);
        std::vector<std::tuple<int, float, float>> out;
        for (const auto* car : Out(traffic)) out.emplace_back(car->lane, car->distance, car->speed);
        for (const auto& lane : traffic->lanes) Object::Destroy(lane->gameObject());
        Object::Destroy(traffic->gameObject());
        StepFrames(1);
        return out;
    };
    const auto first = placement(7);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(placement(7), first);
    EXPECT_NE(placement(8), first);
}

}  // namespace
