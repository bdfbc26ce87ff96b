// The controller's extension point: a game key asked only when the binding did not trigger and
// taken before the step's conditions, the hooks at each changed step in their place, and the
// custom-action flag that follows a tagged animator state.
#include "packages/tpc/ControllerExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/Time.h"
#include "packages/tpc/FreeClimbAction.h"
#include "packages/tpc/HitDamageParticle.h"
#include "packages/tpc/MeleeCombatInput.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

const char* Name(ExtensionKey k) {
    static const char* names[] = {"Jump",   "Crouch",     "Roll",      "WeakAttack", "Skill1",
                                  "Skill2", "DrawWeapon", "ExitClimb", "ClimbJump"};
    return names[static_cast<int>(k)];
}

// Keys held by the test are taken once when asked; every ask and hook is logged in order.
class RecordingExtension final : public ControllerExtension {
public:
    std::set<ExtensionKey> held;
    std::vector<std::string> log;
    bool allowFrame = true;

    bool TakeKey(ExtensionKey key) override {
        const bool pressed = held.erase(key) > 0;
        log.push_back(std::string("ask ") + Name(key) + (pressed ? " taken" : ""));
        return pressed;
    }
    bool InputFrameAllowed(ThirdPersonInput&) override { return allowFrame; }
    void AfterInputFrame(ThirdPersonInput&) override { log.push_back("after frame"); }
    void BeforeJumpConditions(const ThirdPersonInput&) override { log.push_back("jump hook"); }
    void AfterAirborneGravity(ThirdPersonMotor& m) override {
        log.push_back("airborne " + std::to_string(m.verticalVelocity >= m.limitFallVelocity));
    }
    void AfterClimbWallCheck(FreeClimbAction&, bool found) override {
        log.push_back(found ? "wall" : "no wall");
    }
    void BeforeEnterClimb(FreeClimbAction& climb) override {
        log.push_back("enter hook climbing " + std::to_string(climb.isClimbing));
    }
    void AfterReceiveDamage(HitDamageParticle&, const Damage& d) override {
        log.push_back("damage " + std::to_string(d.damageValue));
    }
    // The entries matching a prefix.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

class Skills final : public MeleeCombatInput {
public:
    std::vector<std::string> triggered;
    void TriggerWeakAttack() override { triggered.push_back("weak"); }
    void TriggerSkill1() override { triggered.push_back("skill1"); }
    void TriggerSkill2() override { triggered.push_back("skill2"); }
    void JumpInput() override {
        const bool before = cc->isJumping;
        MeleeCombatInput::JumpInput();
        if (!before && cc->isJumping) triggered.push_back("jumped");
    }
};

class ExtensionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ext = std::make_shared<RecordingExtension>();
        ControllerExtension::Install(ext);
    }
    void Build() {
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        cc->gameObject()->AddComponent<MeleeManager>();
        input = cc->gameObject()->AddComponent<Skills>();
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(5);
        ext->log.clear();
    }
    std::shared_ptr<RecordingExtension> ext;
    ThirdPersonController* cc = nullptr;
    Skills* input = nullptr;
};

TEST_F(ExtensionTest, KeysAreAskedOnlyWithoutTheBindingAndTakenEvenWhenRefused) {
    Build();
    // The binding triggers: the key is not asked; with the key alone, it jumps.
    InputSimulator::PressKey(KeyCode::Space);
    ext->held = {ExtensionKey::Jump};
    StepFrames(1);
    EXPECT_EQ(input->triggered, std::vector<std::string>{"jumped"});
    EXPECT_TRUE(ext->With("ask Jump").empty());
    EXPECT_EQ(ext->held.count(ExtensionKey::Jump), 1u);
    // In the air the key is asked at the next frame and taken, though no jump follows.
    StepFrames(1);
    EXPECT_EQ(ext->With("ask Jump"), std::vector<std::string>{"ask Jump taken"});
    EXPECT_EQ(input->triggered.size(), 1u);
    ASSERT_TRUE(StepUntilTrue([&] { return !cc->isJumping && cc->isGrounded; }, 240));
    StepFrames(2);
    input->triggered.clear();
    ext->held = {ExtensionKey::Jump};
    StepFrames(1);  // the key alone jumps
    EXPECT_EQ(input->triggered, std::vector<std::string>{"jumped"});

    // Refused by the conditions (no stamina): the key is taken all the same.
    ASSERT_TRUE(StepUntilTrue([&] { return !cc->isJumping && cc->isGrounded; }, 240));
    StepFrames(2);
    input->triggered.clear();
    ext->log.clear();
    cc->currentStamina = 0.0f;
    cc->staminaRecovery = 0.0f;
    ext->held = {ExtensionKey::Jump, ExtensionKey::Roll};
    StepFrames(1);
    EXPECT_TRUE(input->triggered.empty());
    EXPECT_TRUE(ext->held.empty());
    // The jump hook runs first in the jump conditions, and only for a press.
    EXPECT_EQ(ext->With("jump hook").size(), 1u);
    StepFrames(1);
    EXPECT_EQ(ext->With("jump hook").size(), 1u);
}

