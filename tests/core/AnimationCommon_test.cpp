// Popup animations: scale-in with overshoot on unscaled time, fade-in from alpha 0 and scale
// 1.05, and the fade-out sequence whose fade and shrink end together after `time`.
#include <algorithm>

#include "core/helpers/AnimationCommon.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives each test its own popup with a CanvasGroup. Scale is read from x alone, so the other axes
// go unchecked.
class AnimationCommonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        group = GameObject::Create("Popup")->AddComponent<CanvasGroup>();
    }
    // The extra first frame starts new tweens, and adding 0.5 rounds the division so that float
    // error cannot lose a frame. Run(0.1f) gives 1 + 10 = 11 frames.
    void Run(float seconds) { StepFrames(1 + static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }
    float Scale() const { return group->transform()->localScale().x; }
    CanvasGroup* group = nullptr;
};

TEST_F(AnimationCommonTest, ScaleInStartsAtHalfOvershootsAndEndsAtOneWhilePaused) {
    // With scaled time stopped, only a tween on unscaled time can move.
    Time::timeScale(0.0f);
    AnimationCommon::ScaleInPopup(group->transform());
    // No frame has run yet, so the call itself must set the starting scale.
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    float peak = 0.0f;
    // Sampled every frame, because the overshoot is gone by the end of these 0.35 s.
    for (int i = 0; i < 35; ++i) {
        StepFrames(1, 0.01f);
        peak = std::max(peak, Scale());
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimationCommonTest, FadeInRaisesAlphaAndSettlesTheScaleTogetherOnUnscaledTime) {
    Time::timeScale(0.0f);
    AnimationCommon::FadeInPopup(group, 0.2f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.05f);
    Run(0.1f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_LT(Scale(), 1.05f);
    // Adds 12 frames to the earlier 11. Even without the starting frame that makes 0.22 s, past
    // the 0.2 s fade.
    Run(0.11f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimationCommonTest, FadeOutIsOneSequenceOfTimeOnScaledTime) {
    SequencePtr fade = AnimationCommon::FadeOutPopup(group, 0.4f);
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->Duration(), 0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    bool done = false;
    fade->OnComplete([&] { done = true; });

    // The pause comes first: were the fade on unscaled time, 0.2 s would already have lowered
    // alpha.
    Time::timeScale(0.0f);
    Run(0.2f);
    EXPECT_EQ(group->alpha(), 1.0f);
    Time::timeScale(1.0f);
    // These 21 frames cover at most 0.21 s of the 0.4 s, so the fade must still be under way. The
    // 22 frames of the last run carry it past the end.
    Run(0.2f);
    EXPECT_FALSE(done);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_GT(Scale(), 0.9f);
    Run(0.21f);
    EXPECT_TRUE(done);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // The fade leaves the object active, so a caller that wants it inactive has to switch it off.
    EXPECT_TRUE(group->gameObject()->activeSelf());
}

TEST_F(AnimationCommonTest, MissingElementsAreReportedNotFollowed) {
    AnimationCommon::ScaleInPopup(nullptr);
    AnimationCommon::FadeInPopup(nullptr);
    SequencePtr empty = AnimationCommon::FadeOutPopup(nullptr);
    // A missing group still yields a sequence, with nothing in it, so the caller gets a pointer it
    // can use.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Duration(), 0.0f);
    EXPECT_TRUE(LoggedError("no canvas group given"));
    EXPECT_TRUE(LoggedError("no transform given"));
    StepFrames(2);
}

}  // namespace
