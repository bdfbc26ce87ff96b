/*
 * Exercises the player controller's event handlers and its check for releasing the carried girl.
 * Flight, sprint and landing handlers are called directly and judged by the jet flames and the
 * hub's wind object; death is judged by the screen the hub holds. The release is decided during a
 * frame step, from grounding, animator state, height and a flag, and reports to the current
 * mission's fire quest if there is one.
 */
#include "hero/vPlayerController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "world/GameMisison.h"
#include "world/GameOver.h"
#include "world/missions/FireQuest.h"

namespace {

// Overrides MissionDone with a counter, so the tests see how often a quest is completed without
// running the real completion.
class CountingQuest final : public FireQuest {
public:
    int done = 0;
    void MissionDone() override { ++done; }
};

// Counts openings in place of the real Init, so no screen has to be built.
class CountingGameOver final : public GameOver {
public:
    int opened = 0;
    void Init() override { ++opened; }
};

class PlayerControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = herotest::MakeHero();
        hub = herotest::MakeHub(hero.pc);
    }
    bool Playing(int flame) const {
        return (flame == 0 ? hero.pc->jetFlame : hero.pc->jetFlame1)->isPlaying();
    }
    herotest::Hero hero;
    GameManager* hub = nullptr;
};

TEST_F(PlayerControllerTest, FlightHandlersDriveTheFlamesAndTheWind) {
    hero.pc->OnStartFly();
    EXPECT_TRUE(Playing(0) && Playing(1));
    EXPECT_FALSE(hub->wind->activeSelf());  // flying alone never shows the wind

    hero.pc->OnStartSprint();
    EXPECT_TRUE(hub->wind->activeSelf());
    EXPECT_EQ(hero.pc->jetFlame->particleCount(), 5);
    EXPECT_EQ(hero.pc->jetFlame1->particleCount(), 5);

    hero.pc->OnFinishSprint();
    EXPECT_FALSE(hub->wind->activeSelf());
    // The count rises from 5 to 6, so ending the sprint emits one more particle. No frame is
    // stepped in between, so none of them ages or dies.
    EXPECT_EQ(hero.pc->jetFlame->particleCount(), 6);
    EXPECT_TRUE(Playing(0));

    // Sprinting again brings the wind back, giving OnFinishAction something to turn off.
    hero.pc->OnStartSprint();
    hero.pc->OnFinishAction();
    EXPECT_FALSE(hub->wind->activeSelf());
    EXPECT_FALSE(Playing(0) || Playing(1));

    hero.pc->OnStartSprint();
    hero.cc->isGrounded = true;
    hero.cc->airSpeed = 9.0f;
    hero.pc->OnEnterGround();  // landing: the wind goes, the hub resets the camera soon
    EXPECT_FALSE(hub->wind->activeSelf());
    // The camera reset is a delayed call, so the test looks for it pending instead of for its
    // effect.
    EXPECT_TRUE(hub->IsInvoking("ResetCam"));
}

TEST_F(PlayerControllerTest, DeathOpensTheDeathScreen) {
    auto* screen = GameObject::Create("GameOver")->AddComponent<CountingGameOver>();
    hub->gameoverView = screen;
    hero.pc->OnDead(hero.root);
    EXPECT_EQ(screen->opened, 1);
    hub->gameoverView = nullptr;
    hero.pc->OnDead(nullptr);  // no screen: nothing
    EXPECT_EQ(screen->opened, 1);
}

TEST_F(PlayerControllerTest, TheLandedHeroReleasesTheGirlByStateHeightAndTriggerRule) {
    auto* missions = GameObject::Create("GameMission")->AddComponent<GameMisison>();
    GameObject* mission = GameObject::Create("FireMission");
    auto* quest = mission->AddComponent<CountingQuest>();
    missions->currentMission = mission;
    // A release needs the hero grounded and in "Free Movement", plus either a height strictly
    // below 3 or the flag set on leaving the fire point. So 2.9 releases without the flag, 3.0
    // does not, and 12 does with it.
    const struct {
        bool grounded;
        const char* state;
        float height;
        bool leftFirePoint;
        bool released;
    } cases[] = {
        {true, "Free Movement", 2.9f, false, true},
        {true, "Free Movement", 3.0f, false, false},
        {true, "Free Movement", 12.0f, true, true},
        {true, "LandingRoll", 1.0f, true, false},  // still rolling
        {true, "Attack", 1.0f, false, false},
        {false, "Free Movement", 1.0f, true, false},
    };
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " at " << c.height << " grounded "
                                          << c.grounded << " left " << c.leftFirePoint);
        hero.pc->ActiveGirl();
        EXPECT_FALSE(hero.pc->canReleaseGirl);  // each pickup clears it
        // Set after ActiveGirl, which would otherwise wipe the flag.
        hero.pc->canReleaseGirl = c.leftFirePoint;
        hero.cc->isGrounded = c.grounded;
        hero.root->transform()->position({0, c.height, 0});
        herotest::PlayState(hero.animator, c.state);
        StepFrames(1);
        EXPECT_EQ(!hero.pc->girl->activeSelf(), c.released);
        // A running total, so a second completion for the same release, or one in a row that
        // should not release, breaks the comparison.
        if (c.released) ++done;
        EXPECT_EQ(quest->done, done);
    }
}

TEST_F(PlayerControllerTest, AReleaseWithoutAFireMissionHidesTheGirlAndCompletesNothing) {
    // The hero stands at the origin, below the height limit, so each pickup is released on the
    // next frame. The three steps go one link further along the chain each time: no dispatcher, no
    // mission, no fire quest on the mission.
    hero.cc->isGrounded = true;
    hero.pc->ActiveGirl();
    StepFrames(1);  // no dispatcher at all
    EXPECT_FALSE(hero.pc->girl->activeSelf());

    auto* missions = GameObject::Create("GameMission")->AddComponent<GameMisison>();
    hero.pc->ActiveGirl();
    StepFrames(1);  // no current mission
    EXPECT_FALSE(hero.pc->girl->activeSelf());

    missions->currentMission = GameObject::Create("PizzaMission");
    hero.pc->ActiveGirl();
    StepFrames(1);  // a mission without the fire component
    EXPECT_FALSE(hero.pc->girl->activeSelf());
}

}  // namespace
