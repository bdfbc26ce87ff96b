/*
 * Runs the new-hero popup through its outcomes: an immediate switch, a frozen game with a counting
 * progress bar, a rewarded trial and the demo clips. The fixture wires the popup by hand and
 * stores it in the hub, where the unlock button finds it. Whether a hero counts as unlocked comes
 * from the stored "process_iron" preference, so tests set it before calling Init. Ad requests are
 * read back from core->calls, and stepping frames moves real time on even while the time scale is
 * 0.
 */
#include "world/UINewHero.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "packages/slowmo/SlowMotion.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class NewHeroTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* name : {"spider", "iron"}) {
            // A switch creates its hero from these templates, which is why the first test expects
            // a name ending in "(Clone)". The lambda copies the pointer to a string literal, so it
            // stays valid after the loop.
            Resources::RegisterTemplate(std::string("Heroes/") + name + "Hero", [name] {
                return herotest::MakeHero({}, std::string(name) + "Hero").root;
            });
        }
        hub->player = herotest::MakeHero({}, "spiderHero").pc;
        UnlockButton();

        GameObject* root = RectTransform::Create("NewHero")->gameObject();
        root->SetActive(false);
        popup = root->AddComponent<UINewHero>();
        GameObject* view = Part("View", root->transform());
        popup->anim = view->AddComponent<Animator>();
        controller = std::make_shared<AnimatorController>();
        // Two states are needed: with a single one, finding kStartState current after opening
        // would prove nothing.
        AnimatorStateMachine* states = controller->AddLayer("Base Layer")->stateMachine();
        states->AddState("idle");
        states->AddState(UINewHero::kStartState);
        popup->anim->runtimeAnimatorController(controller);
        popup->heroProcess = Picture("Fill", root->transform());
        popup->textProcess = Label("Process", root->transform());
        popup->videoPlayer = Part("Video", root->transform(), true)->AddComponent<VideoPlayer>();
        // The order is fixed, because the toggle handlers pick clips by index: Fly 0, Boost 1,
        // Rocket 2, Laser 3.
        for (const char* demo : {"Fly", "Boost", "Rocket", "Laser"}) {
            popup->listVideos.emplace_back(VideoClip::Create(demo, 4.0));
        }
        hub->uiNewHero = popup;
        StepFrames(1);
    }
    bool Open() const { return popup->gameObject()->activeSelf(); }
    std::string Shown() const { return popup->textProcess->text(); }
    // The game runs again: time scale 1 and the physics step back with it.
    static void ExpectRunning() {
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), SlowMotion::kBaseFixedStep);
    }

    UINewHero* popup = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(NewHeroTest, SpiderAndAnUnlockedHeroSwitchAtOnceWithTheInterstitial) {
    struct Case {
        const char* playing;
        int ironProcess;
        const char* asked;
        const char* after;
    };
    // Spider switches even though the stored process is 0, while iron needs 100 or more: 100 is
    // the exact limit and 130 lies beyond it.
    for (const Case& c : {Case{"iron", 0, "spider", "spider"}, Case{"spider", 100, "iron", "iron"},
                          Case{"spider", 130, "iron", "iron"}}) {
        SCOPED_TRACE(c.asked + std::to_string(c.ironProcess));
        hub->heroName = c.playing;
        Preferences::SetInt("process_iron", c.ironProcess);
        // All cases share one fixture, so the record is emptied to make the count of 1 below
        // belong to this Init alone.
        core->calls.clear();
        popup->Init(c.asked);
        EXPECT_FALSE(Open());
        EXPECT_EQ(hub->heroName, c.after);
        EXPECT_EQ(hub->player->gameObject()->name(), std::string(c.after) + "Hero(Clone)");
        EXPECT_EQ(Calls("ShowFA:changehero"), 1);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // The button turned to the hero now not playing.
        EXPECT_NE(unlock->currentHeroName, c.after);
        StepFrames(1);
    }
}

