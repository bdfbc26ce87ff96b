// The heroes' combat content: the templates' combat parts, the combat test scene and the heroes'
// punches in the gameplay scene.
#include "content/combat/CombatContent.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/hero/HeroTemplates.h"
#include "content/missions/MissionTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/abilities/vCombatMeleeManager.h"
#include "hero/abilities/vCustomCombatSystem.h"
#include "hero/abilities/vCustomIronCombatSystem.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/pool/NamedPool.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/TouchKeys.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/city/EnemyController.h"
#include "world/missiles/MissileScript.h"
#include "world/missions/FireQuest.h"
#include "world/missions/MissionBomb.h"

namespace {

using Key = GameInput::LISTKEY;

// Checks the heroes' fighting from the parts up to whole fights: first what the hero and missile
// templates carry, then an iron salvo in the combat test scene, then both heroes' punches on
// mission targets in the gameplay scene. The fights are driven by touch key presses and stepped
// frames, and judged by the victim's health or by the damage events it receives. Missiles and
// impact effects are followed through the pool's counts. After each test the sound manager is
// cleared before the base fixture takes the engine down.
class CombatContentTest : public ContentFixture {
protected:
    void TearDown() override {
        SoundManager3D::Clear();
        ContentFixture::TearDown();
    }
};

TEST_F(CombatContentTest, HeroTemplatesCarryTheirCombatInputsAndPassTheMissiles) {
    const int missileLayer = content::combat::kMissileLayer;
    for (const char* path : {content::hero::kSpiderHero, content::hero::kIronHero}) {
        SCOPED_TRACE(path);
        // No frame is stepped after this, so the checks see the parts as the template wired them.
        GameObject* hero = Object::Instantiate(Resources::LoadTemplate(path));
        auto* root = hero->GetComponent<vPlayerController>();
        ASSERT_NE(root, nullptr);
        const bool spider = std::string(path) == content::hero::kSpiderHero;
        // Comparing the cast's result with `spider` checks both ways at once: each hero has his
        // own combat system and not the other's.
        EXPECT_EQ(dynamic_cast<vCustomCombatSystem*>(root->tpInput.get()) != nullptr, spider);
        EXPECT_EQ(dynamic_cast<vCustomIronCombatSystem*>(root->tpInput.get()) != nullptr, !spider);
        auto* manager = hero->GetComponent<vCombatMeleeManager>();
        ASSERT_NE(manager, nullptr);
        // The punches never look for the heroes' own layer.
        EXPECT_FALSE(LayerMask::Contains(manager->hitLayers, content::hero::kHeroLayer));
        // The `true` takes in colliders on inactive children too, which could be switched on later
        // in a fight.
        for (Collider* c : hero->GetComponentsInChildren<Collider>(true)) {
            const GameObject* g = c->gameObject();
            // A hero's collider may meet missiles only if it is tagged "Player"; the others must
            // sit on a layer that ignores the missile layer.
            EXPECT_TRUE(g->CompareTag("Player") ||
                        Physics::GetIgnoreLayerCollision(g->layer(), missileLayer))
                << g->name();
        }
        if (spider) {
            auto* spiderInput = static_cast<vCustomCombatSystem*>(root->tpInput.get());
            EXPECT_TRUE(spiderInput->springRope && spiderInput->trashCan &&
                        spiderInput->transCanPrefab && spiderInput->trailL && spiderInput->trailR &&
                        spiderInput->lightningHand);
        } else {
            auto* iron = static_cast<vCustomIronCombatSystem*>(root->tpInput.get());
            EXPECT_TRUE(iron->laser && iron->laserStart && iron->laserEnd);
            // Two points, one for each end of the beam.
            EXPECT_EQ(iron->laser->positionCount(), 2);
        }
        Object::Destroy(hero);
    }
    GameObject* missile =
        Object::Instantiate(Resources::LoadTemplate(content::combat::kIronMissile));
    EXPECT_TRUE(missile->CompareTag("Missile"));
    EXPECT_TRUE(missile->GetComponent<Collider>()->isTrigger());
    EXPECT_NE(missile->GetComponent<MissileScript>(), nullptr);
}

TEST_F(CombatContentTest, AnIronSalvoInTheTestSceneHurtsTheEnemyAhead) {
    SceneManager::LoadScene(content::combat::kCombatTestScene);
    StepFrames(3);
    // A local hub, because this test loads its scene directly and the fixture's `hub` is set by
    // LoadNight.
    GameManager* hub = GameManager::Instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->listEnemies.size(), std::size(content::combat::kEnemySpots));
    auto* enemy = hub->listEnemies[0]->GetComponent<tpc::SimpleMeleeAI>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->gameObject()->GetComponent<EnemyController>(), nullptr);
    // Read before the shot, so the loss below is that of this salvo alone.
    const float full = enemy->currentHealth;
    // The pool named "Citizen" also holds the missiles and their impact effects.
    NamedPool* pool = ObjectPools::Get("Citizen");
    ASSERT_NE(pool, nullptr);

    touchkeys::Press(Key::SHOOT);
    // Waits for the first missile to leave, then 4 s more for the whole salvo to fly, hit and
    // return to the pool.
    ASSERT_TRUE(StepUntilTrue([&] { return pool->SpawnedCount("IronMissile") > 0; }, 120));
    StepFrames(4 * 60);
    // The exact loss of 50 fails if one missile misses and also if one hurts twice.
    EXPECT_EQ(enemy->currentHealth, full - 5 * 10.0f);  // five missiles of 10
    EXPECT_EQ(pool->SpawnedCount("IronMissile"), 0);    // all came back
    // An impact effect may still be playing or already be back in the pool, so both counts are
    // added.
    EXPECT_GE(pool->SpawnedCount("YellowRocketImpact") + pool->WaitingCount("YellowRocketImpact"),
              1);
}

