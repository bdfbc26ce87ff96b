#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // A system whose object is inactive while it is set up, so nothing plays on awake.
    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().duration = 1.0f;
        ps->main().loop = false;
        ps->main().startLifetime = 0.5f;
        ps->main().playOnAwake = false;
        ps->emission().rateOverTime = 10.0f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, OneShotSystemStopsOnceItsLastParticleDies) {
    ParticleSystem* ps = Make("Smoke");
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    StepFrames(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);  // 10 per second for 0.5 s, each living 0.5 s
    EXPECT_TRUE(ps->isEmitting());
    StepFrames(5, 0.1f);  // the duration is over
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles are still alive
    StepFrames(5, 0.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingChildrenEmitClearAndStop) {
    ParticleSystem* root = Make("Fire");
    ParticleSystem* child = Make("Sparks", root->transform());
    root->loop(true);
    child->loop(true);
    root->Play();  // children too
    EXPECT_TRUE(child->isPlaying());
    StepFrames(30, 0.1f);  // well past the duration
    EXPECT_TRUE(root->isPlaying());
    EXPECT_LT(root->time(), 1.0f);
    root->Emit(100);
    EXPECT_GE(root->particleCount(), 100);
    root->Clear(false);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_GT(child->particleCount(), 0);
    root->Stop();  // stops emitting; particles fade out
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(child->IsAlive());
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndStopsWhenItsObjectIsHidden) {
    GameObject* go = GameObject::Create("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();  // play on awake is the default
    EXPECT_TRUE(ps->isPlaying());
    StepFrames(3, 0.1f);
    EXPECT_GT(ps->particleCount(), 0);
    go->SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    Time::timeScale(0.0f);
    go->SetActive(true);
    StepFrames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);  // no scaled time, no particles
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

}  // namespace
