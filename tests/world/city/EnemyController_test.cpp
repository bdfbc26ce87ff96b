/*
 * Runs an EnemyController in the engine fixture and checks its place in the hub's list from start
 * to destruction, its ground-hit effect and sound, and the switching of its trail. SetUp builds a
 * hero and the hub first; each test then makes its own characters with MakeEnemy and steps frames
 * before it looks for anything that depends on their start or on a delay.
 */
#include "world/city/EnemyController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "packages/sound3d/SoundManager3D.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "tests/world/city/CityTestKit.h"

namespace {

class EnemyControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = herotest::MakeHero();
        hub = herotest::MakeHub(hero.pc);
    }
    // The sound manager is reached through static calls, so a sound registered by one test would
    // still be there in the next. It is cleared while the engine is still up.
    void TearDown() override {
        SoundManager3D::Clear();
        EngineTest::TearDown();
    }
    // A fightable character outside any pool, with a trail.
    EnemyController* MakeEnemy(const Vector3& at = {}) {
        GameObject* object = GameObject::Create("Guard");
        object->transform()->position(at);
        auto* enemy = object->AddComponent<EnemyController>();
        GameObject* trail = GameObject::Create("Trail");
        trail->transform()->SetParent(object->transform(), false);
        enemy->trailRenderer = trail->AddComponent<TrailRenderer>();
        return enemy;
    }
    // Returns a count rather than a yes or no, so that a character entered twice gives 2 and fails
    // the checks for 1.
    int Listed(GameObject* object) const {
        return static_cast<int>(
            std::count_if(hub->listEnemies.begin(), hub->listEnemies.end(),
                          [&](const Ref<GameObject>& e) { return e.get() == object; }));
    }
    herotest::Hero hero;
    GameManager* hub = nullptr;
};

TEST_F(EnemyControllerTest, ListedFromStartUntilDestroyedAndRemovedAfterTimeDestroy) {
    // Two delays, so that a controller which ignored timeDestroy and used a constant would fail
    // one of the passes.
    for (float timeDestroy : {5.0f, 12.0f}) {
        SCOPED_TRACE(testing::Message() << "timeDestroy " << timeDestroy);
        EnemyController* enemy = MakeEnemy();
        // The object goes away during the test. A Ref can still be asked whether it is alive,
        // while the plain enemy pointer must not be used after that.
        Ref<GameObject> object = enemy->gameObject();
        enemy->timeDestroy = timeDestroy;
        EXPECT_EQ(Listed(object), 0);  // not before its start
        StepFrames(1);
        EXPECT_EQ(Listed(object), 1);

        const float died = Time::realtimeSinceStartup();
        enemy->OnDead(object);
        // Looks 0.1 s to either side of the deadline: with timeDestroy 5 the object still exists
        // at died + 4.9 and is gone at died + 5.1. Until then the dead character stays listed.
        StepUntil(died + timeDestroy - 0.1f);
        EXPECT_TRUE(object.alive());
        EXPECT_EQ(Listed(object), 1);
        StepUntil(died + timeDestroy + 0.1f);
        EXPECT_FALSE(object.alive());
        EXPECT_EQ(Listed(object), 0);
    }
}

TEST_F(EnemyControllerTest, GroundHitSpawnsTheEffectAndPlaysTheSoundAtTheCharacter) {
    NamedPool* pool = citytest::MakePool();
    ASSERT_TRUE(SoundManager3D::RegisterSound("Explosion", AudioClip::Create("boom", 1.0f)));
    EnemyController* enemy = MakeEnemy({3, 0, 4});
    StepFrames(1);
    enemy->OnHitGround();

    EXPECT_EQ(pool->SpawnedCount("FloorHit0"), 1);
    GameObject* effect = nullptr;
    GameObject* sound = nullptr;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        if (g.name() == "FloorHit0") effect = &g;
        // The sound's object is recognised by its AudioSource, so the test does not depend on its
        // name.
        if (g.GetComponent<AudioSource>()) sound = &g;
        return true;
    });
    ASSERT_TRUE(effect && sound);
    EXPECT_EQ(effect->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(effect->transform()->rotation(), Quaternion::identity);
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(sound->transform()->position(), Vector3(3, 0, 4));
    EXPECT_TRUE(sound->GetComponent<AudioSource>()->isPlaying());

    StepUntil(Time::realtimeSinceStartup() + 2.1f);  // the effect's own despawn
    EXPECT_EQ(pool->SpawnedCount("FloorHit0"), 0);
}

TEST_F(EnemyControllerTest, TrailIsShownAndHiddenCleared) {
    EnemyController* enemy = MakeEnemy();
    TrailRenderer* trail = enemy->trailRenderer;
    // Hidden first, so that ActiveTrail has something to change.
    trail->gameObject()->SetActive(false);
    enemy->ActiveTrail();
    EXPECT_TRUE(trail->gameObject()->activeSelf());
    EXPECT_EQ(trail->positionCount(), 0);

    StepFrames(1);
    // Points must exist before DeactiveTrail is called, or the count of 0 at the end would prove
    // nothing about clearing.
    enemy->transform()->position({0, 0, 5});  // the moving weapon draws the trail
    StepFrames(2);
    ASSERT_GT(trail->positionCount(), 0);
    enemy->DeactiveTrail();
    EXPECT_FALSE(trail->gameObject()->activeSelf());
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
