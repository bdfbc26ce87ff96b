#include "world/city/CitizenManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/system/Random.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "tests/world/city/CityTestKit.h"

namespace {

class CitizenManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(7);
    }
    // A hero at `heroAt` held by the hub, and the manager (not yet started) over `areas`.
    CitizenManager* Make(const Vector3& heroAt, std::vector<tpc::WaypointArea*> areas) {
        hero = herotest::MakeHero(heroAt);
        hub = herotest::MakeHub(hero.pc);
        manager = GameObject::Create("CitizenManager")->AddComponent<CitizenManager>();
        for (auto* a : areas) manager->waypoints.push_back(a);
        return manager;
    }
    int Listed() const { return static_cast<int>(manager->citizens.size()); }
    static tpc::SimpleMeleeAI* Ai(GameObject* c) { return c->GetComponent<tpc::SimpleMeleeAI>(); }
    GameObject* First() const { return manager->citizens.front(); }

    herotest::Hero hero;
    GameManager* hub = nullptr;
    CitizenManager* manager = nullptr;
};

TEST_F(CitizenManagerTest, InitialCrowdOnlyForAHeroLowEnoughAndWithAnAreaInReach) {
    struct Case {
        float heroY;
        float areaX;
        int crowd;
    } cases[] = {
        {0.0f, 10.0f, 15},   // a street: full crowd
        {50.0f, 10.0f, 15},  // not above 50
        {50.5f, 10.0f, 0},   // a rooftop: none (and no point near it is taken while playing)
        {0.0f, 150.0f, 0},   // the only area is not closer than 150: the fill stops at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero y " << c.heroY << ", area x " << c.areaX);
        citytest::MakePool();
        Make({0, c.heroY, 0}, {citytest::MakeArea({c.areaX, c.heroY, 0})});
        EXPECT_EQ(CitizenManager::instance.get(), manager);
        StepFrames(1);
        EXPECT_EQ(Listed(), c.crowd);
        EXPECT_EQ(manager->player.get(), hero.root->transform());
        EngineTest::TearDown();
        EngineTest::SetUp();
    }
}

TEST_F(CitizenManagerTest, StartUpFillStopsAtTheFirstFailedSpawnWithOneErrorLine) {
    citytest::MakePool(0, /*withCitizen=*/false);
    Make({}, {citytest::MakeArea({10, 0, 0})});
    StepFrames(1);  // returns: the fill does not retry a refused spawn
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
}

TEST_F(CitizenManagerTest, SpawnsOnlyOnAreasInReachWithTheirPathAreaSubscriptionAndHealth) {
    NamedPool* pool = citytest::MakePool(15);
    auto* nearArea = citytest::MakeArea({100, 0, 0});
    auto* farArea = citytest::MakeArea({160, 0, 0});
    Make({}, {farArea, nearArea});
    StepFrames(1);
    ASSERT_EQ(Listed(), 15);
    for (const Ref<GameObject>& c : manager->citizens) {
        EXPECT_TRUE(pool->IsSpawned(c->transform()));
        EXPECT_EQ(Ai(c)->pathArea.get(), nearArea);
        EXPECT_EQ(Ai(c)->onDead.listenerCount(), 1);
        EXPECT_EQ(c->transform()->position(), Vector3(100, 0, 0));
        EXPECT_EQ(c->transform()->rotation(), Quaternion::identity);
    }
    // Nothing new was made: the 15 preloaded copies are the crowd.
    EXPECT_EQ(pool->SpawnedCount("CitizenMale") + pool->WaitingCount("CitizenMale"), 15);
}

TEST_F(CitizenManagerTest, WhilePlayingOnePlacementAFrameAndNoneNearerThanTheReach) {
    citytest::MakePool();
    // A rooftop hero gets no initial crowd, so every citizen below is a runtime placement.
    const float y = 60.0f;
    auto* tooNear = citytest::MakeArea({100, y, 0}, {120, y, 0});
    auto* outOfSight = citytest::MakeArea({140, y, 0}, {160, y, 0});
    Make({0, y, 0}, {tooNear});
    StepFrames(5);
    EXPECT_EQ(Listed(), 0);  // a point 120 away is refused

    manager->waypoints = {outOfSight};
    for (int frame = 1; frame <= 3; ++frame) {
        StepFrames(1);
        EXPECT_EQ(Listed(), frame);  // an anchor 140 away, a point 160 away: accepted
    }
    manager->MAX_CITIZEN = 3;
    StepFrames(3);
    EXPECT_EQ(Listed(), 3);  // full: nothing more
}