TEST_F(NewHeroTest, ALockedHeroFreezesTheGameWhileItsProgressCountsUpOnRealTime) {
    Preferences::SetInt("process_iron", 40);
    unlock->Init();
    // Goes through the button, so this also covers the path from the click over the hub to the
    // popup.
    unlock->OnHeroClick();
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->_heroName, "iron");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0f);
    EXPECT_EQ(hub->heroName, "spider");
    EXPECT_EQ(Calls("ShowFA:changehero"), 0);
    EXPECT_TRUE(popup->anim->gameObject()->activeSelf());
    StepFrames(1);
    EXPECT_TRUE(popup->anim->GetCurrentAnimatorStateInfo(0).IsName(UINewHero::kStartState));
    EXPECT_EQ(Shown(), "0%");
    EXPECT_FLOAT_EQ(popup->heroProcess->fillAmount(), 0.0f);

    Run(0.75f);
    EXPECT_EQ(Shown(), "0%");  // the count waits 1 s of real time
    Run(1.25f);
    EXPECT_GT(popup->heroProcess->fillAmount(), 0.0f);
    EXPECT_LT(popup->heroProcess->fillAmount(), 0.4f);
    // Now 3.25 s have run since the first frame: 0.75 + 1.25 + 1.25. The count is over, and 40
    // percent shows as a fill of 0.4.
    Run(1.25f);
    EXPECT_EQ(Shown(), "40%");
    EXPECT_FLOAT_EQ(popup->heroProcess->fillAmount(), 0.4f);
    EXPECT_EQ(popup->currentProcess, 40);

    popup->OnClose();
    EXPECT_FALSE(Open());
    ExpectRunning();
    EXPECT_EQ(hub->heroName, "spider");

    // The next opening counts on from what was shown.
    Preferences::SetInt("process_iron", 55);
    // currentProcess survived the close at 40, so the text starts there and climbs to 55 instead
    // of restarting at 0%.
    popup->Init("iron");
    StepFrames(1);
    EXPECT_EQ(Shown(), "40%");
    Run(3.25f);
    EXPECT_EQ(Shown(), "55%");
}

TEST_F(NewHeroTest, TheTrialSwitchesAfterTheRewardAndStoresNothing) {
    Preferences::SetInt("process_iron", 30);
    GameObject* notReady = NotReadyPopup();
    popup->Init("iron");

    core->rwReady = false;
    popup->OnTry();
    EXPECT_TRUE(notReady->activeSelf());
    EXPECT_TRUE(Open());
    EXPECT_EQ(hub->heroName, "spider");

    core->rwReady = true;
    core->calls.clear();
    popup->OnTry();
    // Comparing the whole list also rules out an interstitial or a second request beside the
    // rewarded video.
    EXPECT_EQ(core->calls, std::vector<std::string>{"ShowRewarded"});
    facade->isGetReward = true;
    StepFrames(1);  // the reward pays the frame after, also under time scale 0
    EXPECT_EQ(hub->heroName, "iron");
    EXPECT_FALSE(Open());
    ExpectRunning();
    // The progress stays at 30, below the limit, so the trial does not unlock the hero for good.
    EXPECT_EQ(Preferences::GetInt("process_iron"), 30);
    EXPECT_EQ(Calls("ShowFA:changehero"), 0);
}

TEST_F(NewHeroTest, EachDemoToggleSwitchedOnPlaysItsClip) {
    popup->OnRoketClick(true);
    EXPECT_EQ(popup->videoPlayer->clip(), popup->listVideos[2].get());
    EXPECT_TRUE(popup->videoPlayer->isPlaying());
    popup->OnFlyClick(false);  // switched off: nothing changes
    EXPECT_EQ(popup->videoPlayer->clip(), popup->listVideos[2].get());
    popup->OnLaserClick(true);
    EXPECT_EQ(popup->videoPlayer->clip(), popup->listVideos[3].get());
    popup->OnBoostClick(true);
    EXPECT_EQ(popup->videoPlayer->clip(), popup->listVideos[1].get());
    popup->OnFlyClick(true);
    EXPECT_EQ(popup->videoPlayer->clip(), popup->listVideos[0].get());
}

}  // namespace
}  // namespace worldtest
