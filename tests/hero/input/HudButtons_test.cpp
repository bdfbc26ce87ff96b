// The cooldown buttons and the boost gauge.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/input/ButtonSpeedUp.h"
#include "hero/input/SkillButtons.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Key = GameInput::LISTKEY;

class HudButtonsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        herotest::MakeKeyTable();
    }
    static Image* Fill() {
        return RectTransform::Create("Fill")->gameObject()->AddComponent<Image>();
    }
    template <class B>
    B* SkillButton(Key key) {
        auto* b = GameObject::Create("Skill")->AddComponent<B>();
        b->key = key;
        b->countDown = Fill();
        return b;
    }
};

TEST_F(HudButtonsTest, SkillButtonCoolsDownOnScaledTimeAndRefusesPressesMeanwhile) {
    auto* b = SkillButton<ButtonSkill>(Key::SKILL1);
    b->OnSkillDown();
    EXPECT_TRUE(GameInput::GetKeyPress(Key::SKILL1));
    EXPECT_FALSE(b->isReady);
    b->OnSkillUp();
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SKILL1));

    b->OnSkillDown();  // during the cooldown: nothing
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SKILL1));
    EXPECT_FALSE(b->isDown);

    Time::timeScale(0.0f);  // paused: the cooldown waits
    StepFrames(60, 0.1f);
    EXPECT_FLOAT_EQ(b->timeCount, 120.0f);
    Time::timeScale(1.0f);
    StepFrames(600, 0.1f);  // 60 s
    EXPECT_NEAR(b->countDown->fillAmount(), 0.5f, 0.01f);
    EXPECT_FALSE(b->isReady);
    StepFrames(601, 0.1f);
    EXPECT_TRUE(b->isReady);
    EXPECT_FLOAT_EQ(b->countDown->fillAmount(), 0.0f);
    b->OnSkillDown();
    EXPECT_TRUE(GameInput::GetKeyPress(Key::SKILL1));
}

TEST_F(HudButtonsTest, SkillTwoPressesRepeatUntilTheSkillStartsTheCooldown) {
    auto* b = SkillButton<ButtonSkill2>(Key::SKILL2);
    for (int i = 0; i < 3; ++i) {
        b->OnSkill2Down();
        EXPECT_TRUE(GameInput::GetKey(Key::SKILL2)) << "press " << i;
        b->OnSkill2Up();
        StepFrames(5);
        EXPECT_TRUE(b->isReady);
    }
    b->ResetCountDown();  // the skill fired
    b->OnSkill2Down();
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SKILL2));
    StepFrames(1201, 0.1f);
    EXPECT_TRUE(b->isReady);
    b->OnSkill2Down();
    EXPECT_TRUE(GameInput::GetKeyPress(Key::SKILL2));
}

// The boost on a hero whose flight sprints when it takes SPEED, later in the frame than the
// gauge (created after it), and stops sprinting when its sprint is cancelled.
class SprintingFlight final : public vFreeFlyingMelee {
public:
    Ref<tpc::ThirdPersonController> cc;
    int cancels = 0;
    // No flight set-up (the hero has no flight parts): the test drives the state.
    void Start() override {}
    void Update() override {
        if (GameInput::GetKey(GameInput::LISTKEY::SPEED)) cc->isSprinting = true;
    }
    void CancelSprint() override {
        ++cancels;
        cc->isSprinting = false;
    }
};

class BoostTest : public HudButtonsTest {
protected:
    void SetUp() override {
        HudButtonsTest::SetUp();
        boost = GameObject::Create("Boost")->AddComponent<ButtonSpeedUp>();
        boost->process = Fill();
        hero = herotest::MakeHero();
        flight = hero.root->AddComponent<SprintingFlight>();
        flight->cc = hero.cc;
        herotest::MakeHub(hero.pc);
        StepFrames(1);
    }
    ButtonSpeedUp* boost = nullptr;
    herotest::Hero hero;
    SprintingFlight* flight = nullptr;
};

TEST_F(BoostTest, AFullGaugeDrainsWhileSprintingAndTheEmptyGaugeCancelsTheSprint) {
    boost->OnSpeedUpDown();
    EXPECT_TRUE(boost->isActive);
    StepFrames(1);  // the flight takes SPEED in the press frame, after the gauge's step
    EXPECT_TRUE(hero.cc->isSprinting);
    EXPECT_TRUE(boost->isActive);  // not ended by the press frame's not-yet-sprinting
    boost->OnSpeedUpUp();
    StepFrames(299);  // 5 s of sprint in all
    EXPECT_NEAR(boost->tmpCount, 15.0f - 1.2f * 5.0f, 0.05f);
    EXPECT_NEAR(boost->process->fillAmount(), boost->tmpCount / 15.0f, 1e-4f);
    EXPECT_EQ(flight->cancels, 0);
    // 12.5 s in all empties the gauge: the sprint is cancelled, once.
    const float start = Time::time() - 5.0f;
    ASSERT_TRUE(StepUntilTrue([&] { return !boost->isActive; }, 10 * 60));
    EXPECT_NEAR(Time::time() - start, 12.5f, 0.05f);
    EXPECT_EQ(flight->cancels, 1);
    EXPECT_FLOAT_EQ(boost->process->fillAmount(), 0.0f);
    // From empty it refills in 15 s, and only then takes a new press.
    StepFrames(14 * 60);
    boost->OnSpeedUpDown();
    EXPECT_FALSE(boost->isActive);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SPEED));
    StepFrames(2 * 60);
    EXPECT_FLOAT_EQ(boost->process->fillAmount(), 1.0f);
    boost->OnSpeedUpDown();
    EXPECT_TRUE(boost->isActive);
}

TEST_F(BoostTest, ABoostEndsWhenTheSprintEndsAndTheGaugeKeepsItsLevel) {
    boost->OnSpeedUpDown();
    StepFrames(120);
    hero.cc->isSprinting = false;  // the flight landed
    StepFrames(1);
    EXPECT_FALSE(boost->isActive);
    EXPECT_EQ(flight->cancels, 0);
    const float level = boost->tmpCount;
    EXPECT_LT(level, 15.0f);
    StepFrames(60);
    EXPECT_NEAR(boost->tmpCount, level + 1.0f, 0.05f);  // refilling, 1 unit a second
}

TEST_F(BoostTest, ReleaseClearsSpeedEvenAfterARefusedPress) {
    boost->tmpCount = 10.0f;
    boost->_process = 10.0f / 15.0f;
    GameInput::OnButtonDown(Key::SPEED);  // held by something else
    boost->OnSpeedUpDown();
    EXPECT_FALSE(boost->isActive);
    boost->OnSpeedUpUp();
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SPEED));
}

TEST_F(HudButtonsTest, TheBoostWithoutHubOrHeroDoesNothing) {
    auto* boost = GameObject::Create("Boost")->AddComponent<ButtonSpeedUp>();
    boost->tmpCount = 5.0f;
    boost->isActive = true;
    StepFrames(30);
    EXPECT_FLOAT_EQ(boost->tmpCount, 5.0f);
    EXPECT_TRUE(boost->isActive);
}

}  // namespace
