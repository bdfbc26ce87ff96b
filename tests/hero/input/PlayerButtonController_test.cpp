/*
 * Checks which HUD buttons two controllers show or hide as the hero's situation changes. The
 * fixture builds a hero and a hub that points at it; each test then adds a controller, hands it
 * plain objects as buttons, alters the hero or hub, and reads activeSelf() on the buttons. The
 * table tests call SetPlayer and UpdateUI directly, while the others step frames so that the
 * controller's own start and update do the work. Several tests assign just a few buttons, so the
 * controllers have to cope with button fields left unset.
 */
#include "hero/input/PlayerButtonController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using Key = GameInput::LISTKEY;
using State = vFreeFlying::FreeFlyingState;

// Buttons start hidden by default, so an expectation that one is shown proves the controller
// turned it on. Pass true where a test expects hiding, or expects the button to be left as it was.
GameObject* Button(const char* name, bool shown = false) {
    GameObject* b = GameObject::Create(name);
    b->SetActive(shown);
    return b;
}

class HudControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        herotest::MakeKeyTable();
        hero = herotest::MakeHero();
        hub = herotest::MakeHub(hero.pc);
    }
    herotest::Hero hero;
    GameManager* hub = nullptr;
};

TEST_F(HudControllerTest, SpiderHudFollowsGroundFallStateCustomActionAndLevel) {
    auto* hud = GameObject::Create("uiSpider")->AddComponent<PlayerButtonController>();
    hud->btFly = Button("Fly");
    hud->btJump = Button("Jump");
    hud->btRoll = Button("Roll");
    hud->btSkill2 = Button("Skill2");
    hud->btAttack = Button("Attack", true);
    hud->SetPlayer(hero.pc);
    // Fly needs four things at once: level 4 or more, airborne, no custom action, and the
    // "Falling" state. The first row meets them all, and each of the next four breaks exactly one.
    // The last two rows pin the Skill2 gate between level 1 and level 2. Jump and Roll simply
    // follow grounded.
    const struct {
        int level;
        bool grounded;
        bool customAction;
        const char* state;
        bool jumpAndRoll, fly, skill2;
    } cases[] = {
        {4, false, false, "Falling", false, true, true},
        {3, false, false, "Falling", false, false, true},
        {4, true, false, "Falling", true, false, true},
        {4, false, true, "Falling", false, false, true},
        {4, false, false, "Free Movement", false, false, true},
        {1, true, false, "Free Movement", true, false, false},
        {2, true, false, "Free Movement", true, false, true},
    };
    // One HUD serves all the rows, so a button left over from the previous row must also be
    // switched back: Fly is shown by the first row and has to vanish in the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " grounded " << c.grounded
                                          << " custom " << c.customAction << " " << c.state);
        hub->level = c.level;
        hero.cc->isGrounded = c.grounded;
        hero.cc->customAction = c.customAction;
        herotest::PlayState(hero.animator, c.state);
        hud->UpdateUI();
        EXPECT_EQ(hud->btJump->activeSelf(), c.jumpAndRoll);
        EXPECT_EQ(hud->btRoll->activeSelf(), c.jumpAndRoll);
        EXPECT_EQ(hud->btFly->activeSelf(), c.fly);
        EXPECT_EQ(hud->btSkill2->activeSelf(), c.skill2);
        EXPECT_TRUE(hud->btAttack->activeSelf());  // not this controller's
    }
}

TEST_F(HudControllerTest, HidingTheFlyButtonClearsAHeldFly) {
    auto* hud = GameObject::Create("uiSpider")->AddComponent<PlayerButtonController>();
    hud->btFly = Button("Fly");
    StepFrames(1);  // the HUD binds to the hub's hero when it starts
    // SetPlayer is not called here, so the rest of the test depends on this binding and stops at
    // once if it failed.
    ASSERT_EQ(hud->player.get(), hero.pc);
    hub->level = 5;
    herotest::PlayState(hero.animator, "Falling");
    StepFrames(1);
    ASSERT_TRUE(hud->btFly->activeSelf());
    // No matching button-up follows, so the key would stay held until something else clears it.
    GameInput::OnButtonDown(Key::FLY);  // gliding
    StepFrames(1);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::FLY));  // shown and wanted: left alone
    // Being grounded is enough to break the Fly condition, as in the {4, true, false, "Falling"}
    // row of the table above.
    hero.cc->isGrounded = true;                     // landed
    StepFrames(1);
    EXPECT_FALSE(hud->btFly->activeSelf());
    EXPECT_FALSE(GameInput::GetKeyPress(Key::FLY));
}