TEST_F(ExtensionTest, CrouchKeyIsReadOnlyWhileItsBindingIsInUse) {
    Build();
    input->crouchInput.useInput = false;
    ext->held = {ExtensionKey::Crouch};
    StepFrames(1);
    EXPECT_TRUE(ext->With("ask Crouch").empty());
    EXPECT_FALSE(cc->isCrouching);
    input->crouchInput.useInput = true;
    StepFrames(1);
    EXPECT_EQ(ext->With("ask Crouch"), std::vector<std::string>{"ask Crouch taken"});
    EXPECT_TRUE(cc->isCrouching);
}

TEST_F(ExtensionTest, WeakAttackSkill1AndSkill2InOrderWithAndWithoutStamina) {
    Build();
    const struct {
        float stamina;
        std::vector<std::string> triggered;
    } cases[] = {
        {200.0f, {"weak", "skill1", "skill2"}},
        {0.0f, {"skill2"}},  // skill 2 has no stamina test; the other presses are still taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamina);
        cc->currentStamina = c.stamina;
        cc->staminaRecovery = 0.0f;
        input->triggered.clear();
        ext->log.clear();
        ext->held = {ExtensionKey::WeakAttack, ExtensionKey::Skill1, ExtensionKey::Skill2};
        StepFrames(1);
        EXPECT_EQ(input->triggered, c.triggered);
        EXPECT_EQ(ext->With("ask S").size() + ext->With("ask W").size(), 3u);
        EXPECT_EQ(ext->With("ask W")[0], "ask WeakAttack taken");
        EXPECT_TRUE(ext->held.empty());
    }
    // The order of the asks in the frame: weak attack, skill 1, skill 2.
    std::vector<std::string> melee;
    for (const auto& e : ext->log)
        if (e.find("Attack") != std::string::npos || e.find("Skill") != std::string::npos)
            melee.push_back(e);
    EXPECT_EQ(melee, (std::vector<std::string>{"ask WeakAttack taken", "ask Skill1 taken",
                                               "ask Skill2 taken"}));
}

TEST_F(ExtensionTest, TheWeaponDrawTakesTheAttackKey) {
    Build();
    GameObject* sword = GameObject::Create("Sword");
    sword->transform()->parent(cc->transform());
    auto* manager = cc->gameObject()->GetComponent<MeleeManager>();
    manager->rightWeapon = sword->AddComponent<MeleeWeapon>();
    auto* draw = cc->gameObject()->AddComponent<DrawHideMeleeWeapons>();
    StepFrames(1);
    draw->HideWeapons();
    ext->held = {ExtensionKey::DrawWeapon};
    StepFrames(1);
    EXPECT_FALSE(draw->isHidden());
    EXPECT_TRUE(ext->held.empty());
}

