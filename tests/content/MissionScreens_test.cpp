// The gameplay scene's missions and screens as the content builds them.
#include "content/hud/MissionScreens.h"
#include "content/missions/MissionTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSimulator.h"
#include "engine/system/Preferences.h"
#include "tests/content/ContentFixture.h"
#include "world/ArrowController.h"
#include "world/ButtonUnlockHero.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/GameOver.h"
#include "world/MissionComplete.h"
#include "world/MissionPanel.h"
#include "world/UILevelUp.h"
#include "world/UINewHero.h"
#include "world/missions/MissionBomb.h"

namespace {

class MissionScreensTest : public ContentFixture {
protected:
    static std::string PathOf(Component* c) {
        // A null reference gives an empty path, so an unset field shows up as a mismatch with the
        // expected path instead of a crash.
        return c ? InputSimulator::PathOf(c->gameObject()) : "";
    }
};

TEST_F(MissionScreensTest, TheHubsReferencesPointAtTheScreensPaths) {
    LoadNight();
    using namespace content::hud;
    EXPECT_EQ(PathOf(hub->missionPanel1), kBanner);
    EXPECT_EQ(PathOf(hub->missionComplete), kMissionComplete);
    EXPECT_EQ(PathOf(hub->missionFailed), kMissionFailed);
    EXPECT_TRUE(hub->missionFailed->isFail);
    EXPECT_EQ(PathOf(hub->btUnlockHero), kUnlockButton);
    EXPECT_EQ(PathOf(hub->levelUpView), kLevelUp);
    EXPECT_EQ(PathOf(hub->uiNewHero), kNewHero);
    EXPECT_EQ(PathOf(hub->gameoverView), kGameOver);
    ASSERT_NE(hub->gameMission.get(), nullptr);
    // Compared with the size of the template table, so a mission added to the table has to reach
    // the dispatcher's list as well.
    EXPECT_EQ(hub->gameMission->missionPrefab.size(), std::size(kMissionTemplates));
    EXPECT_EQ(GameMisison::instance.get(), hub->gameMission.get());
    ASSERT_NE(hub->arrowController.get(), nullptr);
    // The hub already refers to these screens, but right after the load they must still be hidden.
    for (const char* hidden : {kBanner, kMissionComplete, kLevelUp, kNewHero, kGameOver}) {
        EXPECT_FALSE(InputSimulator::IsShown(hidden)) << hidden;
    }
    EXPECT_EQ(hub->btUnlockHero->imageHeros.size(), 2u);
}

// Plays one mission in order: start, banner, destroyed bomb, completion panel, claim, rewards,
// next mission. Each wait has to succeed before the next step, which acts on what the wait brought
// up.
TEST_F(MissionScreensTest, AMissionFromTheBannerToATappedClaim) {
    LoadNight();
    Preferences::SetInt(GameMisison::kFirstTutKey, 1);
    // With a single template left to choose from, the started mission has to be the bomb one,
    // which the MissionBomb lookup below relies on.
    hub->gameMission->tmpPrefabs = {Resources::LoadTemplate(content::missions::kBomb)};
    hub->gameMission->StartNewMission();
    ASSERT_TRUE(StepUntilTrue([] { return InputSimulator::IsShown(content::hud::kBanner); }, 120));
    ASSERT_TRUE(hub->arrowController->targetPoint);
    auto* bombs = hub->gameMission->currentMission->GetComponent<MissionBomb>();
    ASSERT_NE(bombs, nullptr);
    tpc::Damage kill;
    // One hit of this size has to finish the bomb; no second one follows before the completion
    // panel is awaited.
    kill.damageValue = 100000;
    bombs->selectedBomb->TakeDamage(kill);
    ASSERT_TRUE(
        StepUntilTrue([] { return InputSimulator::IsShown(content::hud::kMissionComplete); }, 300));
    StepFrames(30);  // the reward-ready poll has answered: no video in this scene
    EXPECT_FALSE(InputSimulator::IsInteractable(std::string(content::hud::kMissionComplete) +
                                                "/ClaimReward"));

    std::string error;
    ASSERT_TRUE(InputSimulator::Tap(std::string(content::hud::kMissionComplete) + "/Claim", &error))
        << error;
    StepFrames(2);
    EXPECT_FALSE(InputSimulator::IsShown(content::hud::kMissionComplete));
    // Both rewards are compared as totals, not as differences, so an amount stored under these
    // keys before the claim would change the result.
    EXPECT_EQ(Preferences::GetInt("money_spider"), 100);
    EXPECT_EQ(Preferences::GetInt("process_iron"), 15);
    EXPECT_TRUE(InputSimulator::IsShown(content::hud::kLevelUp));  // 100 experience at level 1
    // StartNewMission is not called again here: after the claim a mission has to become current
    // without help from the test.
    ASSERT_TRUE(StepUntilTrue([&] { return hub->gameMission->currentMission; }, 400));
}

}  // namespace
