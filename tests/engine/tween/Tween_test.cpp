#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/LogCapture.h"

namespace {

// Runs the library on a hand-driven clock; every test starts with no tweens.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { engine::detail::TweenWorld::Instance().Clear(); }
    // One frame: scaled and unscaled time advance by dt (time scale 1).
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) Tweens::ManualUpdate(dt, dt);
    }
    std::shared_ptr<Tweener<float>> FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; },
                                 end, duration);
    }
    float value = 0.0f;
    std::vector<std::string> log;
};

TEST_F(TweenTest, ValuesAtKnownFractionsForSeveralEases) {
    struct Case {
        Ease ease;  // Unset: no SetEase call, the library default
        float at[4];
    };
    const Case cases[] = {
        {Ease::Linear, {25.0f, 50.0f, 75.0f, 100.0f}},
        {Ease::InQuad, {6.25f, 25.0f, 56.25f, 100.0f}},
        {Ease::Unset, {43.75f, 75.0f, 93.75f, 100.0f}},
        {Ease::OutBack, {81.741f, 108.770f, 106.414f, 100.0f}},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        auto t = FloatTo(100.0f, 1.0f);
        if (c.ease != Ease::Unset) t->SetEase(c.ease);
        Step(0.0f);  // the creation frame: starts with zero elapsed time
        EXPECT_FLOAT_EQ(value, 0.0f);
        for (int i = 0; i < 4; ++i) {
            Step(0.25f);
            EXPECT_NEAR(value, c.at[i], 1e-3f) << static_cast<int>(c.ease) << " step " << i;
        }
        EXPECT_FALSE(t->IsActive());
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesFinish) {
    float scaled = 0.0f, unscaled = 0.0f;
    auto a = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    auto b = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; });
    b->SetUpdate(true);
    for (int i = 0; i < 10; ++i) Tweens::ManualUpdate(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(b->IsActive());
}

TEST_F(TweenTest, DelayOnStartAndCallbackOrder) {
    auto t = FloatTo(10.0f, 0.5f);
    t->SetDelay(0.5f).SetEase(Ease::Linear);
    t->OnStart([&] { log.push_back("start"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    int updates = 0;
    t->OnUpdate([&] { ++updates; });
    value = 3.0f;
    Step(0.0f);
    Step(0.25f);  // still waiting
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(updates, 0);
    Step(0.5f);  // 0.25 s past the delay: start value captured then (3), half way
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 6.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 2);
    Step(0.25f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float at[6];  // after each 0.5 s of a 1 s linear tween 0 -> 10 with 3 cycles
    };
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int steps = 0;
        auto t = FloatTo(10.0f, 1.0f);
        t->SetLoops(3, c.type).SetEase(Ease::Linear).OnStepComplete([&] { ++steps; });
        Step(0.0f);
        for (int i = 0; i < 6; ++i) {
            Step(0.5f);
            EXPECT_NEAR(value, c.at[i], 1e-4f) << static_cast<int>(c.type) << " step " << i;
        }
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(t->IsActive());
    }
    // A jump over several cycles reports each cycle's end once.
    int steps = 0;
    auto t = FloatTo(10.0f, 0.1f);
    t->SetLoops(5).OnStepComplete([&] { ++steps; });
    Step(0.0f);
    Step(1.0f);
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, FromRelativeAndSnapping) {
    value = 2.0f;
    auto from = FloatTo(8.0f, 1.0f);
    from->From();
    EXPECT_FLOAT_EQ(value, 8.0f);  // jumps to the start at once
    from->SetEase(Ease::Linear);
    Step(0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);

    value = 1.0f;
    auto rel = FloatTo(4.0f, 1.0f);
    rel->SetRelative().SetEase(Ease::Linear);
    Step(0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 0.0f;
    auto snap = FloatTo(10.0f, 1.0f);
    snap->From(4.0f).SetSnapping(true);
    snap->SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(0.0f);
    Step(0.3f);
    EXPECT_FLOAT_EQ(value, 6.0f);  // 5.8 rounded
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto a = FloatTo(10.0f, 1.0f);
    a->SetEase(Ease::Linear).OnComplete([&] { log.push_back("a complete"); });
    a->OnKill([&] { log.push_back("a kill"); });
    float b = 0.0f;
    auto tb = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { b = v; });
    tb->OnComplete([&] { log.push_back("b complete"); }).OnKill([&] { log.push_back("b kill"); });
    Step(0.0f);
    Step(0.5f);
    a->Kill();
    tb->Kill(true);
    EXPECT_FLOAT_EQ(value, 5.0f);  // stays where it was
    EXPECT_FLOAT_EQ(b, 10.0f);     // jumps to the end
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(a->IsComplete());
    EXPECT_TRUE(tb->IsComplete());
    // Killing again, or controlling a dead tween, does nothing.
    a->Kill(true);
    a->Restart();
    a->Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, PausePlayRestartComplete) {
    auto t = FloatTo(10.0f, 1.0f);
    t->SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.0f);
    Step(0.5f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t->Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    t->Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t->Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());  // auto-kill off: stays until killed
    t->Restart();
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);

    // Completing an endless loop ends its current cycle.
    value = 0.0f;
    int completes = 0;
    auto endless = FloatTo(10.0f, 1.0f);
    endless->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    EXPECT_EQ(endless->Duration(), std::numeric_limits<float>::infinity());
    Step(0.0f);
    Step(1.5f);
    endless->Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);  // the backward cycle's end
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, SpeedBasedDuration) {
    value = 1.0f;
    auto t = FloatTo(-3.0f, 2.0f);  // 4 units at 2 per second
    t->SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t->Duration(), 2.0f);
    Step(0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, -1.0f);
    Step(1.0f);
    EXPECT_FALSE(t->IsActive());

    // No speed: it ends at once instead of never.
    value = 0.0f;
    auto stalled = FloatTo(5.0f, 0.0f);
    stalled->SetSpeedBased();
    Step(0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(stalled->IsComplete());
}