TEST_F(HudControllerTest, IronHudFollowsFlightStateAndSprint) {
    // Added before SetPlayer, which is where the controller picks up the flight component, as the
    // ASSERT after that call checks.
    auto* flight = hero.root->AddComponent<herotest::FakeFlight>();
    GameObject* stick = Button("Joystick", true);
    // The stick hangs on the hub rather than on the HUD, so the controller has to reach it through
    // the hub.
    hub->joyStick = stick;
    auto* hud = GameObject::Create("uiIron")->AddComponent<IronheroButtonController>();
    hud->btFly = Button("Fly");
    hud->btLand = Button("Land");
    hud->btJump = Button("Jump");
    hud->btRoll = Button("Roll");
    hud->btRocket = Button("Rocket");
    hud->btLaser = Button("Laser");
    hud->btLeft = Button("Left");
    hud->btRight = Button("Right");
    hud->btUp = Button("Up");
    hud->SetPlayer(hero.pc);
    ASSERT_EQ(hud->playerFly.get(), flight);
    // Jump and Roll need both ground and State::None, which the second row shows by being grounded
    // yet Flying. Fly needs State::None, on the ground or not, and Land is its opposite, so
    // HardLanding still counts as flight. Weapons and stick disappear in the sprinting flight row,
    // where Left, Right and Up take their place.
    const struct {
        bool grounded;
        State state;
        bool sprinting;
        bool jumpAndRoll, fly, land, weapons, stickShown, sprintRolls;
    } cases[] = {
        {true, State::None, false, true, true, false, true, true, false},
        {true, State::Flying, false, false, false, true, true, true, false},  // landed in flight
        {false, State::None, false, false, true, false, true, true, false},
        {false, State::Flying, true, false, false, true, false, false, true},
        {false, State::HardLanding, false, false, false, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "grounded " << c.grounded << " state " << static_cast<int>(c.state)
                     << " sprint " << c.sprinting);
        hub->level = 1;  // no level gates on this HUD
        hero.cc->isGrounded = c.grounded;
        hero.cc->isSprinting = c.sprinting;
        flight->FlyingState(c.state);
        hud->UpdateUI();
        EXPECT_EQ(hud->btJump->activeSelf(), c.jumpAndRoll);
        EXPECT_EQ(hud->btRoll->activeSelf(), c.jumpAndRoll);
        EXPECT_EQ(hud->btFly->activeSelf(), c.fly);
        EXPECT_EQ(hud->btLand->activeSelf(), c.land);
        EXPECT_EQ(hud->btRocket->activeSelf(), c.weapons);
        EXPECT_EQ(hud->btLaser->activeSelf(), c.weapons);
        EXPECT_EQ(stick->activeSelf(), c.stickShown);
        for (GameObject* b : {hud->btLeft.get(), hud->btRight.get(), hud->btUp.get()})
            EXPECT_EQ(b->activeSelf(), c.sprintRolls);
    }
}

TEST_F(HudControllerTest, IronHudOnAHeroWithoutMeleeFlightReadsNone) {
    auto* hud = GameObject::Create("uiIron")->AddComponent<IronheroButtonController>();
    hud->btFly = Button("Fly");
    // Starts shown, so finding it hidden at the end proves the controller treated the absent
    // flight component as State::None instead of skipping the button.
    hud->btLand = Button("Land", true);
    hud->SetPlayer(hero.pc);
    EXPECT_FALSE(hud->playerFly.alive());
    hero.cc->isGrounded = true;
    StepFrames(2);
    EXPECT_TRUE(hud->btFly->activeSelf());
    EXPECT_FALSE(hud->btLand->activeSelf());
}

TEST_F(HudControllerTest, AnUnboundHudTouchesNothing) {
    // Cleared before the HUD exists, so its start finds no hero to bind. The hero is grounded
    // below, which would bring up Jump on a bound HUD; the button staying hidden shows that the
    // update stopped early.
    hub->player = nullptr;
    auto* hud = GameObject::Create("uiSpider")->AddComponent<PlayerButtonController>();
    hud->btJump = Button("Jump");
    hero.cc->isGrounded = true;
    StepFrames(3);
    EXPECT_FALSE(hud->btJump->activeSelf());
}

}  // namespace