// In the gameplay scene each hero's punch (one ATTACK press: one attack animation) takes 25 off
// a gang member of the police call-out and off the bomb, once per blow; the fourth fells it.
TEST_F(CombatContentTest, EachHerosPunchesFellAGangMemberAndABombInTheNightScene) {
    // Four passes, each hero against each mission. The scene is loaded anew in every pass, so no
    // damage or mission carries over.
    for (const char* heroName : {"spider", "iron"}) {
        for (const char* mission : {content::missions::kPolice, content::missions::kBomb}) {
            SCOPED_TRACE(std::string(heroName) + " " + mission);
            LoadNight();
            // The dispatcher's first mission is this one.
            GameMisison* dispatcher = GameMisison::instance.get();
            dispatcher->missionPrefab = {Resources::LoadTemplate(mission)};
            // Both of the dispatcher's lists get the single mission, so neither still offers
            // another one.
            dispatcher->tmpPrefabs = dispatcher->missionPrefab;
            // The hero starts seated and has to stand up before he can fight; this comes before
            // the change of hero, while the seated one is still the hub's player.
            ASSERT_TRUE(StandUp());
            if (std::string(heroName) == "iron") {
                hub->ChangeHero(heroName);
                StepFrames(2);
            }
            ASSERT_TRUE(StepUntilTrue([&] { return dispatcher->currentMission; }, 600));
            GameObject* m = dispatcher->currentMission.get();
            // 80 frames are a little over the 60 of that one second.
            StepFrames(80);  // the bomb's lock-on second, the police site's grace second
            Ref<tpc::HealthController> victim;
            // The two missions are told apart by their component: with a FireQuest the victim is
            // the first enemy at the police site, otherwise it is the selected bomb.
            if (auto* quest = m->GetComponent<FireQuest>())
                victim = quest->site()->GetComponent<PolicePoint>()->listEnemies[0].get();
            else
                victim = m->GetComponent<MissionBomb>()->selectedBomb.get();
            ASSERT_TRUE(victim);
            std::vector<int> blows;
            Transform* hero = hub->player->transform();
            // Records the damage of each blow as it lands. The sender check makes damage from
            // anyone but the hero fail the test.
            victim->onReceiveDamage.AddListener([&](tpc::Damage d) {
                blows.push_back(d.damageValue);
                EXPECT_EQ(d.sender.get(), hero);
            });
            // Two steps in front of it, facing it.
            hero->position(victim->transform()->position() - Vector3{0, 0, 2});
            hero->rotation(Quaternion::identity);
            StepFrames(5);
            auto* manager = hero->GetComponent<vCombatMeleeManager>();
            // Six presses leave room beyond the four expected. The victim is tested before
            // isDead() because it may be gone once it is felled, and its reference then tests
            // false.
            for (int press = 0; press < 6 && victim && !victim->isDead(); ++press) {
                touchkeys::Press(Key::ATTACK);
                // Waiting for the attack window to open and then close ties each press to one
                // whole punch, so the next press does not fall into the same swing.
                ASSERT_TRUE(StepUntilTrue([&] { return manager->attackWindowOpen(); }, 60));
                ASSERT_TRUE(StepUntilTrue([&] { return !manager->attackWindowOpen(); }, 120));
                StepFrames(20);                       // back to "Free Movement"
                // `press` counts from 0, so after the third punch it is 2 and three blows must be
                // recorded.
                EXPECT_EQ(blows.size(), press + 1u);  // one blow per punch
            }
            // The round brackets build four entries of the punch damage; braces would build a list
            // of two numbers. At 25 each, the four blows add up to 100.
            EXPECT_EQ(blows, (std::vector<int>(4, content::combat::kPunchDamage)));
        }
    }
}

}  // namespace
