// Lifetime components: a pooled effect plays and goes back to the pool "Citizen" on scaled
// time, a reused effect gets its full time, delayed destruction, rotation and root motion.
#include "core/lifetime/LifetimeComponents.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "packages/pool/NamedPool.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs the lifetime components on stepped frames and checks when their objects return to the pool,
// are destroyed or move. SetUp registers an effect template and builds the pool "Citizen" that
// spawns it; AutoDespawn hands the effect back to the pool of that name once its time is up. The
// effect tests therefore spawn, call Init and let time pass. StepSeconds turns seconds into whole
// frames, so that checks can sit just before and just after a deadline.
class LifetimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterTemplate("Fx/FloorHit0", [] {
            GameObject* g = GameObject::Create("FloorHit0");
            auto* particles = g->AddComponent<ParticleSystem>();
            // With playing on awake switched off, an effect found playing after Init must have
            // been started by Init.
            particles->main().playOnAwake = false;
            particles->main().loop = false;
            particles->main().duration = 1.0f;
            g->AddComponent<AutoDespawn>();
            return g;
        });
        GameObject* object = GameObject::Create("Pools");
        // The object stays inactive while the pool is added, so the pool first becomes active with
        // its name and items in place.
        object->SetActive(false);
        pool = object->AddComponent<NamedPool>();
        pool->poolName = "Citizen";
        pool->items.push_back({"FloorHit0", Resources::LoadTemplate("Fx/FloorHit0"), 0});
        object->SetActive(true);
    }
    AutoDespawn* SpawnEffect() {
        Transform* t = pool->Spawn("FloorHit0", Vector3::zero, Quaternion::identity);
        return t ? t->GetComponent<AutoDespawn>() : nullptr;
    }
    void StepSeconds(float seconds, float dt = 0.05f) {
        // Adding 0.5 rounds to the nearest frame. 1.9 / 0.05 may come out just under 38 in
        // floating point, and the plain cast would then drop a frame.
        StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
    NamedPool* pool = nullptr;
};

TEST_F(LifetimeTest, AutoDespawnPlaysAndReturnsToThePoolAfterItsScaledTime) {
    AutoDespawn* effect = SpawnEffect();
    ASSERT_NE(effect, nullptr);
    effect->Init();
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->isPlaying());
    // The return is due 2 s after Init, so the effect must still be out at 1.9 s and back at 2.1
    // s.
    StepSeconds(1.9f);
    EXPECT_TRUE(pool->IsSpawned(effect->transform()));
    StepSeconds(0.2f);
    EXPECT_FALSE(pool->IsSpawned(effect->transform()));
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(pool->WaitingCount("FloorHit0"), 1);

    // At time scale 0 it stays out.
    AutoDespawn* again = SpawnEffect();
    // The only waiting instance is handed out again, so this part also runs on an effect that has
    // been used before.
    EXPECT_EQ(again, effect);
    again->Init();
    Time::timeScale(0.0f);
    StepSeconds(5.0f);
    EXPECT_TRUE(pool->IsSpawned(again->transform()));
    Time::timeScale(1.0f);
    // None of the 5 s at time scale 0 counted, so the effect still needs its full 2 s.
    StepSeconds(2.1f);
    EXPECT_FALSE(pool->IsSpawned(again->transform()));
}

