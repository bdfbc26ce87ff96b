/*
 * Checks that changing maximum health updates the value first and then notifies listeners with the
 * requested amount.
 */
#include "hero/addon/mvHealthController.h"

#include <vector>

#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class HealthControllerTest : public EngineTest {};

TEST_F(HealthControllerTest, ChangeMaxHealthRaisesItsEventAfterTheChange) {
    auto* health = GameObject::Create("Crate")->AddComponent<mvHealthController>();
    StepFrames(1);
    std::vector<int> values;
    std::vector<int> maxima;
    health->onChangeMaxHealth.AddListener([&](int v) {
        values.push_back(v);
        maxima.push_back(health->maxHealth);
    });
    // From 100, adding 20 gives 120; taking 500 would give -380, so the maximum stops at 1 and
    // current health follows it down. The event still carries -500.
    health->ChangeMaxHealth(20);
    health->ChangeMaxHealth(-500);
    EXPECT_EQ(values, (std::vector<int>{20, -500}));
    EXPECT_EQ(maxima, (std::vector<int>{120, 1}));
    EXPECT_FLOAT_EQ(health->currentHealth, 1.0f);
}

}  // namespace
