/*
 * Runs the spider hero's combat input frame by frame and checks its target search, glide,
 * approach, air attack and two skills, plus the trash can attack. The fixture leaves the input
 * switched on, so a test sets the hub's level, places enemies, presses a key or triggers a skill,
 * and then steps frames. Animation events are called by hand in the order the move needs them.
 * Several moves change the time scale, the kinematic body or the ground check, so tests also check
 * that these are given back after a normal end, an early exit or the hero's destruction.
 */
#include "hero/abilities/vCustomCombatSystem.h"

#include <gtest/gtest.h>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/addon/mvSpringRope.h"
#include "hero/input/SkillButtons.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "tests/hero/abilities/CombatTestKit.h"
#include "world/city/EnemyController.h"

namespace {

using Key = GameInput::LISTKEY;

class SpiderCombatTest : public combattest::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        spider = Hero<vCustomCombatSystem>();
        for (auto [name, bone] : {std::pair{"LeftHand", HumanBone::LeftHand},
                                  std::pair{"RightHand", HumanBone::RightHand}}) {
            // The hands are plain child objects registered as bones, since the test character is
            // given no hand bones elsewhere in this set-up. They sit 0.3 to either side at height
            // 1.2.
            GameObject* hand = GameObject::Create(name);
            hand->transform()->SetParent(spider->transform(), false);
            hand->transform()->localPosition({bone == HumanBone::LeftHand ? -0.3f : 0.3f, 1.2f, 0});
            cc->animator()->SetBoneTransform(bone, hand->transform());
        }
        GameObject* rope = GameObject::Create("Rope");
        rope->transform()->SetParent(spider->transform(), false);
        spider->springRope = rope->AddComponent<com::torvane::games::mvSpringRope>();
        for (const char* name : {"TrailL", "TrailR"}) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetParent(spider->transform(), false);
            // Trails and the skill button start hidden, so a test that finds one shown knows the
            // combat input switched it on.
            g->SetActive(false);
            (std::string(name) == "TrailL" ? spider->trailL : spider->trailR) =
                g->AddComponent<TrailRenderer>();
        }
        hub->btSkill1 = GameObject::Create("BtSkill1");
        hub->btSkill1->SetActive(false);
        StepFrames(1);
    }
    // An enemy with the package's AI, its behaviour controller, an enemy controller, an
    // animator with the reaction state and a left foot.
    GameObject* AIEnemy(const Vector3& at) {
        // Unlike Enemy(), this one is not added to the hub here, because its enemy controller does
        // that itself; adding it as well would risk a double entry. The two frames at the end give
        // it time to start.
        GameObject* g = GameObject::Create("AIEnemy");
        g->tag("Enemy");
        g->transform()->position(at);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("ActionState", AnimatorControllerParameterType::Int);
        AnimatorStateMachine* m = controller->AddLayer("Base Layer")->stateMachine();
        m->AddState("Idle")->loop = true;
        m->AddState("skill1_reaction")->loop = true;
        auto* animator = g->AddComponent<Animator>();
        animator->runtimeAnimatorController(controller);
        GameObject* foot = GameObject::Create("LeftFoot");
        foot->transform()->SetParent(g->transform(), false);
        animator->SetBoneTransform(HumanBone::LeftFoot, foot->transform());
        g->AddComponent<tpc::SimpleMeleeAI>();
        // Kept in the fixture so a test can check whether the AI is stopped. It is null until
        // AIEnemy has run, and a second call replaces it.
        behaviour = g->AddComponent<tpc::AIBehaviourController>();
        g->AddComponent<LockOnTarget>();
        g->AddComponent<EnemyController>();  // lists itself at its start
        StepFrames(2);
        return g;
    }
    // The hero airborne at `height`, falling.
    void Airborne(float height = 12.0f) {
        spider->transform()->position({0, height, 0});
        // Clears any speed left from before the move, so each call starts its fall from rest.
        cc->rigidBody()->velocity(Vector3::zero);
        // Falling, and the base layer's move into its fall state done.
        ASSERT_TRUE(StepUntilTrue(
            [&] { return !cc->isGrounded && !cc->animator()->IsInTransition(0); }, 30));
    }
    bool SkillButtonShown() const { return hub->btSkill1->activeSelf(); }

    vCustomCombatSystem* spider = nullptr;
    tpc::AIBehaviourController* behaviour = nullptr;
};

