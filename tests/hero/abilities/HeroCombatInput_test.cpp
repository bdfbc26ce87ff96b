/*
 * Checks how the combat input picks a target from the hub's enemy list and which attack number it
 * draws for it. The fixture switches the input off, so a search runs only when a test calls it.
 * Tests place enemies around a hero standing at the origin, search with a radius of 15, then read
 * the target, the camera lock and the number. Random draws are made predictable by seeding twice,
 * once for the test's own draw and once for the search.
 */
#include "hero/abilities/HeroCombatInput.h"

#include <gtest/gtest.h>

#include "engine/system/Random.h"
#include "hero/abilities/vCustomIronCombatSystem.h"
#include "tests/hero/abilities/CombatTestKit.h"

namespace {

class LockOnTest : public combattest::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        input = Hero<vCustomIronCombatSystem>();
        input->enabled(false);  // the tests call the search themselves
    }
    vCustomIronCombatSystem* input = nullptr;
};

// Dead and Hidden stand closest, at 3 and 2, so nearness alone would pick one of them. First and
// Second are both at 10, and the one listed earlier wins the tie.
TEST_F(LockOnTest, NearestLivingVisibleEnemyStrictlyWithinTheRadiusEarlierOfEquals) {
    GameObject* atRadius = Enemy({0, 0, 15}, "AtRadius");
    GameObject* dead = Enemy({0, 0, 3}, "Dead");
    dead->GetComponent<tpc::HealthController>()->ChangeHealth(-1000);
    GameObject* hidden = Enemy({0, 0, 2}, "Hidden");
    hidden->SetActive(false);
    GameObject* first = Enemy({10, 0, 0}, "First");
    GameObject* second = Enemy({-10, 0, 0}, "Second");

    input->FindNearestTarget(15.0f);
    EXPECT_EQ(input->currentTargetTransform(), first->transform());
    EXPECT_EQ(CameraLock(), Marker(first));

    for (GameObject* g : {first, second}) g->transform()->position({0, 0, 20});
    input->FindNearestTarget(15.0f);  // only the one at exactly 15 is left: none
    EXPECT_EQ(input->currentTargetTransform(), nullptr);
    EXPECT_EQ(CameraLock(), nullptr);
    EXPECT_EQ(input->attackID(), 0);
    EXPECT_EQ(hub->listEnemies.size(), 5u);  // dead and hidden stay listed
    (void)atRadius;
}

// Gone is listed before Near, so the search meets the destroyed entry first. It lies at 20,
// outside the radius, so it never competes for the target while alive.
TEST_F(LockOnTest, ADestroyedEntryIsRemovedAndEndsTheCall) {
    GameObject* gone = Enemy({0, 0, 20}, "Gone");
    GameObject* near = Enemy({0, 0, 5}, "Near");
    input->FindNearestTarget(15.0f);
    ASSERT_EQ(input->currentTargetTransform(), near->transform());
    const int attack = input->attackID();

    Object::Destroy(gone);
    StepFrames(1);
    // Near is now out of range, so a search that ran to its end would clear the target. The old
    // target still being set shows that the call stopped at the removal.
    near->transform()->position({0, 0, 30});
    input->FindNearestTarget(15.0f);
    EXPECT_EQ(hub->listEnemies.size(), 1u);
    EXPECT_EQ(input->currentTargetTransform(), near->transform());  // unchanged this call
    EXPECT_EQ(input->attackID(), attack);
    input->FindNearestTarget(15.0f);
    EXPECT_EQ(input->currentTargetTransform(), nullptr);
}

TEST_F(LockOnTest, FarAttackNumbersUnderASeed) {
    GameObject* enemy = Enemy({0, 0, 6});
    bool seen[10] = {};
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const int r = Random::Range(0, 1000);
        const int expected = r <= 399 ? 9 : 6;
        // Seeding again rewinds the generator, so the search's own draw equals r: 399 gives attack
        // 9, 400 gives attack 6.
        Random::InitState(seed);
        input->FindNearestTarget(15.0f);
        EXPECT_EQ(input->attackID(), expected);
        EXPECT_FALSE(input->comboRunning());
        seen[expected] = true;
    }
    // Both numbers must have come up among the twelve seeds, or one side of the split would go
    // untested.
    EXPECT_TRUE(seen[9] && seen[6]);
    (void)enemy;
}

TEST_F(LockOnTest, NearAttackNumbersKeepTheComboUntilItEnds) {
    GameObject* enemy = Enemy({0, 0, 4});  // 4 counts as near
    const int kNear[] = {0, 7, 8};
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // A combo left running from the previous seed would keep its number, and the draw under
        // this seed would not be seen.
        input->EndCombo();
        Random::InitState(seed);
        const int expected = kNear[Random::Range(0, 3)];
        Random::InitState(seed);
        input->FindNearestTarget(15.0f);
        EXPECT_EQ(input->attackID(), expected);
        EXPECT_TRUE(input->comboRunning());
        for (int again = 0; again < 3; ++again) {
            // Each repeat gets another seed, so a search that wrongly drew again could land on a
            // different number.
            Random::InitState(seed + 100 + again);
            input->FindNearestTarget(15.0f);
            EXPECT_EQ(input->attackID(), expected);
        }
    }
    // A far draw ends the combo.
    enemy->transform()->position({0, 0, 8});
    input->FindNearestTarget(15.0f);
    EXPECT_FALSE(input->comboRunning());
}

TEST_F(LockOnTest, MeleeManagerPrefersAnActiveWeaponThenTheCombatInputsChoice) {
    Enemy({0, 0, 6});
    Random::InitState(3);
    input->FindNearestTarget(15.0f);
    const int chosen = input->attackID();
    // At distance 6 the choice is 9 or 6, so the weapon's 3 below cannot be mistaken for it.
    EXPECT_EQ(manager->GetAttackID(), chosen);

    GameObject* sword = GameObject::Create("Sword");
    auto* weapon = sword->AddComponent<tpc::MeleeWeapon>();
    weapon->attackID = 3;
    manager->rightWeapon = weapon;
    EXPECT_EQ(manager->GetAttackID(), 3);
    weapon->useForAttack = false;
    EXPECT_EQ(manager->GetAttackID(), chosen);
    weapon->useForAttack = true;
    sword->SetActive(false);
    EXPECT_EQ(manager->GetAttackID(), chosen);

    // This manager has no combat input beside it; the answer is then 0, not its default of 5.
    auto* bare = GameObject::Create("Bare")->AddComponent<vCombatMeleeManager>();
    bare->defaultAttackID = 5;
    EXPECT_EQ(bare->GetAttackID(), 0);
}

TEST_F(LockOnTest, AttackEventsAndUnlock) {
    GameObject* enemy = Enemy({0, 0, 6});
    input->FindNearestTarget(15.0f);
    input->OnStartAttack();
    EXPECT_TRUE(input->attackAnimating());
    input->OnEndAttack();
    EXPECT_FALSE(input->attackAnimating());
    // Unlocking some other transform must leave the current target alone; only the target's own
    // transform clears it.
    input->OnUnlockOnTarget(GameObject::Create("Other")->transform());
    EXPECT_EQ(input->currentTargetTransform(), enemy->transform());
    input->OnUnlockOnTarget(enemy->transform());
    EXPECT_EQ(input->currentTargetTransform(), nullptr);
}

}  // namespace
