// The game's changes inside the controller, on the spider template with a hub: the wind
// overlay around its threshold, the exit-climb button, a climb entry ending a throw, the climb
// jump on JUMP, damage numbers, no keys at time scale 0 and the HP bar each input frame.
#include "hero/HeroControllerExtension.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/damagenumbers/DamageNumber.h"
#include "packages/tpc/HitDamageParticle.h"
#include "tests/hero/abilities/SpiderTestKit.h"

using namespace spidertest;

namespace {

using ExtensionTest = SpiderTest;

TEST_F(ExtensionTest, TheWindShowsAboveFifteenOnlyWithAnAvailableHookAndNoTakedown) {
    Build({0, 200, 0});
    auto* takedown = hero->GetComponent<vStopCarController>();
    GameObject* wind = hub->wind;
    hook->hookTarget = Point({0, 210, 10});  // a zip's point: busy without the zip's set-up
    const struct {
        float speed;
        bool hookBusy, takedownActive, shown;
    } cases[] = {
        {16.0f, false, false, true}, {14.0f, false, false, false}, {16.0f, true, false, false},
        {16.0f, false, true, false}, {20.0f, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        wind->SetActive(false);
        hook->IsAvailable(!c.hookBusy);
        takedown->isActive = c.takedownActive;
        hero->transform()->position({0, 200, 0});
        for (int i = 0; i < 3; ++i) {  // held at the speed (the air control slows it)
            rb->velocity(Vector3{c.speed, 0, 0});
            StepFrames(1);
        }
        EXPECT_EQ(wind->activeSelf(), c.shown);
    }
    // Shown, then slow again: hidden.
    hook->IsAvailable(true);
    takedown->isActive = false;
    rb->velocity(Vector3{2, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(wind->activeSelf());
}

TEST_F(ExtensionTest, TheExitClimbButtonFollowsTheWallAndAClimbEntryEndsAThrow) {
    Build();
    GameObject* button = hub->characterUI->GetComponent<PlayerButtonController>()->btExitClimb;
    button->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(button->activeSelf());  // no wall in front
    BoxCollider* wall = tpctest::MakeBox({0, 3, 1.2f}, {4, 6, 1}, "Wall");
    wall->gameObject()->layer(content::hero::kClimbLayer);
    StepFrames(2);
    EXPECT_TRUE(button->activeSelf());

    HoldAnimations();
    Tap(Key::SWING);
    ASSERT_TRUE(rope->isThrowing);
    climb->EnterClimb();
    EXPECT_FALSE(rope->isThrowing);
    EXPECT_EQ(rope->GrapplingRopeState(), vRopeController::GrapplingRopeStateType::None);
    EXPECT_EQ(cc->moveSpeed, 6.0f);
    EXPECT_TRUE(climb->isClimbing);
    EXPECT_TRUE(cc->disableCheckGround);  // the climb's own set-up after the throw's end

    // JUMP on the wall: the climb jump, never the package's jump (basic input is locked).
    cc->isStrafing = true;  // a jump request's ExitHook would clear it
    Tap(Key::JUMP);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_FALSE(cc->isJumping);
    EXPECT_TRUE(cc->isStrafing);
    EXPECT_GT(rb->velocity().y, 0.0f);
}

TEST_F(ExtensionTest, EveryHitShowsADamageNumberAtTheHitPoint) {
    Build();
    GameObject* dummy = GameObject::Create("Dummy");
    auto* health = dummy->AddComponent<tpc::HealthController>();
    dummy->AddComponent<tpc::HitDamageParticle>();
    StepFrames(1);
    for (auto* target : {health, static_cast<tpc::HealthController*>(cc)}) {
        tpc::Damage d;
        d.damageValue = 12;
        d.hitPosition = {1, 2, 3};
        target->TakeDamage(d);
    }
    std::vector<DamageNumber*> numbers = Object::FindObjectsOfType<DamageNumber>();
    ASSERT_EQ(numbers.size(), 2u);
    for (DamageNumber* n : numbers) {
        EXPECT_EQ(n->value(), 12.0f);
        EXPECT_EQ(n->transform()->position(), (Vector3{1, 2, 3}));
    }
}

TEST_F(ExtensionTest, NoKeyIsReadAtTimeScaleZeroAndTheHpBarFollowsEachInputFrame) {
    Build();
    RectTransform* bar = RectTransform::Create("HP", nullptr);
    hub->imgHP = bar->gameObject()->AddComponent<Image>();
    bar->sizeDelta({0, 20});
    StepFrames(1);
    EXPECT_NEAR(bar->sizeDelta().x, GameManager::kBarWidth, 1e-3f);

    Time::timeScale(0.0f);
    tpc::Damage d;
    d.damageValue = 50;
    cc->TakeDamage(d);
    touchkeys::Down(Key::JUMP);
    StepFrames(3);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::JUMP));  // still there
    EXPECT_NEAR(bar->sizeDelta().x, GameManager::kBarWidth, 1e-3f);
    EXPECT_TRUE(cc->isGrounded);
    Time::timeScale(1.0f);
    StepFrames(1);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::JUMP));  // read after the resume
    EXPECT_TRUE(cc->isJumping);
    EXPECT_NEAR(bar->sizeDelta().x, GameManager::kBarWidth * 0.5f, 1e-3f);
    touchkeys::Up(Key::JUMP);
}

}  // namespace
