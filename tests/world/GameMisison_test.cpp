/*
 * Checks how missions are drawn from a bag of templates, started after a wait or by a touch, ended
 * early and pointed at by an arrow. The tests share what the fixture's helpers set up: Dispatcher
 * builds `missions` from template names, while Banner and Arrow provide the HUD parts a mission
 * uses. A test first builds these, then starts or ends a mission, and steps frames before it
 * checks effects that need an update or a deferred destroy.
 */
#include "world/GameMisison.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/system/Random.h"
#include "tests/world/WorldFixture.h"
#include "world/MissionPoint.h"

namespace worldtest {
namespace {

using DispatcherTest = WorldTest;

// The names of the missions that n starts instantiate, each ended before the next.
std::vector<std::string> StartMany(GameMisison* missions, int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        // No frame passes between the starts, so the whole batch is drawn in one go and the caller
        // steps a frame afterwards. An empty reference is recorded as "none", which makes a failed
        // start show up in the comparison of names.
        missions->StartNewMission();
        names.push_back(missions->currentMission ? missions->currentMission->name() : "none");
        Object::Destroy(missions->currentMission.get());
    }
    return names;
}

TEST_F(DispatcherTest, EachTemplateOncePerCycleThenTheBagRefills) {
    Banner();
    Dispatcher({"Bomb", "Pizza", "Fire"});
    EXPECT_EQ(GameMisison::instance.get(), missions);
    // The bag is full before the first start, so the first cycle needs no refill.
    EXPECT_EQ(missions->tmpPrefabs.size(), 3u);

    for (int seed : {1, 2, 3, 4}) {
        Random::InitState(seed);
        std::vector<std::string> names = StartMany(missions, 6);
        StepFrames(1);
        for (int cycle = 0; cycle < 2; ++cycle) {
            // Cycle 0 takes names 0 to 2 and cycle 1 takes names 3 to 5. A set ignores the order
            // of the draw, yet a template drawn twice in one cycle would leave fewer than three
            // entries and fail.
            std::set<std::string> once(names.begin() + 3 * cycle, names.begin() + 3 * cycle + 3);
            EXPECT_EQ(once, (std::set<std::string>{"Bomb(Clone)", "Pizza(Clone)", "Fire(Clone)"}))
                << "seed " << seed << " cycle " << cycle;
        }
        // Six draws use up two bags of three. The bag stays empty until another start needs it, so
        // the next seed's first draw begins with a refill.
        EXPECT_TRUE(missions->tmpPrefabs.empty());
    }
}

TEST_F(DispatcherTest, AnEmptyListStartsNothing) {
    Dispatcher({});
    missions->StartNewMission();
    missions->StartNewMission();
    EXPECT_FALSE(missions->currentMission);
    EXPECT_TRUE(missions->tmpPrefabs.empty());
}

TEST_F(DispatcherTest, StartMissionWaitsFiveScaledSecondsAndOnlyAfterTheTutorial) {
    Banner();
    Dispatcher({"Bomb"});

    // Before the tutorial is done the wait ends with nothing.
    missions->StartRoutine(missions->StartMission());
    // Six seconds outlast the five-second wait, so the missing mission is due to the tutorial and
    // not to a wait still running.
    Run(6.0f);
    EXPECT_FALSE(missions->currentMission);

    FinishTutorial();
    Time::timeScale(0.5f);  // scaled time: 5 s take 10 s
    missions->StartRoutine(missions->StartMission());
    // At half speed 9.75 s make 4.875 scaled seconds, just short of five; the next 0.5 s bring the
    // total to 5.125.
    Run(9.75f);
    EXPECT_FALSE(missions->currentMission);
    Run(0.5f);
    ASSERT_TRUE(missions->currentMission);
    EXPECT_EQ(missions->currentMission->name(), "Bomb(Clone)");
    StepFrames(1);  // the mission starts and opens the banner
    EXPECT_TRUE(banner->gameObject()->activeSelf());
}

TEST_F(DispatcherTest, ForceEndMissionEndsTheLiveMissionAndClearsTheArrow) {
    Banner();
    Arrow();
    Dispatcher({"Bomb"});
    missions->StartNewMission();
    StepFrames(1);
    ASSERT_TRUE(missions->currentMission);
    EXPECT_EQ(arrow->targetPoint.get(), missions->currentMission.get());

    missions->ForceEndMission();
    // The count is static, so it can be read after the mission object itself is gone.
    EXPECT_EQ(CountingMission::ended, 1);
    EXPECT_FALSE(arrow->targetPoint);
    StepFrames(1);
    EXPECT_FALSE(missions->currentMission);

    // Without a live mission only the arrow is cleared.
    arrow->SetTarget(GameObject::Create("Goal"));
    missions->ForceEndMission();
    // The count stays at 1 and no error is logged, so a second call must not try to end a mission
    // that has gone.
    EXPECT_EQ(CountingMission::ended, 1);
    EXPECT_FALSE(arrow->targetPoint);
    EXPECT_FALSE(LoggedError("EndMission"));
}

TEST_F(DispatcherTest, TheArrowFollowsItsTargetAndHidesWhenItIsGone) {
    Arrow();
    StepFrames(1);
    EXPECT_FALSE(arrow->view->activeSelf());

    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->position({10, 0, 0});
    arrow->SetTarget(goal);
    StepFrames(1);
    EXPECT_TRUE(arrow->view->activeSelf());
    EXPECT_NEAR(Vector3::Angle(arrow->transform()->forward(), Vector3::right), 0.0f, 0.01f);

    goal->transform()->position({0, 0, -10});  // it keeps turning after the target
    StepFrames(1);
    EXPECT_NEAR(Vector3::Angle(arrow->transform()->forward(), Vector3::back), 0.0f, 0.01f);

    Object::Destroy(goal);  // a destroyed goal drops the target
    // Two frames leave room for the destroy to take effect and for the arrow to notice it,
    // whichever comes first in a frame.
    StepFrames(2);
    EXPECT_FALSE(arrow->view->activeSelf());

    arrow->SetTarget(GameObject::Create("Next"));
    StepFrames(1);
    arrow->RemoveTarget();
    StepFrames(1);
    EXPECT_FALSE(arrow->view->activeSelf());
}

TEST_F(DispatcherTest, AMissionPointStartsAMissionOnTheHerosTouchEvenWhileOneRuns) {
    Banner();
    Dispatcher({"Bomb", "Pizza"});
    GameObject* point = GameObject::Create("MissionPoint");
    point->AddComponent<BoxCollider>()->isTrigger(true);
    point->AddComponent<MissionPoint>();

    // Bodies wait 20 units from the point, which sits at the origin, and have no gravity, so they
    // touch it when a test moves them there.
    auto body = [](const char* tag) {
        GameObject* b = GameObject::Create(tag);
        b->tag(tag);
        b->transform()->position({0, 0, 20});
        b->AddComponent<BoxCollider>();
        b->AddComponent<Rigidbody>()->useGravity(false);
        return b;
    };
    // Moving out first and stepping lets physics register the exit. Without that, a hero already
    // inside would not count as entering again.
    auto enter = [&](GameObject* b) {
        b->transform()->position({0, 0, 20});
        StepFrames(2);
        b->transform()->position({});
        StepFrames(2);
    };
    enter(body("Untagged"));
    EXPECT_FALSE(missions->currentMission);

    GameObject* hero = body("Player");
    enter(hero);
    ASSERT_TRUE(missions->currentMission);
    // Keeps hold of the first mission, because the second start replaces currentMission while the
    // first object lives on.
    Ref<GameObject> first = missions->currentMission;
    enter(hero);  // again while the first mission runs
    EXPECT_TRUE(first);
    ASSERT_TRUE(missions->currentMission);
    EXPECT_NE(missions->currentMission.get(), first.get());
}

}  // namespace
}  // namespace worldtest
