// The heroes' combat content: the templates' combat parts and the combat test scene.
#include "content/combat/CombatContent.h"

#include <gtest/gtest.h>

#include "content/hero/HeroTemplates.h"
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
#include "world/city/EnemyController.h"
#include "world/missiles/MissileScript.h"

namespace {

using Key = GameInput::LISTKEY;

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
        GameObject* hero = Object::Instantiate(Resources::LoadTemplate(path));
        auto* root = hero->GetComponent<vPlayerController>();
        ASSERT_NE(root, nullptr);
        const bool spider = std::string(path) == content::hero::kSpiderHero;
        EXPECT_EQ(dynamic_cast<vCustomCombatSystem*>(root->tpInput.get()) != nullptr, spider);
        EXPECT_EQ(dynamic_cast<vCustomIronCombatSystem*>(root->tpInput.get()) != nullptr, !spider);
        EXPECT_NE(hero->GetComponent<vCombatMeleeManager>(), nullptr);
        for (Collider* c : hero->GetComponentsInChildren<Collider>(true)) {
            const GameObject* g = c->gameObject();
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
    GameManager* hub = GameManager::Instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->listEnemies.size(), std::size(content::combat::kEnemySpots));
    auto* enemy = hub->listEnemies[0]->GetComponent<tpc::SimpleMeleeAI>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->gameObject()->GetComponent<EnemyController>(), nullptr);
    const float full = enemy->currentHealth;
    NamedPool* pool = ObjectPools::Get("Citizen");
    ASSERT_NE(pool, nullptr);

    touchkeys::Press(Key::SHOOT);
    ASSERT_TRUE(StepUntilTrue([&] { return pool->SpawnedCount("IronMissile") > 0; }, 120));
    StepFrames(4 * 60);
    EXPECT_EQ(enemy->currentHealth, full - 5 * 10.0f);  // five missiles of 10
    EXPECT_EQ(pool->SpawnedCount("IronMissile"), 0);    // all came back
    EXPECT_GE(pool->SpawnedCount("YellowRocketImpact") + pool->WaitingCount("YellowRocketImpact"),
              1);
}

}  // namespace