// The button's distance band is open at both ends: 3.0 and 8.0 hide it, 3.05 and 7.95 show it.
// Level 3 is the lowest that passes, as the pair at distance 5 shows with levels 2 and 3.
TEST_F(SpiderCombatTest, SkillOneButtonBandAndLevelGate) {
    GameObject* enemy = Enemy({0, 0, 5});
    struct Case {
        float distance;
        int level;
        bool shown;
    };
    for (const Case& c : {Case{3.0f, 3, false}, Case{3.05f, 3, true}, Case{7.95f, 3, true},
                          Case{8.0f, 3, false}, Case{5.0f, 2, false}, Case{5.0f, 3, true}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " level " << c.level);
        hub->level = c.level;
        // Measured from where the hero stands now, so a slight shift while it settled does not
        // move a case across the edge of the band.
        enemy->transform()->position(spider->transform()->position() + Vector3{0, 0, c.distance});
        StepFrames(1);
        EXPECT_EQ(SkillButtonShown(), c.shown);
    }
    Object::Destroy(enemy);
    StepFrames(3);  // gone, then dropped from the list, then the search finds nothing
    EXPECT_FALSE(SkillButtonShown());
    EXPECT_EQ(spider->attackID(), 0);
    EXPECT_EQ(CameraLock(), nullptr);
}

// The glide only looks at the key. If it consumed the press, the flag and the trails would drop
// while the finger is still down, and other readers of FLY would miss it.
TEST_F(SpiderCombatTest, GlideFollowsTheHeldFlyKeyWithoutTakingIt) {
    touchkeys::Down(Key::FLY);
    StepFrames(2);
    EXPECT_TRUE(cc->animator()->GetBool("IsFly"));
    EXPECT_TRUE(spider->trailL->gameObject()->activeSelf() &&
                spider->trailR->gameObject()->activeSelf());
    EXPECT_TRUE(GameInput::GetKeyPress(Key::FLY));  // still held
    touchkeys::Up(Key::FLY);
    StepFrames(1);
    EXPECT_FALSE(cc->animator()->GetBool("IsFly"));
    EXPECT_FALSE(spider->trailL->gameObject()->activeSelf());
}

TEST_F(SpiderCombatTest, TurnsAndClosesInWhileAttacking) {
    GameObject* enemy = Enemy({3, 0, 3});
    StepFrames(1);
    const Vector3 start = spider->transform()->position();
    // No attack yet: neither turn nor approach.
    EXPECT_LT(Vector3::Distance(start, spider->transform()->position()), 0.05f);
    // The state is played and the start event called directly, so the approach is tested without
    // going through a key press.
    cc->animator()->Play("Attack", 0, 0.0f);
    spider->OnStartAttack();
    StepFrames(30);
    // The hero should stop 0.1 short of the enemy on the straight line from its start: about
    // (2.93, 0, 2.93) for an enemy at (3, 0, 3).
    const Vector3 goal = enemy->transform()->position() -
                         (enemy->transform()->position() - start).normalized() * 0.1f;
    EXPECT_LT(Vector3::Distance(spider->transform()->position(), goal), 0.3f);
    Vector3 to = enemy->transform()->position() - spider->transform()->position();
    // Only the heading counts, so a height difference is taken out before the angle is measured.
    to.y = 0;
    EXPECT_LT(Vector3::Angle(spider->transform()->forward(), to), 15.0f);
    spider->OnEndAttack();
}

