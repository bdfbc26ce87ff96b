#include "world/city/RandomCharacter.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/system/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

class RandomLookTest : public EngineTest {
protected:
    // A character with three models (`shown`: active in the template) and the look component,
    // started in the next frame.
    template <class Look>
    Look* MakeLook(std::vector<bool> shown) {
        GameObject* root = GameObject::Create("Character");
        root->SetActive(false);
        auto* look = root->AddComponent<Look>();
        for (int i = 0; i < 3; ++i) {
            GameObject* m = GameObject::Create("Model" + std::to_string(i));
            m->transform()->SetParent(root->transform(), false);
            m->SetActive(shown[i]);
            models.push_back(m);
        }
        root->SetActive(true);
        return look;
    }
    std::vector<int> Active() const {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(models.size()); ++i)
            if (models[i]->activeSelf()) on.push_back(i);
        return on;
    }
    std::vector<Ref<GameObject>> models;
};

TEST_F(RandomLookTest, RandomModelShowsExactlyTheDrawnOneAndEveryModelCanBeDrawn) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        MakeLook<RandomModel>({true, true, false})->models = models;
        StepFrames(1);
        const std::vector<int> on = Active();
        ASSERT_EQ(on.size(), 1u) << "seed " << seed;
        drawn.insert(on[0]);
        // The same seed draws the same model.
        Random::InitState(seed);
        EXPECT_EQ(on[0], Random::Range(0, 3));
        models.clear();
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(RandomLookTest, RandomCharacterHidesTheFirstShowsTheDrawnOneAndLeavesTheRest) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        // Model 0 is the template's look; model 2 was left shown by the template.
        MakeLook<RandomCharacter>({true, false, true})->listModels = models;
        StepFrames(1);
        Random::InitState(seed);
        const int r = Random::Range(0, 3);
        drawn.insert(r);
        EXPECT_EQ(models[0]->activeSelf(), r == 0) << "seed " << seed;
        EXPECT_EQ(models[1]->activeSelf(), r == 1);
        EXPECT_TRUE(models[2]->activeSelf());
        models.clear();
    }
    EXPECT_TRUE(drawn.count(0));  // the first model can come back
}

}  // namespace
