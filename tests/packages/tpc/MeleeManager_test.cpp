// The melee manager's attack window: while it is open each physics step hits the health
// controllers in the strike zone in front of the character once, with the attacking weapon's
// damage and reach or the hands'; never the character or its children; a new window hits again;
// the window ends with the attack animation, when it is cut short and when the attacker dies.
#include "packages/tpc/MeleeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "packages/tpc/HealthController.h"
#include "packages/tpc/MeleeCombatInput.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

constexpr float kTargetSize = 0.6f;

class MeleeHitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        // An attack state on the weak attack, with the window's events.
        auto controller = MakeCharacterController();
        AnimatorStateMachine* m = controller->layers()[0]->stateMachine();
        AnimatorState* attack = m->AddState("Attack");
        attack->length = 0.8f;
        attack->AddEvent(0.2f, "OnEnableAttack");
        attack->AddEvent(0.9f, "OnDisableAttack");
        m->FindState("Free Movement")
            ->AddTransition(attack)
            ->AddCondition(AnimatorConditionMode::If, 0, "WeakAttack");
        auto* end = attack->AddTransition(m->FindState("Free Movement"));
        end->hasExitTime = true;
        end->exitTime = 1.0f;
        cc->GetComponent<Animator>()->runtimeAnimatorController(controller);

        manager = cc->gameObject()->AddComponent<MeleeManager>();
        input = cc->gameObject()->AddComponent<MeleeCombatInput>();
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(5);
    }

    // A target with health whose body (a box from the ground up) stands at `at`.
    HealthController* Target(const std::string& name, const Vector3& at, int layer = 0) {
        GameObject* g =
            MakeBox(at + Vector3{0, 0.9f, 0}, {kTargetSize, 1.8f, kTargetSize}, name)->gameObject();
        g->layer(layer);
        return Listen(g->AddComponent<HealthController>());
    }
    HealthController* Listen(HealthController* health) {
        health->onReceiveDamage.AddListener([this, health](Damage d) {
            order.push_back(health->gameObject()->name());
            last[health->gameObject()->name()] = d;
        });
        return health;
    }

    ThirdPersonController* cc = nullptr;
    MeleeManager* manager = nullptr;
    MeleeCombatInput* input = nullptr;
    std::vector<std::string> order;
    std::map<std::string, Damage> last;
};

