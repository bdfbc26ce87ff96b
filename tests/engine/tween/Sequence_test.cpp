/*
 * Checks how a sequence orders, times, loops and kills the tweens and callbacks placed on it. Time
 * is driven by hand through Step. Move's tweens write to the shared x, while starts, completions
 * and marks go to the shared log, so a test can compare both values and the order of events. A
 * first Step(0.0f) starts new tweens with no time elapsed, so later steps count from the
 * timeline's zero.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The tweens' closures hold the fixture's this, so a tween left in the shared world would go
    // on writing to an x and a log that no longer exist.
    void TearDown() override { engine::detail::TweenWorld::Instance().Clear(); }
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) Tweens::ManualUpdate(dt, dt);
    }
    // A linear tween of `x` to `end` that records its start and completion.
    TweenPtr Move(const std::string& name, float end, float duration) {
        // The getter is read when the tween starts, not here: b in Build is made while x is 0 but
        // runs from the 10 that a leaves behind.
        auto t = Tweens::To<float>([this] { return x; }, [this](const float& v) { x = v; }, end,
                                   duration);
        t->SetEase(Ease::Linear);
        t->OnStart([this, name] { log.push_back(name + " start"); });
        t->OnComplete([this, name] { log.push_back(name + " complete"); });
        return t;
    }
    Tween::Callback Mark(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    SequencePtr Build() {
        auto s = Tweens::MakeSequence();
        s->AppendCallback(Mark("begin"));
        s->Append(Move("a", 10.0f, 1.0f));
        s->AppendCallback(Mark("after a"));
        s->Append(Move("b", 20.0f, 1.0f));
        // Inserted at an absolute 0.5 s with a further 0.25 s of its own, this call fires at 0.75
        // s, while a is still running. It ends before b does, so the length stays 1 + 1 + 0.5 =
        // 2.5 s.
        s->Insert(0.5f, Tweens::DelayedCall(0.25f, Mark("c")));
        s->AppendInterval(0.5f);
        s->AppendCallback(Mark("end"));
        s->OnComplete(Mark("sequence complete"));
        return s;
    }
    float x = 0.0f;
    std::vector<std::string> log;
};

// Both the stepped and the one-frame test compare with this list, so the order must not depend on
// the frame length. Events that share the 1 s mark keep the order they were appended in: a's
// completion, the mark, then b's start.
const std::vector<std::string> kOrder = {"begin",      "a start", "c",
                                         "a complete", "after a", "b start",
                                         "b complete", "end",     "sequence complete"};

TEST_F(SequenceTest, CallbacksRunInTimelineOrder) {
    auto s = Build();
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Step(0.0f);
    Step(0.25f, 6);  // 1.5 s: half way through b, which started from a's end
    EXPECT_FLOAT_EQ(x, 15.0f);
    Step(0.25f, 4);
    EXPECT_EQ(log, kOrder);
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, OneLongFrameKeepsTheSameOrder) {
    auto s = Build();
    Step(0.0f);
    // The step passes the 2.5 s end, so all the events fall in one update and each must still run
    // once.
    Step(10.0f);
    EXPECT_EQ(log, kOrder);
    EXPECT_FLOAT_EQ(x, 20.0f);
}

TEST_F(SequenceTest, PlacementJoinPrependAndChildDelays) {
    auto s = Tweens::MakeSequence();
    auto a = Move("a", 1.0f, 1.0f);
    auto b = Move("b", 1.0f, 0.5f);
    b->SetDelay(0.25f);  // a delay shifts the child's place
    // a takes 0 to 1 s and b, joined at a's start, 0.25 to 0.75 s. The appended interval moves the
    // end to 2 s, then the prepended one shifts everything by 0.5 s: a starts at 0.5 s, b at 0.75
    // s, and the length is 2.5 s.
    s->Append(a).Join(b).AppendInterval(1.0f).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    auto c = Move("c", 1.0f, 1.0f);
    c->SetLoops(-1);  // endless loops become one cycle
    // One cycle of c runs from 2 to 3 s, past the old end, so the insert lengthens the sequence.
    s->Insert(2.0f, c);
    EXPECT_FLOAT_EQ(s->Duration(), 3.0f);
    Step(0.0f);
    Step(0.25f);
    EXPECT_TRUE(log.empty());
    Step(0.25f);  // a starts on its mark, at 0.5 s
    EXPECT_EQ(log, std::vector<std::string>{"a start"});
    Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start"}));
}

TEST_F(SequenceTest, LoopsRewindTheChildren) {
    auto s = Tweens::MakeSequence();
    x = 0.0f;
    s->Append(Move("a", 10.0f, 1.0f)).AppendCallback(Mark("cb"));
    s->SetLoops(2, LoopType::Restart);
    Step(0.0f);
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);  // second cycle, from the start again
    Step(0.5f);
    // The start is reported once for both cycles, while the completion and the mark repeat in
    // each.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a complete", "cb", "a complete", "cb"}));

    x = 0.0f;
    auto yoyo = Tweens::MakeSequence();
    yoyo->Append(Move("y", 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Step(0.0f);
    Step(1.25f);
    // A quarter of the way back from 10 gives 10 - 2.5 = 7.5.
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(yoyo->IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndKills) {
    auto inner = Tweens::MakeSequence();
    auto a = Move("a", 10.0f, 1.0f);
    a->OnKill(Mark("a kill"));
    inner->Append(a).AppendCallback(Mark("inner end"));
    auto outer = Tweens::MakeSequence();
    outer->AppendInterval(0.5f).Append(inner).Append(Move("b", 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer->Duration(), 2.5f);
    // Nested tweens follow their sequence: no control of their own, not counted as live.
    a->Kill();
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    Step(0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    // Completing takes x from 5 to 10 through a, then from 10 to 0 through b, which has not
    // started yet. That is why b's start and completion still appear in the log ahead of the kill.
    outer->Kill(true);  // completes every child, then kills them with it
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a complete", "inner end", "b start",
                                             "b complete", "a kill"}));
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(SequenceTest, RefusesStartedTweensCyclesSpeedAndLateChanges) {
    auto running = Move("r", 1.0f, 1.0f);
    Step(0.0f);
    // Made after the step above, so this sequence has not started and still accepts changes until
    // the next one.
    auto s = Tweens::MakeSequence();
    s->Append(running);  // already started on its own
    EXPECT_FALSE(running->IsInSequence());
    auto child = Tweens::MakeSequence();
    s->Append(child);
    child->Append(s);  // would contain its own parent
    EXPECT_FALSE(s->IsInSequence());
    EXPECT_FLOAT_EQ(s->Duration(), 0.0f);
    s->AppendInterval(1.0f);
    s->SetSpeedBased();  // a sequence has no distance: its length stays that of its contents
    Step(0.0f);
    s->Append(Move("late", 1.0f, 1.0f));  // the sequence has started
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    Step(0.5f);
    EXPECT_TRUE(s->IsActive());
}

TEST_F(SequenceTest, ChildWithADestroyedTargetIsSkipped) {
    bool alive = true;
    float y = 0.0f;
    auto dead = Tweens::To<float>([&] { return y; }, [&](const float& v) { y = v; }, 5.0f, 1.0f);
    // The predicate reports whether the target still lives, so clearing the flag destroys the
    // target as far as the tween can tell.
    dead->SetTarget(&y, [&] { return alive; });
    auto s = Tweens::MakeSequence();
    s->Append(Move("a", 10.0f, 1.0f)).Join(dead).AppendCallback(Mark("end"));
    Step(0.0f);
    Step(0.5f);
    float seen = y;
    alive = false;
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, seen);  // untouched once its target is gone
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(log.back(), "end");
}

}  // namespace
