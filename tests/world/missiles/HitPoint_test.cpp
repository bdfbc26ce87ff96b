/*
 * Calls HitPoint::ApplyDamage directly and reads the result from the points, the x scale of the
 * bar image, the floating text and the number of reported deaths. Receiver comes first in each
 * test: it builds the object, sets the enemy pointer and steps one frame so that the component has
 * started.
 */
#include "world/missiles/HitPoint.h"

#include <gtest/gtest.h>

#include "engine/fx/WorldText.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

// Only counts the report and leaves the object alone, so a second death report from the same
// receiver can be seen.
class CountingEnemy final : public DemoEnemy {
public:
    int deaths = 0;
    void Dead() override { ++deaths; }
};

class HitPointTest : public EngineTest {
protected:
    HitPoint* Receiver(float max) {
        Resources::RegisterTemplate("Test/PopUp", [] {
            GameObject* root = GameObject::Create("PopUp");
            GameObject* label = GameObject::Create("Label");
            label->transform()->SetParent(root->transform(), false);
            label->AddComponent<WorldText>();
            return root;
        });
        GameObject* g = GameObject::Create("Dummy");
        auto* hp = g->AddComponent<HitPoint>();
        enemy = g->AddComponent<CountingEnemy>();
        // Set before the frame below, since the points are filled from the maximum at the start:
        // 100 gives a CurrentPoint of 100.
        hp->MaxHitPoint = max;
        hp->PopUpPrefab = Resources::LoadTemplate("Test/PopUp");
        GameObject* bar = GameObject::Create("Bar");
        hp->CurrentHitPoint = bar->AddComponent<Image>();
        StepFrames(1);
        return hp;
    }
    float BarScale(HitPoint* hp) const { return hp->CurrentHitPoint->transform()->localScale().x; }
    CountingEnemy* enemy = nullptr;
};

TEST_F(HitPointTest, DamageLowersThePointsAndTheBarAndFloatsTheAmount) {
    HitPoint* hp = Receiver(100.0f);
    EXPECT_EQ(hp->CurrentPoint, 100.0f);
    hp->ApplyDamage(12.5f);
    EXPECT_EQ(hp->CurrentPoint, 87.5f);
    EXPECT_FLOAT_EQ(BarScale(hp), 0.875f);
    auto texts = Object::FindObjectsOfType<WorldText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), "12.5");
    EXPECT_LE(Vector3::Distance(texts[0]->transform()->position(), hp->transform()->position()),
              HitPoint::kPopUpRadius + 1e-4f);
    // 185 frames, five more than 3 s take at 60 frames a second.
    StepFrames(3 * 60 + 5);
    EXPECT_TRUE(Object::FindObjectsOfType<WorldText>().empty());  // gone after 3 s
    EXPECT_EQ(enemy->deaths, 0);
}

TEST_F(HitPointTest, AtZeroClampsAndReportsTheDeathOnEveryCall) {
    HitPoint* hp = Receiver(30.0f);
    hp->ApplyDamage(50.0f);
    EXPECT_EQ(hp->CurrentPoint, 0.0f);
    EXPECT_EQ(BarScale(hp), 0.0f);  // clamped, never negative
    // A hit on a receiver already at 0 reports the death again, hence 2 below.
    hp->ApplyDamage(1.0f);
    EXPECT_EQ(hp->CurrentPoint, 0.0f);
    EXPECT_EQ(enemy->deaths, 2);
}

TEST_F(HitPointTest, WithoutAPositiveMaximumTheBarIsEmpty) {
    for (float max : {0.0f, -5.0f}) {
        SCOPED_TRACE(max);
        HitPoint* hp = Receiver(max);
        // A plain points / maximum would divide by zero in the first pass and, with -5 + 10 = 5
        // points, give 5 / -5 = -1 in the second. The bar has to show 0 in both.
        hp->ApplyDamage(-10.0f);  // a heal above the maximum
        EXPECT_EQ(BarScale(hp), 0.0f);
    }
}

}  // namespace
