// Each mission family's test scene, played along its main path from the dispatcher's start to
// the success panel.
#include <gtest/gtest.h>

#include "content/hud/MissionScreens.h"
#include "content/missions/MissionTemplates.h"
#include "engine/input/InputSimulator.h"
#include "engine/system/Preferences.h"
#include "hero/vPlayerController.h"
#include "tests/content/ContentFixture.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/missions/FireQuest.h"
#include "world/missions/MissionBomb.h"
#include "world/missions/PizzaQuest.h"

namespace {

// The tests share one pattern: Load brings the first mission, the test does what the mission asks,
// and Succeeded waits for the completion panel. Claim and Next are needed only where a second
// mission follows in the same scene.
class MissionTestScenesTest : public ContentFixture {
protected:
    // Loads the scene (a later run), stands the hero up and waits for its first mission, which
    // the hero's hand-over starts after the dispatcher's wait.
    GameObject* Load(const char* scene) {
        SceneManager::LoadScene(scene);
        StepFrames(2);
        hub = GameManager::Instance;
        // These checks are non-fatal because gtest's fatal ones cannot be used in a function that
        // returns a value. Load can therefore return null, and callers assert on the result before
        // using it.
        EXPECT_TRUE(StandUp());
        EXPECT_TRUE(StepUntilTrue([] { return GameMisison::instance->currentMission; }, 400));
        StepFrames(2);
        return GameMisison::instance->currentMission;
    }
    // Asks the dispatcher directly instead of waiting for it to start the next mission on its own.
    GameObject* Next() {
        GameMisison::instance->StartNewMission();
        StepFrames(2);
        return GameMisison::instance->currentMission;
    }
    // The hero stands at `at` for a few frames: the triggers there report.
    void Walk(const Vector3& at) {
        hub->player->transform()->position(at);
        StepFrames(3);
    }
    // Only reports whether the panel appeared in time; the caller's ASSERT_TRUE turns a timeout
    // into a failure.
    bool Succeeded() {
        return StepUntilTrue([] { return InputSimulator::IsShown(content::hud::kMissionComplete); },
                             600);
    }
    // A failed tap ends this helper but not the test that called it, as gtest's fatal checks
    // return only from the current function.
    void Claim() {
        std::string error;
        ASSERT_TRUE(
            InputSimulator::Tap(std::string(content::hud::kMissionComplete) + "/Claim", &error))
            << error;
        StepFrames(2);
    }
    GameManager* hub = nullptr;
};

TEST_F(MissionTestScenesTest, TheFireSceneRescuesTheGirlAndStopsTheGang) {
    GameObject* mission = Load(content::missions::kFireTestScene);
    // The dispatcher takes both in a random order, each once.
    for (int played = 0; played < 2; ++played) {
        ASSERT_NE(mission, nullptr);
        auto* quest = mission->GetComponent<FireQuest>();
        ASSERT_NE(quest, nullptr);
        ASSERT_NE(quest->site(), nullptr);
        // The site's component decides which way to play, since either mission can come first.
        // Both ways end in the same success check below.
        if (auto* police = quest->site()->GetComponent<PolicePoint>()) {
            SCOPED_TRACE("police");
            StepFrames(70);  // the grace second
            for (const auto& enemy : police->listEnemies) {
                tpc::Damage d;
                d.damageValue = 100000;
                enemy->TakeDamage(d);
            }
        } else {
            SCOPED_TRACE("fire");
            FireGirl* girl = quest->site()->GetComponentInChildren<FireGirl>();
            ASSERT_NE(girl, nullptr);
            // Standing where the girl is has to be enough to complete the rescue; the quest itself
            // is not called.
            Walk(girl->transform()->position());
        }
        ASSERT_TRUE(Succeeded());
        // Holds after both missions: the girl the hero carries must be hidden again once the
        // rescue has succeeded.
        EXPECT_FALSE(hub->player->girl->activeSelf());
        Claim();
        // Only the first round asks for another mission: round 0 claims and starts the second,
        // round 1 claims and stops.
        if (played == 0) mission = Next();
    }
}

TEST_F(MissionTestScenesTest, TheBombSceneEndsWithTheBombsDeath) {
    GameObject* mission = Load(content::missions::kBombTestScene);
    ASSERT_NE(mission, nullptr);
    auto* bombs = mission->GetComponent<MissionBomb>();
    ASSERT_NE(bombs, nullptr);
    ASSERT_NE(bombs->selectedBomb.get(), nullptr);
    StepFrames(70);  // the lock-on and the banner
    ASSERT_TRUE(InputSimulator::IsShown(content::hud::kBanner));
    tpc::Damage d;
    d.damageValue = 100000;
    bombs->selectedBomb->TakeDamage(d);
    ASSERT_TRUE(Succeeded());
}

TEST_F(MissionTestScenesTest, ThePizzaSceneDeliversToEveryCustomer) {
    GameObject* mission = Load(content::missions::kPizzaTestScene);
    ASSERT_NE(mission, nullptr);
    auto* quest = mission->GetComponent<PizzaQuest>();
    ASSERT_NE(quest, nullptr);
    // The pickup comes before any delivery; the bag on the hero shows that it was registered.
    Walk(quest->pizzaPoint->transform()->position());
    EXPECT_TRUE(hub->pizzaBox->activeInHierarchy());
    // The same index is used for the customer's transform and its CitizenPizza, so both lists must
    // be in the same order.
    for (int k = 0; k < static_cast<int>(quest->listCustomer.size()); ++k) {
        SCOPED_TRACE(k);
        Transform* customer = quest->listCustomer[k];
        // Customer k may appear only some time after the previous delivery, so the hero waits
        // until the customer is active before walking there.
        ASSERT_TRUE(StepUntilTrue([&] { return customer->gameObject()->activeSelf(); }, 120));
        Walk(customer->position());
        EXPECT_TRUE(quest->listCitizen[k]->isDone);
    }
    ASSERT_TRUE(Succeeded());
    // With the last delivery made, the bag has to be hidden again.
    EXPECT_FALSE(hub->pizzaBox->activeSelf());
}

}  // namespace
