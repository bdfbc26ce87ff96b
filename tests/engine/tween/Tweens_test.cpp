/*
 * Checks how tweens respond to the engine's time scale, to destroyed objects, to routines that
 * wait for them, to kills in bulk and to a repeated set-up. StepFrames runs whole engine frames
 * and the tweens advance with them. The first frame after a tween is made only starts it, so a
 * tween of 0.2 s needs three frames of 0.1 s. Frame counts in these tests include that extra frame
 * wherever a tween is new.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/EngineFixture.h"

namespace {

// The library inside a running engine: frames, time scale, object lifetimes, routines.
class TweensTest : public EngineTest {};

TEST_F(TweensTest, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesFinish) {
    float scaled = 0.0f, unscaled = 0.0f;
    auto a = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    auto b = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; });
    b->SetUpdate(true);
    Time::timeScale(0.0f);
    StepFrames(40, 0.025f);  // 1 s of real time
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(b->IsActive());
    Time::timeScale(1.0f);
    // Twenty frames give the 0.5 s that a needs. It already started during the frozen frames, so
    // no starting frame is added.
    StepFrames(20, 0.025f);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweensTest, SafeModeKillsTweensOfDestroyedTargetsSilently) {
    GameObject* go = GameObject::Create("Box");
    std::vector<std::string> log;
    auto move = Tweens::Move(go->transform(), Vector3(10, 0, 0), 1.0f);
    move->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    // A free value tween tied to the object's lifetime.
    auto linked = Tweens::Value(0.0f, 1.0f, 1.0f, nullptr);
    linked->SetLink(go);
    StepFrames(3, 0.1f);
    // Shows that the move was under way, so the destruction below interrupts a running tween.
    EXPECT_GT(go->transform()->position().x, 0.0f);
    Object::Destroy(go);
    StepFrames(2, 0.1f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(linked->IsActive());
    // Losing the target ends the tween through its kill callback alone; it does not count as a
    // completion.
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(TweensTest, WithoutSafeModeADestroyedTargetIsReported) {
    // The second argument is safe mode. With it off, the tween of a destroyed target still ends,
    // but an error is logged.
    Tweens::Init(false, false);
    GameObject* go = GameObject::Create("Box");
    auto move = Tweens::Move(go->transform(), Vector3(10, 0, 0), 1.0f);
    StepFrames(2, 0.1f);
    Object::Destroy(go);
    StepFrames(2, 0.1f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(LoggedError("target was destroyed"));
}

// Waits for tweens inside a routine and records when each wait ended.
class Waiter : public ScriptComponent {
public:
    std::vector<std::string> log;
    // Both must be set before the routine runs, as it calls through them without a check.
    TweenPtr fade, spin;
    Routine Run() {
        co_await fade->WaitForCompletion();
        log.push_back("fade done at " + std::to_string(Time::frameCount()));
        // Reached only after fade has completed, so a wait for spin begins in the same step that
        // logs fade's end.
        co_await spin->WaitForKill();
        log.push_back("spin killed at " + std::to_string(Time::frameCount()));
    }
};

TEST_F(TweensTest, RoutinesAwaitCompletionAndKills) {
    auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
    w->fade = Tweens::Value(0.0f, 1.0f, 0.3f, nullptr);
    w->fade->SetUpdate(true);
    w->spin = Tweens::Value(0.0f, 1.0f, 10.0f, nullptr);
    w->StartRoutine(w->Run());
    Time::timeScale(0.0f);  // the unscaled fade still ends
    StepFrames(4, 0.1f);    // frame 1 starts the tweens; the fade ends in frame 4
    EXPECT_TRUE(w->log.empty());
    StepFrames(1, 0.1f);  // the routine sees it at its next step
    EXPECT_EQ(w->log, std::vector<std::string>{"fade done at 5"});
    // With the time scale at 0 the scaled spin makes no progress, so only this kill can end the
    // wait. It falls between frames, and the routine resumes in frame 6.
    w->spin->Kill();
    StepFrames(1, 0.1f);
    EXPECT_EQ(w->log.back(), "spin killed at 6");
}

TEST_F(TweensTest, KillsByTargetIdAndAll) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto a1 = Tweens::Move(a->transform(), Vector3(1, 0, 0), 1.0f);
    auto a2 = Tweens::Scale(a->transform(), 2.0f, 1.0f);
    auto b1 = Tweens::Move(b->transform(), Vector3(1, 0, 0), 1.0f);
    auto tagged = Tweens::DelayedCall(5.0f, nullptr);
    tagged->SetId("later");
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // The move and the scale both have A's transform as their target, hence 2. B's move and the
    // tagged call are left alone.
    EXPECT_EQ(Tweens::KillByTarget(a->transform()), 2);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_EQ(a->transform()->localScale(), Vector3::one);  // killed without completing
    EXPECT_EQ(Tweens::KillById("later"), 1);
    // The first call already killed the only tween with this id, and dead tweens are not counted
    // again.
    EXPECT_EQ(Tweens::KillById("later"), 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    // Only b1 is left, and no frame has run since it was made. Completing it must therefore work
    // on a tween that has not started, and still bring B to its end position.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 0, 0));  // completed first
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweensTest, SetUpTwiceKeepsRunningTweens) {
    Tweens::Init(false, true, LogBehaviour::Verbose).SetCapacity(250, 1000);
    float v = 0.0f;
    auto t = Tweens::Value(0.0f, 1.0f, 0.2f, [&](float x) { v = x; });
    StepFrames(1, 0.1f);
    // Falls between the starting frame and the two that finish the tween, so a set-up that dropped
    // running tweens would leave v at 0.
    Tweens::Init(false, true, LogBehaviour::Verbose).SetCapacity(250, 1000);
    EXPECT_TRUE(Tweens::IsSafeMode());
    StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweensTest, DelayedCallsOnScaledAndRealTime) {
    int scaled = 0, real = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    // The last argument puts the call on unscaled time.
    Tweens::DelayedCall(
        0.5f, [&] { ++real; }, true);
    Time::timeScale(0.5f);
    StepFrames(6, 0.1f);  // 0.5 s of real time after the starting frame, 0.25 s scaled
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    // Five more frames add another 0.25 s of scaled time and bring the scaled call to its 0.5 s.
    // The real-time call has already fired and must not fire twice.
    StepFrames(5, 0.1f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

}  // namespace
