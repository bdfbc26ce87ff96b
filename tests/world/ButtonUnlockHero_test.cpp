/*
 * Checks the button that offers the hero not being played, its stored progress and the animation
 * of its fill. The button prepares itself half a second after it starts, so the tests either wait
 * for that through Started or call Init themselves. AddExp then raises the stored progress, plays
 * a burst, and lets the fill follow once the burst is over.
 */
#include "world/ButtonUnlockHero.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class UnlockButtonTest : public WorldTest {
protected:
    // The fill is the first child of the hero's image object; index 0 is "spider" and 1 is "iron".
    Image* Fill(int hero) const {
        return unlock->imageHeros[hero]
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<Image>();
    }
    // The button, once its delayed first Init has run.
    void Started() {
        UnlockButton();
        // A failed assert here leaves only this helper, and the test body would go on.
        ASSERT_TRUE(StepUntilTrue([&] { return static_cast<bool>(unlock->currentHeroProcess); }));
    }
};

TEST_F(UnlockButtonTest, HalfASecondAfterItStartsItOffersTheOtherHeroWithItsProgress) {
    // Progress is out of 100, so 40 shows as a fill of 0.4.
    Preferences::SetInt("process_iron", 40);
    UnlockButton();
    StepFrames(1);
    EXPECT_FALSE(unlock->currentHeroProcess);
    EXPECT_TRUE(unlock->imageHeros[0]->activeSelf());
    Run(0.5f);
    EXPECT_EQ(unlock->currentHeroName, "iron");
    EXPECT_EQ(unlock->index, 1);
    EXPECT_FALSE(unlock->imageHeros[0]->activeSelf());
    EXPECT_TRUE(unlock->imageHeros[1]->activeSelf());
    EXPECT_EQ(unlock->currentHeroProcess.get(), Fill(1));
    EXPECT_FLOAT_EQ(Fill(1)->fillAmount(), 0.4f);
    EXPECT_EQ(unlock->currentValue, 40);

    // Playing "iron" the button turns to "spider", who always counts full.
    hub->heroName = "iron";
    unlock->Init();
    EXPECT_EQ(unlock->currentHeroName, "spider");
    EXPECT_TRUE(unlock->imageHeros[0]->activeSelf());
    EXPECT_FALSE(unlock->imageHeros[1]->activeSelf());
    EXPECT_FLOAT_EQ(Fill(0)->fillAmount(), 1.0f);
    unlock->AddExp();
    EXPECT_FALSE(unlock->effect->isPlaying());
    EXPECT_FALSE(Preferences::HasKey("process_spider"));
}

TEST_F(UnlockButtonTest, EachClaimAddsFifteenUpToTheCapWithABurstBelowIt) {
    Started();
    struct Case {
        int stored, next;
        bool burst;
    };
    for (const Case& c :
         {Case{0, 15, true}, Case{70, 85, true}, Case{84, 99, true}, Case{85, 100, true},
          Case{90, 100, true}, Case{100, 100, false}, Case{120, 120, false}}) {
        // Ends the burst of the previous case, so isPlaying tells about this claim alone.
        unlock->effect->Stop();
        Preferences::SetInt("process_iron", c.stored);
        unlock->AddExp();
        // From 90 the sum 105 is cut to 100, while a stored 120 is left as it is.
        EXPECT_EQ(Preferences::GetInt("process_iron"), c.next) << c.stored;
        EXPECT_EQ(unlock->effect->isPlaying(), c.burst) << c.stored;
    }
}

TEST_F(UnlockButtonTest, TheFillAnimatesAfterTheBurstFromWhereTheLastAnimationEnded) {
    Started();
    Image* fill = Fill(1);

    unlock->AddExp();  // 0 -> 15
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    ASSERT_TRUE(StepUntilTrue([&] { return !unlock->effect->isPlaying(); }));
    Run(1.0f);  // halfway through the 2 s fill
    EXPECT_GT(fill->fillAmount(), 0.01f);
    EXPECT_LT(fill->fillAmount(), 0.14f);
    Run(1.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.15f);

    unlock->AddExp();  // 15 -> 30, the second animation starts at 15
    ASSERT_TRUE(StepUntilTrue([&] { return !unlock->effect->isPlaying(); }));
    StepFrames(1);
    // At an even pace 0.15 over 2 s is 0.00125 a frame, well inside the tolerance.
    EXPECT_NEAR(fill->fillAmount(), 0.15f, 0.005f);
    Run(2.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.30f);

    // The animation runs on scaled time.
    unlock->AddExp();
    ASSERT_TRUE(StepUntilTrue([&] { return !unlock->effect->isPlaying(); }));
    // The third claim aims at 0.45, but with the scale at zero the fill must stay at 0.30.
    Time::timeScale(0.0f);
    Run(5.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.30f);
}

}  // namespace
}  // namespace worldtest
