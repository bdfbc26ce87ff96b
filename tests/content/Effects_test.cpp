// The gameplay scene's effect pool: every item spawns from "Citizen" as a particle effect that
// plays when its AutoDespawn starts and goes back to the pool after its time; the tween
// facade's asset is registered under its resource name.
#include "content/effects/Effects.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/lifetime/LifetimeComponents.h"
#include "core/tween/TweenManager.h"
#include "engine/fx/ParticleSystem.h"
#include "packages/pool/NamedPool.h"
#include "tests/support/EngineFixture.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterContent();
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(1);
    }
};

TEST_F(EffectsTest, EveryItemSpawnsFromCitizenPlaysAndDespawnsItselfAfterItsTime) {
    NamedPool* pool = ObjectPools::Get(content::effects::kCitizenPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "Citizen");
    EXPECT_EQ(pool->gameObject()->scene().name(), content::kGameplayScene);

    for (const char* item : content::effects::kCitizenItems) {
        SCOPED_TRACE(item);
        // As the spawners do: take the effect from the pool, then start its AutoDespawn.
        Transform* effect = pool->Spawn(item, Vector3(1, 2, 3), Quaternion::identity);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->gameObject()->name(), item);
        auto* particles = effect->GetComponent<ParticleSystem>();
        auto* despawn = effect->GetComponent<AutoDespawn>();
        ASSERT_NE(particles, nullptr);
        ASSERT_NE(despawn, nullptr);
        EXPECT_FALSE(particles->main().playOnAwake);
        EXPECT_FALSE(particles->loop());
        EXPECT_FALSE(particles->isPlaying());  // nothing plays until the effect is started

        despawn->Init();
        EXPECT_TRUE(particles->isPlaying());
        const float start = Time::time();
        StepUntilTrue([&] { return Time::time() >= start + despawn->timeDestroy - 0.1f; });
        EXPECT_TRUE(pool->IsSpawned(effect));
        StepUntilTrue([&] { return Time::time() >= start + despawn->timeDestroy + 0.1f; });
        EXPECT_FALSE(pool->IsSpawned(effect));
        EXPECT_FALSE(effect->gameObject()->activeSelf());
        EXPECT_EQ(pool->WaitingCount(item), 1);
        // The next spawn reuses the returned copy.
        EXPECT_EQ(pool->Spawn(item, Vector3::zero, Quaternion::identity), effect);
    }
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(EffectsTest, TheTweenFacadeFindsItsAsset) {
    EXPECT_NE(Resources::Load<TweenManager>(TweenManager::kResourceName), nullptr);
    EXPECT_NE(TweenManager::Ins(), nullptr);
    EXPECT_FALSE(LoggedError("TweenManager"));
}

}  // namespace