TEST_F(ExtensionTest, AHeldInputFrameReadsNothingAndTheAfterHookFollowsTheFrame) {
    Build();
    int updates = 0;
    input->onUpdate.AddListener([&] { ++updates; });
    ext->allowFrame = false;
    ext->held = {ExtensionKey::Jump};
    InputSimulator::PressKey(KeyCode::Space);
    StepFrames(1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(ext->log.empty() || ext->With("ask").empty());
    EXPECT_TRUE(ext->With("after frame").empty());
    EXPECT_TRUE(input->triggered.empty());
    ext->allowFrame = true;
    StepFrames(1);
    EXPECT_EQ(updates, 1);
    // The key waited; the frame's hook comes after the frame's asks.
    EXPECT_EQ(input->triggered, std::vector<std::string>{"jumped"});
    EXPECT_EQ(ext->log.back(), "after frame");
}

TEST_F(ExtensionTest, TheGravityHookRunsOnlyAirborneAfterTheFallLimit) {
    Build();
    StepFrames(5);
    EXPECT_TRUE(ext->With("airborne").empty());
    cc->transform()->position(Vector3{0, 30, 0});
    cc->rigidBody()->velocity(Vector3{0, -40, 0});
    StepFrames(3);
    ASSERT_FALSE(ext->With("airborne").empty());
    // Called with the fall speed already limited.
    EXPECT_EQ(ext->With("airborne").front(), "airborne 1");
}

TEST_F(ExtensionTest, HitHookFollowsEveryDamageWithOrWithoutAnEffect) {
    GameObject* target = GameObject::Create("Target");
    auto* health = target->AddComponent<HealthController>();
    target->AddComponent<HitDamageParticle>();
    StepFrames(1);
    Damage d;
    d.damageValue = 7;
    health->TakeDamage(d);
    EXPECT_EQ(ext->With("damage"), std::vector<std::string>{"damage 7"});
}

TEST_F(ExtensionTest, ATaggedStateSetsTheCustomActionUntilItEnds) {
    MakeGround();
    cc = MakeCharacter(Vector3{0, 0, 0});
    StepFrames(1);
    Animator* a = cc->animator();
    auto controller = a->runtimeAnimatorController();
    AnimatorStateMachine* m = controller->layers()[0]->stateMachine();
    for (const char* name : {"Held", "Held2"}) {
        AnimatorState* s = m->AddState(name);
        s->SetTag(ThirdPersonMotor::kCustomActionTag);
        s->loop = true;
    }
    a->runtimeAnimatorController(nullptr);
    a->runtimeAnimatorController(controller);
    StepFrames(4);
    EXPECT_FALSE(cc->customAction);
    a->Play("Held", 0, 0.0f);
    StepFrames(4);
    EXPECT_TRUE(cc->customAction);
    // Cleared by an ability while the state runs: it stays clear in that state.
    cc->customAction = false;
    StepFrames(4);
    EXPECT_FALSE(cc->customAction);
    // A new tagged state sets it again; leaving it clears it.
    a->Play("Held2", 0, 0.0f);
    StepFrames(4);
    EXPECT_TRUE(cc->customAction);
    a->Play(ThirdPersonController::kFreeMovementState, 0, 0.0f);
    StepFrames(4);
    EXPECT_FALSE(cc->customAction);
    // A flag set by someone else outside a tagged state is left alone.
    cc->customAction = true;
    StepFrames(4);
    EXPECT_TRUE(cc->customAction);
}

class ClimbExtensionTest : public ExtensionTest {
protected:
    void BuildWall() {
        MakeGround();
        MakeBox(Vector3{0, 2, 1.2f}, Vector3{4, 4, 1}, "Wall");
        cc = MakeCharacter(Vector3{0, 0, 0});
        cc->gameObject()->AddComponent<ThirdPersonInput>();
        climb = cc->gameObject()->AddComponent<FreeClimbAction>();
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(2);
        ext->log.clear();
    }
    FreeClimbAction* climb = nullptr;
};

TEST_F(ClimbExtensionTest, ExitKeyFollowsTheWallAndTheGuardAndEntryHasItsHook) {
    BuildWall();
    // A wall in front: the hook hears it, and the exit key is taken even before climbing.
    ext->held = {ExtensionKey::ExitClimb};
    StepFrames(1);
    EXPECT_EQ(ext->With("wall"), std::vector<std::string>{"wall"});
    EXPECT_TRUE(ext->held.empty());
    InputSimulator::KeyDown(KeyCode::W);
    ASSERT_TRUE(StepUntilTrue([&] { return climb->isClimbing; }, 60));
    EXPECT_EQ(ext->With("enter hook"), std::vector<std::string>{"enter hook climbing 0"});
    // Moving on the wall, or still within 0.5 s of the last climb input: the key is refused.
    ext->held = {ExtensionKey::ExitClimb};
    StepFrames(1);
    EXPECT_TRUE(climb->isClimbing);
    InputSimulator::KeyUp(KeyCode::W);
    StepFrames(1);
    const float still = Time::time();
    ext->held = {ExtensionKey::ExitClimb};
    StepFrames(20);  // 1/3 s still
    EXPECT_TRUE(climb->isClimbing);
    EXPECT_TRUE(ext->held.empty());
    StepUntil(Time::realtimeSinceStartup() + (0.55f - (Time::time() - still)));
    ext->held = {ExtensionKey::ExitClimb};
    StepFrames(1);
    EXPECT_FALSE(climb->isClimbing);
}

TEST_F(ClimbExtensionTest, TheClimbJumpTakesItsKey) {
    BuildWall();
    InputSimulator::KeyDown(KeyCode::W);
    ASSERT_TRUE(StepUntilTrue([&] { return climb->isClimbing; }, 60));
    InputSimulator::KeyUp(KeyCode::W);
    ext->held = {ExtensionKey::ClimbJump};
    StepFrames(1);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_GT(cc->rigidBody()->velocity().y, 0.0f);
}

}  // namespace