TEST_F(LifetimeTest, AReusedEffectGetsItsFullTimeBecauseInitCancelsThePendingReturn) {
    AutoDespawn* effect = SpawnEffect();
    effect->Init();
    StepSeconds(1.0f);
    // Taken back early by someone else while its return is still pending, then reused.
    pool->Despawn(effect->transform());
    // Counting from the first Init, that return was due at 2.0 s. The effect is reused at 1.5 s,
    // checked at 2.5 s after the old deadline has passed, and must be back by 3.6 s, since its new
    // deadline is 3.5 s.
    StepSeconds(0.5f);
    AutoDespawn* reused = SpawnEffect();
    ASSERT_EQ(reused, effect);
    reused->Init();
    StepSeconds(1.0f);  // the stale return would have fired here
    EXPECT_TRUE(pool->IsSpawned(reused->transform()));
    StepSeconds(1.1f);
    EXPECT_FALSE(pool->IsSpawned(reused->transform()));
    // Init twice in a row: one return, 2 s after the second.
    reused = SpawnEffect();
    reused->Init();
    StepSeconds(1.0f);
    reused->Init();
    // Now 2.5 s after the first Init but only 1.5 s after the second. The first deadline has been
    // dropped, so the effect is still out.
    StepSeconds(1.5f);
    EXPECT_TRUE(pool->IsSpawned(reused->transform()));
    StepSeconds(0.6f);
    EXPECT_FALSE(pool->IsSpawned(reused->transform()));
    // A leftover return would try to hand back an effect that is already in the pool, and that
    // would show up as this warning.
    EXPECT_FALSE(Debug::CapturedContains(LogType::Warning, "was not spawned"));
}

TEST_F(LifetimeTest, AutoDespawnWithoutThePoolLogsAnError) {
    GameObject* loose = GameObject::Create("Loose");
    auto* effect = loose->AddComponent<AutoDespawn>();
    // Shortened so that the 0.3 s stepped below is well past the deadline.
    effect->timeDestroy = 0.1f;
    Object::Destroy(pool->gameObject());
    effect->Init();
    StepSeconds(0.3f);
    EXPECT_TRUE(LoggedError("no pool \"Citizen\" to return Loose to"));
    // With no pool to take it, the object is left as it was, still active.
    EXPECT_TRUE(loose->activeSelf());
}

TEST_F(LifetimeTest, DelayedDestructionAndSelfDestructAtZero) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<AutoDestroy>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<SelfDestruct>();
    GameObject* keep = GameObject::Create("Keep");
    // A time of 0 turns self-destruction off instead of making it immediate.
    keep->AddComponent<SelfDestruct>()->selfdestruct_in = 0.0f;
    Ref<GameObject> ra(a), rb(b), rk(keep);
    // The steps enclose both default times: B goes between 3.9 s and 4.1 s, A between 9.9 s and
    // 10.2 s. "Keep" is still there after about 30 s.
    StepSeconds(3.9f);
    EXPECT_TRUE(ra.alive());
    EXPECT_TRUE(rb.alive());
    StepSeconds(0.2f);
    EXPECT_FALSE(rb.alive());
    StepSeconds(5.8f);
    EXPECT_TRUE(ra.alive());
    StepSeconds(0.3f);
    EXPECT_FALSE(ra.alive());
    StepSeconds(20.0f);
    EXPECT_TRUE(rk.alive());
}

TEST_F(LifetimeTest, SimpleRotateTurnsAHundredDegreesPerSecondAboutZ) {
    GameObject* g = GameObject::Create("Spinner");
    g->AddComponent<SimpleRotate>();
    StepUntil(0.5f, 0.02f);
    // Half a second at 100 degrees per second makes 50. One frame of 0.02 s turns 2 degrees, so
    // the tolerance allows for one frame more or less.
    EXPECT_NEAR(g->transform()->eulerAngles().z, 50.0f, 2.1f);
}

TEST_F(LifetimeTest, UseRootMotionAppliesTheAnimatorsRootMotionInItsState) {
    auto controller = std::make_shared<AnimatorController>("roll");
    AnimatorState* roll = controller->AddLayer("Base Layer")->stateMachine()->AddState("Roll");
    roll->length = 1.0f;
    roll->loop = true;
    roll->rootVelocity = Vector3(0, 0, 4);
    roll->AddStateMachineBehaviour<vUseRootMotion>();
    auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
    animator->runtimeAnimatorController(controller);
    animator->applyRootMotion(false);  // the behaviour applies it all the same
    // Advances the animator directly, without stepping a frame. At 4 units per second along z,
    // 0.25 s moves the object 4 * 0.25 = 1 unit, the position expected below.
    animator->Update(0.25f);
    EXPECT_LT((animator->transform()->position() - Vector3(0, 0, 1)).magnitude(), 1e-4f);
}

}  // namespace
