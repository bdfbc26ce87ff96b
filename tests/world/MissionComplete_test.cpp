/*
 * Claims mission rewards through the success and failure panels and checks what reaches the
 * preferences, the ad calls and the next mission. The fixture sets up the hub, both panels, the
 * unlock progress and a dispatcher, then resets the stored state through Fresh. Tests open a
 * panel, claim plainly or through a rewarded video, and let time run to see what follows. Payment
 * is read back from the stored keys rather than from the hub's fields, so a reward that was
 * counted but not saved would fail.
 */
#include "world/MissionComplete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class ClaimTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Banner();
        Panels();
        Arrow();
        UnlockButton();
        Dispatcher({"Bomb"});
        StepFrames(1);
        // The frame runs before the reset, so whatever the new objects store or ask of the ads at
        // their start doesn't count in a test.
        Fresh();
    }
    // Nothing paid yet, at level 5 so that no claim below reaches the next level; the
    // tutorial done.
    void Fresh() {
        // The order matters: the wipe would also remove the tutorial mark and the level, so both
        // are written after it. The hub and the unlock progress then reload from the fresh keys,
        // and the ad calls are cleared last.
        Preferences::DeleteAll();
        FinishTutorial();
        Preferences::SetInt("level_spider", 5);
        hub->UpdateCharacterStats();
        hub->money = 0;
        unlock->Init();
        core->calls.clear();
    }
    // The three amounts are compared as one value, so a claim that pays one of them wrongly fails
    // the whole check.
    struct Stored {
        int exp, money, unlock;
        bool operator==(const Stored&) const = default;
    };
    static Stored Store() {
        return {Preferences::GetInt("exp_spider"), Preferences::GetInt("money_spider"),
                Preferences::GetInt("process_iron")};
    }
    // The same flag picks the panel and is handed to Active, so the panel shown and the reward it
    // pays belong to the same outcome.
    MissionComplete* Open(bool fail) {
        MissionComplete* panel = fail ? hub->missionFailed : hub->missionComplete;
        panel->Active(fail);
        return panel;
    }
};

TEST_F(ClaimTest, ClaimPaysAtOnceAsksForOneInterstitialAndStartsTheNextMissionLater) {
    struct Case {
        bool fail;
        Stored paid;
    };
    for (const Case& c : {Case{false, {100, 100, 15}}, Case{true, {50, 50, 15}}}) {
        Fresh();
        // The mission started by the previous case is still there; it has to go, and a frame has
        // to pass, or the check that no mission runs yet would fail.
        Object::Destroy(missions->currentMission.get());
        StepFrames(1);

        MissionComplete* panel = Open(c.fail);
        EXPECT_TRUE(panel->anim->IsPlaying(MissionComplete::kShowClip));
        panel->OnClaim();
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(Store(), c.paid) << c.fail;  // stored in the same frame
        EXPECT_EQ(core->calls, (std::vector<std::string>{"IsFAReady:mission", "ShowFA:mission"}));
        EXPECT_FALSE(facade->faAction);  // nothing waits for the ad
        EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "Claim Click"));

        // The two runs bracket the delay: no mission 4.75 s after the claim, one by 5.25 s.
        Run(4.75f);
        EXPECT_FALSE(missions->currentMission);
        Run(0.5f);
        EXPECT_TRUE(missions->currentMission) << c.fail;
        EXPECT_EQ(Calls("ShowFA:mission"), 1);
    }
}

TEST_F(ClaimTest, ARefusedInterstitialStillPays) {
    core->faReady = false;
    Open(false)->OnClaim();
    EXPECT_EQ(Store(), (Stored{100, 100, 15}));
    EXPECT_EQ(Calls("ShowFA:mission"), 0);
}

TEST_F(ClaimTest, ARewardedClaimPaysDoubleOnTheFrameAfterTheReward) {
    for (bool fail : {false, true}) {
        Fresh();
        MissionComplete* panel = Open(fail);
        panel->OnClaimReward();
        EXPECT_EQ(core->calls, std::vector<std::string>{"ShowRewarded"});
        EXPECT_EQ(VQ_Library::NET::AdsManager::LastRewardedPos, "");  // the empty placement
        Run(3.0f);                                                    // the video plays
        EXPECT_EQ(Store(), (Stored{0, 0, 0}));
        EXPECT_TRUE(panel->gameObject()->activeSelf());

        // Setting the flag pays nothing by itself; the next frame picks it up. A success gives 2 x
        // 100 = 200 and a failure 2 x 50 = 100, while the unlock step stays at 15.
        facade->isGetReward = true;  // the SDK's reward callback
        EXPECT_EQ(Store(), (Stored{0, 0, 0}));
        StepFrames(1);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        const int paid = fail ? 100 : 200;
        EXPECT_EQ(Store(), (Stored{paid, paid, 15})) << fail;
        EXPECT_EQ(Calls("ShowFA:mission"), 0);  // no interstitial on this path
    }
}

TEST_F(ClaimTest, NoVideoReadyOrAVideoClosedEarlyPaysNothing) {
    GameObject* notReady = NotReadyPopup();
    MissionComplete* panel = Open(false);

    core->rwReady = false;
    panel->OnClaimReward();
    EXPECT_TRUE(notReady->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Calls("ShowRewarded"), 0);

    core->rwReady = true;  // a video shows but is closed before its reward
    panel->OnClaimReward();
    EXPECT_EQ(Calls("ShowRewarded"), 1);
    // Ten seconds is also past the delay after which a paid claim starts a mission, so the empty
    // currentMission shows that nothing was scheduled.
    Run(10.0f);
    EXPECT_EQ(Store(), (Stored{0, 0, 0}));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(missions->currentMission);
}

TEST_F(ClaimTest, ClaimsFillTheUnlockProgressUpToItsCap) {
    // Each claim adds 15: 70 gives 85, then 100, and further claims stay at 100. Init has to run
    // after the key is written to pick up the 70.
    Preferences::SetInt("process_iron", 70);
    unlock->Init();
    std::vector<int> stored;
    for (int i = 0; i < 4; ++i) {
        Open(false)->OnClaim();
        stored.push_back(Preferences::GetInt("process_iron"));
    }
    EXPECT_EQ(stored, (std::vector<int>{85, 100, 100, 100}));
}

TEST_F(ClaimTest, AClaimThatLevelsUpOpensThePopupWhileTheNextMissionIsScheduled) {
    // From level 1 the 100 experience of a success is enough for level 2, unlike at the fixture's
    // level 5.
    Preferences::SetInt("level_spider", 1);
    hub->UpdateCharacterStats();
    std::vector<int> levels;
    // Overriding Init records the level asked for and keeps the real reveal out of the test. The
    // pointer to the list has to be set before the claim, because Init writes through it.
    class Recorder final : public UILevelUp {
    public:
        std::vector<int>* seen = nullptr;
        void Init(int level) override { seen->push_back(level); }
    };
    auto* popup = GameObject::Create("LevelUp")->AddComponent<Recorder>();
    popup->seen = &levels;
    hub->levelUpView = popup;
    Open(false)->OnClaim();
    EXPECT_EQ(levels, std::vector<int>{2});
    EXPECT_EQ(Preferences::GetInt("level_spider"), 2);
    Run(5.25f);
    EXPECT_TRUE(missions->currentMission);
}

}  // namespace
}  // namespace worldtest