TEST_F(SpiderCombatTest, GroundedAttackPressIsTheWeakAttackAndAnAirborneOneTheAirAttack) {
    // Level 5 allows the air attack, so in the first half it is being on the ground, not the
    // level, that rules it out.
    hub->level = 5;
    Enemy({0, 0, 3});
    StepFrames(1);
    touchkeys::Press(Key::ATTACK);
    StepFrames(3);
    EXPECT_TRUE(cc->animator()->GetBool("WeakAttack"));  // the weak attack took the press
    EXPECT_FALSE(spider->airAttackRunning());

    // From height 12 this enemy is 4 away while the one on the ground is over 12 away, so the
    // search changes target once the hero is up.
    GameObject* high = Enemy({0, 12, 4});
    Airborne();
    touchkeys::Press(Key::ATTACK);
    StepFrames(1);
    EXPECT_TRUE(spider->airAttackRunning());
    EXPECT_EQ(spider->airAttackTarget(), high->transform());
}

// Equipping makes the attack's conditions fail at both levels, which separates reading the key
// from attacking. At level 4 the press is left for others; at level 5 it is spent even though no
// attack starts.
TEST_F(SpiderCombatTest, AirAttackLevelGateAndThePressSpentFromLevelFive) {
    GameObject* enemy = Enemy({0, 12, 6});
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        hub->level = level;
        spider->isEquipping = true;  // the conditions fail
        Airborne();
        touchkeys::Down(Key::ATTACK);
        StepFrames(2);
        EXPECT_EQ(GameInput::GetKeyPress(Key::ATTACK), level < 5);
        EXPECT_FALSE(spider->airAttackRunning());
        // The key is let go before the next pass, so level 5 gets a fresh press and not the one
        // held over from level 4.
        touchkeys::Up(Key::ATTACK);
        spider->isEquipping = false;
    }
    // No target and no attack: ATTACK is not read at all.
    Object::Destroy(enemy);
    Airborne();
    StepFrames(1);
    // The level is still 5 and equipping is off again, so only the missing target can explain why
    // this press stays unspent.
    touchkeys::Down(Key::ATTACK);
    StepFrames(2);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::ATTACK));
}

// Follows one air attack through its phases: slowed time with the hero held, normal time while the
// move finishes, the body released, and last the attack over with the enemy's AI running again.
TEST_F(SpiderCombatTest, AirAttackSlowsTimeHoldsTheHeroThenStrikes) {
    hub->level = 5;
    GameObject* enemy = AIEnemy({0, 12, 6});
    Airborne();
    touchkeys::Press(Key::ATTACK);
    StepFrames(1);
    ASSERT_TRUE(spider->airAttackRunning());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // The physics step shrinks with the time scale, 0.02 * 0.5 = 0.01, so physics keeps its usual
    // rate per real second during the slow phase.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    // A kinematic body ignores gravity, so the hero hangs in the air instead of falling out of
    // reach of its target.
    EXPECT_TRUE(cc->rigidBody()->isKinematic());
    EXPECT_TRUE(cc->disableCheckGround);
    EXPECT_TRUE(behaviour->isStopped());
    StepFrames(1);
    EXPECT_TRUE(InState("air_web"));
    EXPECT_EQ(CameraLock(), Marker(enemy));

    const float begun = Time::time();
    ASSERT_TRUE(StepUntilTrue([] { return Time::timeScale() == 1.0f; }, 60));
    EXPECT_NEAR(Time::time() - begun, 0.2f, 0.03f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(cc->rigidBody()->isKinematic());  // until the move ends
    ASSERT_TRUE(StepUntilTrue([&] { return !cc->rigidBody()->isKinematic(); }, 60));
    EXPECT_FALSE(cc->disableCheckGround);
    Vector3 at = spider->transform()->position();
    EXPECT_NEAR(at.y, 12.0f, 0.3f);
    // The strike ends 0.1 short of the enemy, at z = 5.9, with the height kept near 12.
    EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {0, 0, 6 - 0.1f}), 0.3f);
    ASSERT_TRUE(StepUntilTrue([&] { return !spider->airAttackRunning(); }, 60));
    EXPECT_FALSE(behaviour->isStopped());
}

// Losing the target must not strand the hero. Without the clean-up the game would stay at half
// speed, with the hero hanging kinematic and its ground check off.
TEST_F(SpiderCombatTest, AirAttackTargetDestroyedMidwayRestoresAtOnce) {
    hub->level = 5;
    GameObject* enemy = Enemy({0, 12, 6});
    Airborne();
    touchkeys::Press(Key::ATTACK);
    StepFrames(1);
    ASSERT_TRUE(spider->airAttackRunning());
    Object::Destroy(enemy);
    ASSERT_TRUE(StepUntilTrue([&] { return !spider->airAttackRunning(); }, 60));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
    EXPECT_FALSE(cc->disableCheckGround);
}