TEST_F(TweenTest, CallbacksMayKillCreateAndThrow) {
    // A tween that kills itself on its first update moves no further.
    int updates = 0;
    auto self = FloatTo(10.0f, 1.0f);
    self->OnUpdate([&] {
        ++updates;
        self->Kill();
    });
    Step(0.0f);
    Step(0.5f, 3);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self->IsActive());
    self.reset();

    // A tween made in a completion starts in the same frame: 0.2 s then 0.1 s end 0.3 s after.
    value = 1.0f;
    float done = -1.0f, clock = 0.0f;
    auto first = FloatTo(1.35f, 0.2f);
    first->OnComplete([&] {
        auto second = FloatTo(1.0f, 0.1f);
        second->OnComplete([&] { done = clock; });
    });
    Step(0.0f);
    for (int i = 0; i < 6; ++i) {
        clock += 0.05f;
        Step(0.05f);
    }
    EXPECT_NEAR(done, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(value, 1.0f);

    // A throwing callback kills its tween and reaches no caller.
    StartLogCapture();
    auto bad = FloatTo(2.0f, 1.0f);
    bad->OnUpdate([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Step(0.1f));
    EXPECT_FALSE(bad->IsActive());
    EXPECT_EQ(
        Debug::CapturedText(LogType::Error),
        std::vector<std::string>{"Tween: a tween callback failed and the tween is killed: boom"});
    Debug::Reset();
}

TEST_F(TweenTest, IntegerTweensLandOnWholeNumbers) {
    int coins = 0;
    auto t = Tweens::To<int>([&] { return coins; }, [&](const int& v) { coins = v; }, 7, 1.0f);
    t->SetEase(Ease::Linear);
    Step(0.0f);
    Step(0.5f);
    EXPECT_EQ(coins, 4);  // 3.5 rounds away from zero
    Step(0.5f);
    EXPECT_EQ(coins, 7);
}

}  // namespace