TEST_F(MeleeHitTest, AWindowHitsWhatIsInReachInFrontOnceAndANewWindowHitsAgain) {
    manager->hitLayers = ~0;  // the character's own layer too: it is skipped as itself
    HealthController* front = Target("Front", {0, 0, 0.9f});
    const struct {
        const char* name;
        Vector3 at;
        int layer;
    } missed[] = {
        {"FarAhead", {0, 0, 2.5f}, 0},
        {"Behind", {0, 0, -1.0f}, 0},
        {"Aside", {1.5f, 0, 0.6f}, 0},
    };
    std::vector<HealthController*> untouched;
    for (const auto& m : missed) untouched.push_back(Target(m.name, m.at, m.layer));
    HealthController* trigger = Target("Trigger", {0, 0, 0.9f});
    trigger->GetComponent<Collider>()->isTrigger(true);
    untouched.push_back(trigger);
    // Health on a far parent, two of its parts in front: one hit.
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->position({0, 0, 50});
    HealthController* parted = Listen(owner->AddComponent<HealthController>());
    for (float x : {-0.3f, 0.3f})
        MakeBox({x, 0.9f, 0.9f}, {0.3f, 0.3f, 0.3f}, "Part")
            ->transform()
            ->SetParent(owner->transform());
    // The attacker's own child in front, with health.
    BoxCollider* carried = MakeBox({0, 0.9f, 0.7f}, {0.3f, 0.3f, 0.3f}, "Carried");
    carried->transform()->SetParent(cc->transform());
    untouched.push_back(Listen(carried->gameObject()->AddComponent<HealthController>()));
    untouched.push_back(Listen(cc));
    StepFrames(2);

    StepFrames(5);  // no window: no hits
    EXPECT_TRUE(order.empty());

    manager->OpenAttackWindow();
    StepFrames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"Front", "Owner"}));
    EXPECT_EQ(front->currentHealth, 90.0f);
    EXPECT_EQ(parted->currentHealth, 90.0f);
    for (HealthController* h : untouched) EXPECT_EQ(h->currentHealth, 100.0f) << h->name();
    const Damage& d = last["Front"];
    EXPECT_EQ(d.sender.get(), cc->transform());
    // The point of the target nearest the strike zone's centre: its face towards the attacker.
    EXPECT_NEAR(d.hitPosition.z, 0.6f, 1e-3f);
    EXPECT_NEAR(d.hitPosition.y, 0.9f, 1e-3f);

    manager->CloseAttackWindow();
    StepFrames(5);
    EXPECT_EQ(front->currentHealth, 90.0f);
    manager->OpenAttackWindow();
    StepFrames(3);
    EXPECT_EQ(front->currentHealth, 80.0f);
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(MeleeHitTest, TheAttackingWeaponGivesTheDamageAndTheReachElseTheHands) {
    HealthController* near = Target("Near", {0, 0, 0.9f});
    HealthController* far = Target("Far", {0.5f, 0, 2.0f});
    GameObject* sword = GameObject::Create("Sword");
    sword->transform()->SetParent(cc->transform());
    auto* weapon = sword->AddComponent<MeleeWeapon>();
    weapon->damageValue = 25;
    weapon->reach = 2.5f;
    manager->rightWeapon = weapon;
    const struct {
        const char* what;
        bool shown, forAttack;
        float nearLoss, farLoss;
    } cases[] = {
        {"drawn weapon", true, true, 25, 25},
        {"hidden weapon", false, true, 10, 0},
        {"shield", true, false, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sword->SetActive(c.shown);
        weapon->useForAttack = c.forAttack;
        near->ResetHealth();
        far->ResetHealth();
        manager->OpenAttackWindow();
        StepFrames(3);
        manager->CloseAttackWindow();
        EXPECT_EQ(near->currentHealth, 100.0f - c.nearLoss);
        EXPECT_EQ(far->currentHealth, 100.0f - c.farLoss);
    }
}

TEST_F(MeleeHitTest, EachAttackAnimationHitsOnceThroughItsEvents) {
    HealthController* front = Target("Front", {0, 0, 0.9f});
    StepFrames(2);
    for (float expected : {90.0f, 80.0f}) {
        InputSimulator::PressKey(KeyCode::Mouse0);
        ASSERT_TRUE(StepUntilTrue([&] { return manager->attackWindowOpen(); }, 60));
        ASSERT_TRUE(StepUntilTrue([&] { return !manager->attackWindowOpen(); }, 60));
        EXPECT_EQ(front->currentHealth, expected);
        StepFrames(20);  // back to "Free Movement"
    }
}

TEST_F(MeleeHitTest, TheWindowEndsWhenTheAttackIsCutShortOrTheAttackerDies) {
    for (int dies = 0; dies < 2; ++dies) {
        SCOPED_TRACE(dies ? "dies" : "cut short");
        StepFrames(30);
        manager->OpenAttackWindow();
        StepFrames(2);
        ASSERT_TRUE(manager->attackWindowOpen());
        if (dies)
            cc->ChangeHealth(-1000);
        else
            cc->animator()->Play("Roll");
        StepFrames(3);
        EXPECT_FALSE(manager->attackWindowOpen());
        // What comes in front afterwards is not hit.
        HealthController* late = Target("Late", {0, 0, 0.9f});
        StepFrames(3);
        EXPECT_EQ(late->currentHealth, 100.0f);
        Object::Destroy(late->gameObject());
    }
}

}  // namespace
