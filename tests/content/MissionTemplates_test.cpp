// The mission templates of the fire rescue, the police call-out, the bomb mission and the pizza
// delivery in the gameplay scene.
#include "content/missions/MissionTemplates.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "hero/vPlayerController.h"
#include "packages/sound3d/SoundManager3D.h"
#include "tests/content/ContentFixture.h"
#include "world/ArrowController.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/MissionPanel.h"
#include "world/city/EnemyController.h"
#include "world/missions/FireQuest.h"
#include "world/missions/MissionBomb.h"
#include "world/missions/PizzaQuest.h"

namespace {

// Start brings up one mission by itself in a freshly loaded gameplay scene, and the tests then
// inspect its parts and what it changed on the hub, such as the arrow, the banner text and the
// hero's props.
class MissionTemplatesTest : public ContentFixture {
protected:
    // Instantiates the template directly instead of asking the dispatcher, so the caller decides
    // which mission runs. Each call reloads the scene, which lets a test start several missions
    // one after another without leftovers from the one before.
    GameObject* Start(const char* path) {
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(2);
        // Read again after each load, since a pointer from an earlier call may belong to the scene
        // that was replaced.
        hub = GameManager::Instance;
        GameObject* mission = Object::Instantiate(Resources::LoadTemplate(path));
        // Set before the frames below, so a mission that asks the dispatcher for the current one
        // while starting finds itself.
        GameMisison::instance->currentMission = mission;
        StepFrames(3);
        return mission;
    }
    // Counts the sites whose own active flag is set, whatever their parents' state: flags off, on,
    // off give 1.
    int Shown(const std::vector<Ref<GameObject>>& sites) const {
        int n = 0;
        for (const auto& s : sites) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    GameManager* hub = nullptr;
};

TEST_F(MissionTemplatesTest, TheDispatcherListsTheMissions) {
    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(1);
    const auto& listed = GameMisison::instance->missionPrefab;
    for (const char* path : {content::missions::kFireRescue, content::missions::kPolice,
                             content::missions::kBomb, content::missions::kPizza}) {
        const ObjectTemplate* t = Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        // Exactly one entry is required: 0 means the dispatcher cannot start the mission, and 2
        // would list it twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), t), 1) << path;
    }
    EXPECT_TRUE(SoundManager3D::HasSound(vBoomController::kHitSound));
}

// Each family has a site a short run from the hero's start, which its mission then points at.
TEST_F(MissionTemplatesTest, EachFamilysGoalLiesNearTheHerosStart) {
    for (const char* path : {content::missions::kFireRescue, content::missions::kPolice,
                             content::missions::kBomb, content::missions::kPizza}) {
        SCOPED_TRACE(path);
        Start(path);
        // Without a target the goal becomes null, so the assertion below reports the mission's
        // path instead of the test dereferencing null.
        const Transform* goal = hub->arrowController->targetPoint.get()
                                    ? hub->arrowController->targetPoint->transform()
                                    : nullptr;
        ASSERT_NE(goal, nullptr);
        // A straight-line distance with a strict limit: a goal 12 away on x and 9 on z is 15 away
        // and passes, while 16 and 12 make exactly 20 and fail.
        EXPECT_LT(Vector3::Distance(goal->position(), hub->player->transform()->position()), 20.0f);
    }
}

TEST_F(MissionTemplatesTest, TheFireRescueRevealsOneSiteWithEverythingItsPartsNeed) {
    GameObject* mission = Start(content::missions::kFireRescue);
    auto* quest = mission->GetComponent<FireQuest>();
    ASSERT_NE(quest, nullptr);
    EXPECT_GE(quest->firePoints.size(), 2u);
    EXPECT_EQ(Shown(quest->firePoints), 1);
    // The arrow has to lead to the site that was revealed, not merely to one of the sites.
    EXPECT_EQ(hub->arrowController->targetPoint.get(), quest->site());
    EXPECT_EQ(hub->missionPanel1->textMission->text(), quest->questName);
    // Hidden sites are checked too, since the quest shows only one of them in this run.
    for (const auto& site : quest->firePoints) {
        auto* point = site->GetComponent<FirePoint>();
        ASSERT_NE(point, nullptr);
        EXPECT_GE(point->redFires.size(), 2u);
        EXPECT_NE(point->girl.get(), nullptr);
        EXPECT_NE(point->indicator.get(), nullptr);
        EXPECT_EQ(site->GetComponentsInChildren<FireGirl>(true).size(), 1u);
    }
    // The hero has a girl object of its own, apart from those on the sites; it must be hidden when
    // the mission starts.
    EXPECT_FALSE(hub->player->girl->activeSelf());
}

TEST_F(MissionTemplatesTest, ThePoliceSiteListsThreeFightableCharacters) {
    GameObject* mission = Start(content::missions::kPolice);
    // The police mission runs on the same FireQuest component as the fire rescue; the PolicePoint
    // on its site is what tells them apart.
    auto* quest = mission->GetComponent<FireQuest>();
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(Shown(quest->firePoints), 1);
    auto* point = quest->site()->GetComponent<PolicePoint>();
    ASSERT_NE(point, nullptr);
    // The site needs this link back to the quest that owns it.
    EXPECT_EQ(point->controller.get(), quest);
    ASSERT_EQ(point->listEnemies.size(), 3u);
    for (const auto& ai : point->listEnemies) {
        EXPECT_TRUE(ai->gameObject()->CompareTag("Enemy"));
        EXPECT_NE(ai->GetComponent<EnemyController>(), nullptr);
    }
}

TEST_F(MissionTemplatesTest, TheBombMissionRevealsOneBoundBomb) {
    GameObject* mission = Start(content::missions::kBomb);
    auto* bombs = mission->GetComponent<MissionBomb>();
    ASSERT_NE(bombs, nullptr);
    ASSERT_GE(bombs->healthController.size(), 2u);
    ASSERT_NE(bombs->selectedBomb.get(), nullptr);
    int shown = 0;
    for (const auto& bomb : bombs->healthController) {
        // Visibility is read from the bomb's parent, because that is the object switched on for
        // the chosen bomb.
        shown += bomb->transform()->parent()->gameObject()->activeSelf() ? 1 : 0;
        auto* boom = bomb->GetComponent<vBoomController>();
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->simpleMeleeController.size(), 2u);
        // One listener each for damage and death: with none the event would go unheard, with two
        // it would be handled twice.
        EXPECT_EQ(bomb->onReceiveDamage.GetPersistentEventCount(), 1);
        EXPECT_EQ(bomb->onDead.GetPersistentEventCount(), 1);
    }
    EXPECT_EQ(shown, 1);
    // Taken before the bomb is destroyed. The mission object goes away with it, and the raw
    // pointer could not be asked about that afterwards, while the Ref can.
    Ref<GameObject> alive(mission);
    tpc::Damage d;
    d.damageValue = 1000;
    bombs->selectedBomb->TakeDamage(d);
    StepFrames(2);
    EXPECT_FALSE(alive.alive());
}

TEST_F(MissionTemplatesTest, ThePizzaDeliveryHasItsPickupCustomersAndSpots) {
    GameObject* mission = Start(content::missions::kPizza);
    auto* quest = mission->GetComponent<PizzaQuest>();
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(quest->pizzaPoint.get(), nullptr);
    EXPECT_EQ(quest->pizzaPoint->GetComponent<PizzaPoint>()->controller.get(), quest);
    EXPECT_FALSE(quest->pizzaCamera->activeSelf());
    EXPECT_EQ(hub->missionPanel1->textMission->text(), PizzaQuest::kPickupText);
    // Until the pizza is picked up, the arrow leads to the pickup and not to a customer.
    EXPECT_EQ(hub->arrowController->targetPoint.get(), quest->pizzaPoint.get());
    EXPECT_GE(quest->pizzaPointLocations.size(), 2u);
    ASSERT_EQ(quest->listCustomer.size(), 3u);
    // There must be at least one spot per customer, so three customers need three or more spots.
    EXPECT_GE(quest->listCustomerPoints.size(), quest->listCustomer.size());
    for (const Ref<CitizenPizza>& citizen : quest->listCitizen) {
        ASSERT_NE(citizen.get(), nullptr);
        EXPECT_FALSE(citizen->gameObject()->activeSelf());
        EXPECT_NE(citizen->indicator.get(), nullptr);
        const auto& layers =
            citizen->GetComponent<Animator>()->runtimeAnimatorController()->layers();
        ASSERT_FALSE(layers.empty());
        // The served state has to be on the first layer. The check for an empty list comes first
        // because layers[0] needs an entry.
        EXPECT_NE(layers[0]->stateMachine()->FindState(CitizenPizza::kServedState), nullptr);
    }
    // The hub's bag on the hero and the mission call's camera, both hidden.
    ASSERT_NE(hub->pizzaBox.get(), nullptr);
    // Being below the hero in the hierarchy makes the bag move along with him.
    EXPECT_TRUE(hub->pizzaBox->transform()->IsChildOf(hub->player->transform()));
    EXPECT_FALSE(hub->pizzaBox->activeSelf());
    ASSERT_NE(hub->missionCamera.get(), nullptr);
    EXPECT_FALSE(hub->missionCamera->activeSelf());
}

}  // namespace
