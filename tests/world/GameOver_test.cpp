/*
 * Checks the death screen from opening to its two ways out, revive and replay. SetUp links the
 * hero's death event to its controller and registers the hero and the closed screen with the hub,
 * so a lethal hit opens the screen. The tests then let three real seconds pass, after which the
 * view appears and time slows, and check what a click restores. Revive depends on a reward flag
 * that the test sets by hand.
 */
#include "world/GameOver.h"

#include <gtest/gtest.h>

#include <string>

#include "core/scene/LoadingScene.h"
#include "engine/runtime/SceneManager.h"
#include "packages/slowmo/SlowMotion.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class DeathScreenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hero = herotest::MakeHero();
        hero.cc->maxHealth = 250;  // the revive gives 100, not the maximum
        hero.cc->ResetHealth();
        auto controller = herotest::HeroAnimator();
        // Die sets this parameter and the revive must clear it, so the controller has to declare
        // it.
        controller->AddParameter("isDead", AnimatorControllerParameterType::Bool);
        hero.animator->runtimeAnimatorController(controller);
        // This link lets a health change alone open the screen. The listener captures the fixture,
        // so it must not be called after the fixture is gone.
        hero.cc->onDead.AddListener([this](GameObject* g) { hero.pc->OnDead(g); });
        hub->player = hero.pc;
        GameObject* root = RectTransform::Create("GameOver")->gameObject();
        screen = root->AddComponent<GameOver>();
        screen->view = Part("View", root->transform());
        hub->gameoverView = screen;
        root->SetActive(false);
        StepFrames(1);
    }
    // The hero dies: its death handler opens the screen.
    void Die() {
        // A loss of 1000 is far beyond the 250 maximum. The animator flag and the input lock are
        // then set by hand, so the later checks prove that the revive undoes both. A failed ASSERT
        // here leaves this helper but does not stop the calling test.
        hero.cc->ChangeHealth(-1000);
        hero.animator->SetBool("isDead", true);
        hero.input->SetLockAllInput(true);
        ASSERT_TRUE(screen->gameObject()->activeSelf());
    }
    bool ViewShown() const { return screen->view->activeSelf(); }

    herotest::Hero hero;
    GameOver* screen = nullptr;
};

TEST_F(DeathScreenTest, TheViewShowsAfterThreeRealSecondsAtTheDeathsSlowScale) {
    // The second death shows that a revive leaves nothing behind that would block or shorten the
    // next wait.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        Die();
        EXPECT_FALSE(ViewShown());
        // 2.75 s fall short of the three seconds and the next 0.5 s pass them. Until then time
        // runs at full speed.
        Run(2.75f);
        EXPECT_FALSE(ViewShown());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        Run(0.5f);
        EXPECT_TRUE(ViewShown());
        EXPECT_FLOAT_EQ(Time::timeScale(), GameOver::kDeathTimeScale);
        // The physics step shrinks along with the time scale: 0.02 times 0.02 gives 0.0004 s.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.02f);

        // Revive: the reward pays the frame after, also at the slow scale.
        core->calls.clear();
        screen->OnReviveClick();
        EXPECT_EQ(core->calls, std::vector<std::string>{"ShowRewarded"});
        // Without the reward flag the screen must stay open however long the video runs; once the
        // flag is set, one frame is enough.
        Run(5.0f);
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        facade->isGetReward = true;
        StepFrames(1);
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_FALSE(ViewShown());
        EXPECT_FLOAT_EQ(hero.cc->currentHealth, 100.0f);
        EXPECT_FALSE(hero.cc->isDead());
        EXPECT_FALSE(hero.animator->GetBool("isDead"));
        EXPECT_FALSE(hero.input->lockInput);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), SlowMotion::kBaseFixedStep);
        // Gives the animator frames to leave the death state after the flag is cleared.
        StepFrames(2);
        EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Free Movement"));
    }
}

TEST_F(DeathScreenTest, NoVideoOrAnEarlyCloseLeavesTheScreenOpen) {
    GameObject* notReady = NotReadyPopup();
    // Init starts the same wait without a death, so the hero's state plays no part here.
    screen->Init();
    Run(3.25f);
    core->rwReady = false;
    screen->OnReviveClick();
    EXPECT_TRUE(notReady->activeSelf());
    core->rwReady = true;
    screen->OnReviveClick();  // closed before the reward
    // The reward flag is never set in this test, so ten seconds without it stand for a video that
    // paid nothing.
    Run(10.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(ViewShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), GameOver::kDeathTimeScale);
}

TEST_F(DeathScreenTest, ReplayReloadsTheGameplaySceneAndRestoresTheTime) {
    // The scene is registered first, so the loader finds a builder under the name it is given
    // below.
    SceneManager::RegisterScene("test_gameplay", [] { GameObject::Create("Reloaded"); });
    auto* loader = GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
    loader->gameplay = "test_gameplay";
    screen->Init();
    Run(3.25f);
    screen->OnReplayClick();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // Time is checked before another frame runs: the click itself must restore it, not the scene
    // that loads later.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), SlowMotion::kBaseFixedStep);
    // Loading takes a varying number of steps, so the test polls, with 600 as the bound that turns
    // a stuck load into a failure.
    ASSERT_TRUE(StepUntilTrue(
        [] { return SceneManager::GetActiveScene().name() == "test_gameplay"; }, 600));
}

}  // namespace
}  // namespace worldtest
