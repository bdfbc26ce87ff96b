// Health: damage is taken off before the receive-damage event, death comes once with the
// object, healing and max-health changes stay in range, a reset revives.
#include "packages/tpc/HealthController.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

// Drives a health component directly and compares what its events reported with the state it is
// left in. The listeners set up here append to three lists: the health as read inside the damage
// event, the damage value, and the object reported dead. The tests then check contents and
// lengths, so a missing, repeated or late event shows up as a wrong list.
class HealthTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        health = GameObject::Create("Bomb")->AddComponent<HealthController>();
        health->onReceiveDamage.AddListener([&](Damage d) {
            // Read from the component during the event, not after the call, so the list shows
            // whether the damage was already subtracted when listeners ran.
            seen.push_back(health->currentHealth);
            damages.push_back(d.damageValue);
        });
        health->onDead.AddListener([&](GameObject* g) { dead.push_back(g); });
        StepFrames(1);
    }
    Damage Hit(int value) {
        Damage d;
        d.damageValue = value;
        return d;
    }
    HealthController* health = nullptr;
    std::vector<float> seen;
    std::vector<int> damages;
    std::vector<GameObject*> dead;
};

TEST_F(HealthTest, DamageIsTakenOffBeforeTheEventAndDeathComesOnce) {
    EXPECT_EQ(health->currentHealth, 100.0f);
    health->TakeDamage(Hit(30));
    health->TakeDamage(Hit(0));  // nothing below 1
    // 70 - 80 would be -10, but health stops at 0. The event still carries the full 80, not the 70
    // that was left to lose.
    health->TakeDamage(Hit(80));
    EXPECT_EQ(seen, (std::vector<float>{70.0f, 0.0f}));
    EXPECT_EQ(damages, (std::vector<int>{30, 80}));
    EXPECT_TRUE(health->isDead());
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0], health->gameObject());
    // Once dead, neither a further hit nor a direct health change may raise an event, so both
    // lists keep their lengths.
    health->TakeDamage(Hit(10));
    health->ChangeHealth(-10);
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_EQ(damages.size(), 2u);
}

TEST_F(HealthTest, HealthAndMaxHealthChangesStayInRange) {
    health->ChangeHealth(50);
    EXPECT_EQ(health->currentHealth, 100.0f);
    // Lowering the maximum from 100 to 60 pulls the current health down with it.
    health->ChangeMaxHealth(-40);
    EXPECT_EQ(health->maxHealth, 60);
    EXPECT_EQ(health->currentHealth, 60.0f);
    // 60 - 500 is far below zero; the maximum stops at 1.
    health->ChangeMaxHealth(-500);
    EXPECT_EQ(health->maxHealth, 1);
    health->ChangeMaxHealth(99);
    // The maximum is back at 100, so a loss of 100 kills whatever the current health is. Death by
    // this path must be reported as well, not only death by TakeDamage.
    health->ChangeHealth(-100);
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(dead.size(), 1u);
}

TEST_F(HealthTest, AResetRevivesAndTheNextDeathIsReportedAgain) {
    health->TakeDamage(Hit(100));
    ASSERT_TRUE(health->isDead());
    health->ResetHealth(40.0f);
    EXPECT_FALSE(health->isDead());
    EXPECT_EQ(health->currentHealth, 40.0f);
    health->ResetHealth(0.0f);  // a revive leaves at least 1
    EXPECT_EQ(health->currentHealth, 1.0f);
    // Without an argument the reset goes to the full maximum.
    health->ResetHealth();
    EXPECT_EQ(health->currentHealth, 100.0f);
    health->TakeDamage(Hit(100));
    EXPECT_EQ(dead.size(), 2u);
}

}  // namespace