// The time scale is global and outlives the hero, so an attack cut off by the hero's destruction
// has to put it back to 1 itself; no later frame of the hero could do so.
TEST_F(SpiderCombatTest, AirAttackDyingWithTheHeroLeavesTimeAtOne) {
    hub->level = 5;
    Enemy({0, 12, 6});
    Airborne();
    touchkeys::Press(Key::ATTACK);
    StepFrames(1);
    ASSERT_EQ(Time::timeScale(), 0.5f);
    Object::Destroy(spider->gameObject());
    StepFrames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Walks skill one through its events. The trigger places the enemy 6 ahead and damages it, the
// rope throw drops the camera lock, the rope release lets go of the target, and the end event
// returns the body to physics.
TEST_F(SpiderCombatTest, SkillOneThroughItsEvents) {
    GameObject* enemy = AIEnemy({0, 0, 4});
    auto* ai = enemy->GetComponent<tpc::SimpleMeleeAI>();
    spider->TriggerSkill1();
    StepFrames(1);
    EXPECT_TRUE(InState("skill1"));
    const Vector3 ahead = spider->transform()->position() + spider->transform()->forward() * 6.0f;
    EXPECT_LT(Vector3::Distance(enemy->transform()->position(), ahead), 0.01f);
    EXPECT_EQ(enemy->GetComponent<EnemyController>()->timeDestroy, 12.0f);
    EXPECT_TRUE(ai->isDead());  // 100 taken from full health
    Animator* ea = enemy->GetComponent<Animator>();
    // The integer and the state are checked separately: this enemy's animator has no transitions,
    // so setting the integer alone could not bring it into the reaction state.
    EXPECT_EQ(ea->GetInteger("ActionState"), 1);
    EXPECT_TRUE(ea->GetCurrentAnimatorStateInfo(0).IsName("skill1_reaction"));
    EXPECT_TRUE(cc->rigidBody()->isKinematic());
    EXPECT_TRUE(spider->targetStaying());

    spider->OnSkill1ThrowRope();
    EXPECT_TRUE(spider->springRope->isOnAction);
    EXPECT_EQ(spider->springRope->ropeSpeed, 50.0f);
    EXPECT_EQ(CameraLock(), nullptr);
    StepFrames(3);
    // The enemy already died at the trigger, so it is the hold, not its health, that keeps it the
    // current target over these frames.
    EXPECT_EQ(spider->currentTargetTransform(), enemy->transform());  // held while targetStay
    spider->Onskill1ReleaseRope();
    EXPECT_FALSE(spider->targetStaying());
    spider->OnEndSkill1();
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
}

// An animation that is interrupted never raises its end event. Leaving the state must then undo
// the same things: the kinematic body, the held target and the rope.
TEST_F(SpiderCombatTest, SkillOneLeftWithoutItsEndEventStillRestores) {
    AIEnemy({0, 0, 4});
    spider->TriggerSkill1();
    StepFrames(2);
    spider->OnSkill1ThrowRope();
    ASSERT_TRUE(cc->rigidBody()->isKinematic());
    cc->animator()->Play("Free Movement", 0, 0.0f);  // the state is left, no end event
    StepFrames(2);
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
    EXPECT_FALSE(spider->targetStaying());
    EXPECT_FALSE(spider->springRope->isOnAction);
}

TEST_F(SpiderCombatTest, SkillOneNeedsALivingAITarget) {
    Enemy({0, 0, 4});  // health but no AI
    StepFrames(1);
    // The refusal has to come before the body is touched; a body made kinematic with no skill
    // state to leave would stay frozen.
    spider->TriggerSkill1();
    StepFrames(1);
    EXPECT_FALSE(InState("skill1"));
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
}

// No enemy is placed, so this also shows that skill two starts without a target. The button stops
// being ready as soon as the skill has begun.
TEST_F(SpiderCombatTest, SkillTwoEffectAndCooldown) {
    Resources::RegisterTemplate("Test/Skill2Effect", [] {
        GameObject* g = GameObject::Create("Skill2Effect");
        g->AddComponent<AutoDespawn>();
        return g;
    });
    GameObject* poolObject = GameObject::Create("Citizen");
    // The pool stays inactive until its name and items are filled in, so they are in place when it
    // comes up.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<NamedPool>();
    pool->poolName = "Citizen";
    pool->items.push_back({"Skill2Effect", Resources::LoadTemplate("Test/Skill2Effect"), 0});
    poolObject->SetActive(true);
    GameObject* buttonObject = GameObject::Create("BtSkill2");
    auto* button = buttonObject->AddComponent<ButtonSkill2>();
    hub->btSkill2 = buttonObject;
    GameObject* hand = GameObject::Create("Lightning");
    hand->SetActive(false);
    spider->lightningHand = hand;

    spider->TriggerSkill2();
    StepFrames(1);
    EXPECT_TRUE(InState("skill2"));
    EXPECT_EQ(pool->SpawnedCount("Skill2Effect"), 1);
    EXPECT_FALSE(button->isReady);
    // The hand effect lives between two events: the charge shows it and the explosion hides it.
    spider->OnSkill2Charge();
    EXPECT_TRUE(hand->activeSelf());
    spider->OnSkill2Explosion();
    EXPECT_FALSE(hand->activeSelf());
}

// The events build on each other, so their order matters: the throw hangs the can on the pivot,
// the roll swings the pivot round, the end of the pull lifts the can overhead, and the last throw
// sets it free.
TEST_F(SpiderCombatTest, TrashCanAttackThroughItsEvents) {
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform()->SetParent(spider->transform(), false);
    GameObject* place = GameObject::Create("Place");
    place->transform()->SetParent(pivot->transform(), false);
    place->transform()->localPosition({0.5f, 0, 3});
    GameObject* can = GameObject::Create("TrashCan");
    can->tag("Player");
    can->AddComponent<BoxCollider>()->size({0.5f, 0.8f, 0.5f});
    auto* body = can->AddComponent<Rigidbody>();
    can->SetActive(false);
    spider->trashCan = can;
    spider->transCanPrefab = place;
    GameObject* enemy = Enemy({8, 0, -2});  // aside, so the can's way misses the hero
    StepFrames(1);

    spider->Attack9ThrowRope();
    EXPECT_TRUE(can->activeSelf());
    EXPECT_EQ(can->transform()->parent(), pivot->transform());
    // While it is carried the can must follow the pivot, so physics may not move it; the body
    // turns dynamic again only at the throw.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(spider->springRope->ropeSpeed, 3.0f);
    StepFrames(70);
    // The can ends at local z 5, which is 2 further out than the place's 3.
    EXPECT_NEAR(can->transform()->localPosition().z, 5.0f, 0.01f);
    spider->Attack9ThrowPull();
    const Quaternion before = pivot->transform()->rotation();
    spider->OnStartRollTrash();
    EXPECT_EQ(spider->springRope->ropeSpeed, 50.0f);
    StepFrames(70);
    // The angle compares orientations only, so whole turns count as 0 and the pivot must be back
    // where it began.
    EXPECT_LT(Quaternion::Angle(before, pivot->transform()->rotation()), 0.5f);  // two full turns
    spider->OnEndPull();
    StepFrames(20);
    EXPECT_LT(Vector3::Distance(can->transform()->localPosition(), {0, 4, -2}), 0.01f);
    spider->OnThrowTrash();
    // Without a parent the can no longer follows the hero's movement and flies on its own.
    EXPECT_EQ(can->transform()->parent(), nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(spider->springRope->isOnAction);
    // Taken before the next frame, because the can moves once that frame runs and the direction to
    // the enemy would shift.
    const Vector3 toEnemy = enemy->transform()->position() - can->transform()->position();
    StepFrames(1);
    Vector3 flight = body->velocity();
    EXPECT_GT(flight.magnitude(), 1.0f);
    EXPECT_LT(Vector3::Angle(flight, toEnemy), 2.0f);
}

}  // namespace
