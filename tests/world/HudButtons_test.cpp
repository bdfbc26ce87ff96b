/*
 * Checks three HUD widgets: a gauge that fills by taps and holds to end a takedown, a rope button
 * whose ring disappears after its first click, and a wind overlay that fades. The gauge starts
 * hidden in SetUp; Show activates it and steps a frame, and Hold feeds it time in fixed slices, so
 * its progress can be worked out exactly. A recorder on the hero counts how often the takedown
 * ends.
 */
#include "world/HudButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "hero/abilities/vStopCarController.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "world/GameManager.h"

namespace {

int stops = 0;

// Counts the end calls instead of ending a real takedown, so a second call would show as 2.
class StopRecorder final : public vStopCarController {
public:
    void OnStopCarEnd() override { ++stops; }
};

class GaugeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stops = 0;
        hero = herotest::MakeHero();
        hero.root->AddComponent<StopRecorder>();
        herotest::MakeHub(hero.pc);
        GameObject* root = RectTransform::Create("BtStopCar")->gameObject();
        // Hidden before the component is added, so the gauge's first showing happens in Show, with
        // both fills already assigned.
        root->SetActive(false);
        gauge = root->AddComponent<StopCarButton>();
        for (Ref<Image>* fill : {&gauge->process, &gauge->process1}) {
            *fill = RectTransform::Create("Fill", root->transform())
                        ->gameObject()
                        ->AddComponent<Image>();
        }
    }
    void Show() {
        gauge->gameObject()->SetActive(true);
        StepFrames(1);
    }
    // Holds for `seconds` in frames of a quarter second.
    void Hold(float seconds) {
        gauge->OnPointDown();
        // Adding 0.5 rounds to the nearest frame: 6.25 s become 25 frames and 1.5 s become 6.
        StepFrames(static_cast<int>(seconds * 4 + 0.5f), 0.25f);
        gauge->OnPointUp();
    }
    float Fill() const { return gauge->process->fillAmount(); }

    herotest::Hero hero;
    StopCarButton* gauge = nullptr;
};

// Taps and holds in any mix: six steps end the takedown once and hide the gauge.
TEST_F(GaugeTest, SixStepsOfTapsHoldsOrBothEndTheTakedownOnce) {
    struct Case {
        const char* name;
        float hold;
        int taps;
    };
    // Each case adds up to six steps: six taps, six whole seconds of holding, or three held
    // seconds plus three taps. The spare 0.25 s and 0.5 s make no step of their own.
    for (const Case& c : {Case{"taps", 0, 6}, Case{"hold", 6.25f, 0}, Case{"mix", 3.5f, 3}}) {
        SCOPED_TRACE(c.name);
        stops = 0;
        // Held time survives hiding, so a remainder from the previous case would otherwise count
        // towards this one.
        gauge->tmpCount = 0.0f;
        Show();
        if (c.hold > 0) Hold(c.hold);
        for (int i = 0; i < c.taps; ++i) {
            EXPECT_EQ(stops, 0);
            gauge->OnClick();
        }
        // Extra frames after the sixth step would expose a second end call.
        StepFrames(3);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(gauge->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Fill(), 1.0f);
        EXPECT_FLOAT_EQ(gauge->process1->fillAmount(), 1.0f);
        EXPECT_FALSE(gauge->isDown);
    }
}

TEST_F(GaugeTest, TheFillShowsStepsAndTheHeldShareAndShowingStartsAtZeroKeepingTheHeldTime) {
    Show();
    gauge->OnClick();
    EXPECT_FLOAT_EQ(Fill(), 1.0f / 6.0f);
    Hold(1.5f);
    // One tap and one full second make two steps. The remaining 0.5 s counts as half a step, so
    // the fill is 2.5 of 6.
    EXPECT_EQ(gauge->processIndex, 2);
    EXPECT_FLOAT_EQ(gauge->tmpCount, 0.5f);
    EXPECT_FLOAT_EQ(Fill(), 2.5f / 6.0f);

    // Hidden while held: the hold ends; shown again: no steps, empty fills, the half second kept.
    gauge->OnPointDown();
    gauge->gameObject()->SetActive(false);
    EXPECT_FALSE(gauge->isDown);
    Show();
    EXPECT_EQ(gauge->processIndex, 0);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // 0.75 s alone would make no step; with the kept 0.5 s it is 1.25 s, which makes one.
    Hold(0.75f);
    EXPECT_EQ(gauge->processIndex, 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(GaugeTest, TheRopeRingShowsUntilTheFirstClickIsStored) {
    auto make = [] {
        GameObject* button = RectTransform::Create("BtRope")->gameObject();
        auto* rope = button->AddComponent<RopeButton>();
        rope->ring = RectTransform::Create("Ring", button->transform())->gameObject();
        return rope;
    };
    RopeButton* rope = make();
    StepFrames(1);
    EXPECT_TRUE(rope->ring->activeSelf());
    rope->OnClick();
    EXPECT_FALSE(rope->ring->activeSelf());
    EXPECT_EQ(Preferences::GetInt(RopeButton::kFirstClickKey, 0), 1);
    // A new button has no memory of the click, so its hidden ring must come from the stored value.
    RopeButton* again = make();
    StepFrames(1);
    EXPECT_EQ(again->first, 1);
    EXPECT_FALSE(again->ring->activeSelf());
}

TEST_F(GaugeTest, TheWindFadesFromThreeToOneInASecondEachTimeItShows) {
    GameObject* overlay = RectTransform::Create("Wind")->gameObject();
    overlay->SetActive(false);
    auto* wind = overlay->AddComponent<SpeedWind>();
    wind->wind = overlay->AddComponent<Image>();
    // A material of its own lets the test read the fade and check at the end that the shared
    // default material was not written to.
    Material own("Wind");
    wind->wind->material(&own);
    for (int shown = 0; shown < 2; ++shown) {
        overlay->SetActive(true);
        // A frame of zero length lets the overlay start without advancing the fade, so the value
        // is exactly 3.
        StepFrames(1, 0.0f);
        EXPECT_FLOAT_EQ(own.GetFloat(SpeedWind::kProperty), 3.0f);
        StepFrames(2, 0.25f);
        const float half = own.GetFloat(SpeedWind::kProperty);
        // Half a second in, the value need only lie between the ends, which leaves the shape of
        // the fade open.
        EXPECT_LT(half, 3.0f);
        EXPECT_GT(half, 1.0f);
        // The total is now 1.25 s, past the one-second fade, so the value must stop at 1 and not
        // run below it.
        StepFrames(3, 0.25f);
        EXPECT_FLOAT_EQ(own.GetFloat(SpeedWind::kProperty), 1.0f);
        overlay->SetActive(false);
    }
    EXPECT_FALSE(Graphic::defaultGraphicMaterial()->HasFloat(SpeedWind::kProperty));
}

}  // namespace