TEST_F(CitizenManagerTest, ACitizenBeyondTheLimitGoesBackInTheSameFrame) {
    NamedPool* pool = citytest::MakePool();
    Make({}, {citytest::MakeArea({10, 0, 0})});
    StepFrames(1);
    ASSERT_EQ(Listed(), 15);
    Ref<GameObject> stays = manager->citizens[0];
    Ref<GameObject> goes = manager->citizens[1];
    stays->transform()->position({199.5f, 0, 0});
    goes->transform()->position({0, 0, 200.5f});

    StepFrames(1);
    EXPECT_EQ(Listed(), 14);  // and no placement: every point of the area is too near
    EXPECT_TRUE(pool->IsSpawned(stays->transform()));
    EXPECT_FALSE(pool->IsSpawned(goes->transform()));
    EXPECT_FALSE(goes->activeSelf());
    EXPECT_EQ(Ai(goes)->onDead.listenerCount(), 0);
    EXPECT_TRUE(goes.alive());
}

TEST_F(CitizenManagerTest, ADeadCitizenIsLoggedAndReturnedFiveSecondsLaterNotDestroyed) {
    NamedPool* pool = citytest::MakePool();
    Make({}, {citytest::MakeArea({10, 0, 0})});
    manager->MAX_CITIZEN = 1;
    StepFrames(1);
    Ref<GameObject> citizen = First();
    Ai(citizen)->ChangeHealth(-1000);
    EXPECT_EQ(Debug::CapturedText(LogType::Log).back(), "Citizen Dead: CitizenMale");

    StepUntil(Time::realtimeSinceStartup() + 4.9f);
    EXPECT_EQ(Listed(), 1);
    EXPECT_TRUE(pool->IsSpawned(citizen->transform()));
    StepUntil(Time::realtimeSinceStartup() + 0.2f);
    EXPECT_EQ(Listed(), 0);
    EXPECT_FALSE(pool->IsSpawned(citizen->transform()));
    EXPECT_EQ(Ai(citizen)->onDead.listenerCount(), 0);

    // Its enemy controller's own removal (also bound to the death) never destroys it: at the
    // default 5 s nor at the skill's 12 s.
    StepUntil(Time::realtimeSinceStartup() + 8.0f);
    EXPECT_TRUE(citizen.alive());
    EXPECT_EQ(pool->WaitingCount("CitizenMale"), 1);
    EXPECT_FALSE(citizen->GetComponent<EnemyController>()->IsInvoking("DestroyEnemy"));
}

TEST_F(CitizenManagerTest, ACitizenKilledBySkillOneWithTwelveSecondsStaysAPoolCopy) {
    NamedPool* pool = citytest::MakePool();
    Make({}, {citytest::MakeArea({10, 0, 0})});
    manager->MAX_CITIZEN = 1;
    StepFrames(1);
    Ref<GameObject> citizen = First();
    citizen->GetComponent<EnemyController>()->timeDestroy = 12.0f;
    Ai(citizen)->ChangeHealth(-1000);
    StepUntil(Time::realtimeSinceStartup() + 13.0f);
    EXPECT_TRUE(citizen.alive());
    EXPECT_EQ(pool->SpawnedCount("CitizenMale") + pool->WaitingCount("CitizenMale"), 1);
}

TEST_F(CitizenManagerTest, ADeadCitizenReturnedByDistanceAndSpawnedAnewIsNotTakenByTheOldDeath) {
    NamedPool* pool = citytest::MakePool();
    auto* nearArea = citytest::MakeArea({10, 0, 0});
    auto* farArea = citytest::MakeArea({140, 0, 0}, {160, 0, 0});
    Make({}, {nearArea});
    manager->MAX_CITIZEN = 1;
    StepFrames(1);
    Ref<GameObject> citizen = First();
    Ai(citizen)->ChangeHealth(-1000);
    citizen->transform()->position({300, 0, 0});
    manager->waypoints = {farArea};
    StepFrames(1);  // returned by distance; the placement of the same frame reuses the copy

    ASSERT_EQ(Listed(), 1);
    EXPECT_EQ(First(), citizen.get());
    EXPECT_FALSE(Ai(citizen)->isDead());  // revived
    EXPECT_EQ(Ai(citizen)->pathArea.get(), farArea);
    EXPECT_EQ(Ai(citizen)->onDead.listenerCount(), 1);

    manager->waypoints.clear();  // no more placements: a return would show
    StepUntil(Time::realtimeSinceStartup() + 6.0f);
    EXPECT_EQ(Listed(), 1);  // the first death's routine left the new spawn alone
    EXPECT_TRUE(pool->IsSpawned(citizen->transform()));
    EXPECT_TRUE(citizen->activeSelf());
}

TEST_F(CitizenManagerTest, TheHeroIsTakenAgainFromTheHubAfterASwitch) {
    citytest::MakePool();
    Make({}, {citytest::MakeArea({10, 0, 0})});
    StepFrames(1);
    Object::Destroy(hero.root);
    StepFrames(1);
    EXPECT_FALSE(manager->player.alive());
    herotest::Hero next = herotest::MakeHero({5, 0, 0}, "Iron");
    hub->player = next.pc;
    StepFrames(1);
    EXPECT_EQ(manager->player.get(), next.root->transform());
    EXPECT_EQ(Listed(), 15);
}

}  // namespace
