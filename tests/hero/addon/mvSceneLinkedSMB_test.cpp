/*
 * Checks the order in which a scene-linked state behaviour reports its phases, and how such
 * behaviours get linked to an owner component. PhaseLog writes a line for each callback, and the
 * fixture puts one on a state and one on a sub-machine of a small controller. The tests drive the
 * animator by hand in updates of 0.1 s, changing "Go" or calling Play between them, and then
 * compare the logs, which Pairs first reduces to plain names.
 */
#include "hero/addon/mvSceneLinkedSMB.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/ScriptComponent.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;
using M = AnimatorConditionMode;
using Log = std::shared_ptr<std::vector<std::string>>;

namespace {

class Owner : public ScriptComponent {};
class OtherOwner : public ScriptComponent {};

// Logs every phase: the plain form as its name, the controller form as name + "+".
class PhaseLog : public mvSceneLinkedSMB<Owner> {
public:
    // Held through a shared pointer, so a copy of the behaviour would write into the same list as
    // its source.
    Log log = std::make_shared<std::vector<std::string>>();
    int starts = 0;
    Animator* startedWith = nullptr;

    void OnStart(Animator* animator) override {
        ++starts;
        startedWith = animator;
    }
// Defines both overloads of one phase. PHASE(StateExit) logs "StateExit" from the plain form and
// "StateExit+" from the controller form; with an invalid view the latter logs "no controller"
// instead, which Pairs then reports as a mismatch.
#define PHASE(Name)                                                                                \
    void OnSL##Name(Animator*, const AnimatorStateInfo&, int) override {                           \
        log->push_back(#Name);                                                                     \
    }                                                                                              \
    void OnSL##Name(Animator*, const AnimatorStateInfo&, int, AnimatorControllerView c) override { \
        log->push_back(c.IsValid() ? #Name "+" : "no controller");                                 \
    }
    PHASE(StateEnter)
    PHASE(TransitionToStateUpdate)
    PHASE(StatePostEnter)
    PHASE(StateNoTransitionUpdate)
    PHASE(StatePreExit)
    PHASE(TransitionFromStateUpdate)
    PHASE(StateExit)
#undef PHASE
    void OnSLStateMachineEnter(Animator*, int) override {
        // Written out by hand because the machine callbacks take no AnimatorStateInfo, so the
        // macro's signatures do not fit them.
        log->push_back("MachineEnter");
    }
    void OnSLStateMachineEnter(Animator*, int, AnimatorControllerView) override {
        // Unlike the macro's controller form, this one does not test the view, so "+" only shows
        // that the overload was called.
        log->push_back("MachineEnter+");
    }
    void OnSLStateMachineExit(Animator*, int) override {
        log->push_back("MachineExit");
    }
    void OnSLStateMachineExit(Animator*, int, AnimatorControllerView) override {
        log->push_back("MachineExit+");
    }
};

// The same template with another owner type, to show that Initialize picks behaviours by that
// type.
class OtherLink : public mvSceneLinkedSMB<OtherOwner> {};

// The plain names of a log whose entries come in pairs (plain, then controller form).
std::vector<std::string> Pairs(const std::vector<std::string>& log) {
    // {"StateEnter", "StateEnter+"} becomes {"StateEnter"}. An unpaired last entry is compared
    // with an empty text, so it fails without a read past the end. A mismatch does not stop the
    // loop, and the caller still gets the full list to compare.
    std::vector<std::string> plain;
    for (size_t i = 0; i < log.size(); i += 2) {
        EXPECT_EQ(i + 1 < log.size() ? log[i + 1] : "", log[i] + "+") << "entry " << i;
        plain.push_back(log[i]);
    }
    return plain;
}

class SceneLinkedTest : public EngineTest {
protected:
    // "Idle" (default) and "Move", both 1 s loops; "Go" blends Idle into Move over 0.2 s and
    // back. "Air" is a sub-machine with "Fly". PhaseLog sits on Move and on Air.
    void SetUp() override {
        EngineTest::SetUp();
        controller = std::make_shared<AnimatorController>("linked");
        controller->AddParameter("Go", AnimatorControllerParameterType::Bool);
        AnimatorStateMachine* root = controller->AddLayer("Base Layer")->stateMachine();
        AnimatorState* idle = root->AddState("Idle");
        AnimatorState* move = root->AddState("Move");
        idle->loop = move->loop = true;
        // At 0.1 s an update, a blend of 0.2 s spans two updates; hence the two
        // TransitionToStateUpdate and two TransitionFromStateUpdate entries expected of a full
        // visit.
        idle->AddTransition(move)->AddCondition(M::If, 0, "Go").duration = 0.2f;
        move->AddTransition(idle)->AddCondition(M::IfNot, 0, "Go").duration = 0.2f;
        move->AddStateMachineBehaviour<PhaseLog>();
        move->AddStateMachineBehaviour<OtherLink>();
        AnimatorStateMachine* air = root->AddStateMachine("Air");
        air->AddState("Fly");
        air->AddStateMachineBehaviour<PhaseLog>();
        animator = GameObject::Create("Hero")->AddComponent<Animator>();
        animator->runtimeAnimatorController(controller);
        animator->Update(0.1f);  // enters Idle
        // The order matters: entry 0 is taken for Move's log and entry 1 for Air's. If the count
        // differs, the assert leaves SetUp before the indexing, and GoogleTest skips the test
        // body, so the null pointers are not used.
        auto logs = animator->GetBehaviours<PhaseLog>();
        ASSERT_EQ(logs.size(), 2u);
        moveLog = logs[0];
        airLog = logs[1];
    }

    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    PhaseLog* moveLog = nullptr;
    PhaseLog* airLog = nullptr;
};

TEST_F(SceneLinkedTest, PhasesInOrderWhenEnteredAndLeftByTransitions) {
    animator->SetBool("Go", true);
    for (int i = 0; i < 5; ++i) animator->Update(0.1f);
    animator->SetBool("Go", false);
    // Four updates cover the steady one in which the cleared flag is noticed, the two of the blend
    // back, and the exit.
    for (int i = 0; i < 4; ++i) animator->Update(0.1f);
    EXPECT_EQ(Pairs(*moveLog->log),
              (std::vector<std::string>{
                  "StateEnter",                                          // blend starts
                  "TransitionToStateUpdate", "TransitionToStateUpdate",  // blending in
                  "StatePostEnter",                                      // first steady update
                  "StateNoTransitionUpdate",                             // steady
                  "StateNoTransitionUpdate",  // "Go" cleared: the blend out starts after it
                  "StatePreExit", "TransitionFromStateUpdate",  // first update blending out
                  "TransitionFromStateUpdate", "StateExit"}));
    // Read after StateExit, so these are the values the next visit starts from.
    EXPECT_FALSE(moveLog->isLastFrame);
    EXPECT_TRUE(moveLog->isFirstFrame);
    EXPECT_TRUE(airLog->log->empty());
}

TEST_F(SceneLinkedTest, EnteredWithoutATransitionPostEnterComesFirstThenSteadyUpdates) {
    animator->SetBool("Go", true);  // keeps Move from blending back
    // Play cuts to the state without a blend, so the expected list has no transition updates and
    // no StatePreExit.
    animator->Play("Move");
    for (int i = 0; i < 4; ++i) animator->Update(0.1f);
    animator->Play("Fly");
    // Two updates in Fly, the entering one and the first steady one, so Air's list has
    // StatePostEnter but no StateNoTransitionUpdate.
    animator->Update(0.1f);
    animator->Update(0.1f);
    // Cleared before Idle plays; otherwise Idle's own transition could start a blend into Move and
    // add entries to its log.
    animator->SetBool("Go", false);
    animator->Play("Idle");
    animator->Update(0.1f);
    EXPECT_EQ(Pairs(*moveLog->log),
              (std::vector<std::string>{"StateEnter", "StatePostEnter", "StateNoTransitionUpdate",
                                        "StateNoTransitionUpdate", "StateExit"}));
    // A machine's behaviour gets the machine's enter and exit around its state's phases.
    EXPECT_EQ(Pairs(*airLog->log),
              (std::vector<std::string>{"MachineEnter", "StateEnter", "StatePostEnter", "StateExit",
                                        "MachineExit"}));
}

TEST_F(SceneLinkedTest, InitializeLinksEveryBehaviourOfItsOwnerTypeAndStartsIt) {
    Owner* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    mvSceneLinkedSMB<Owner>::Initialize(animator, owner);
    for (PhaseLog* b : {moveLog, airLog}) {
        EXPECT_EQ(b->behaviour.get(), owner);
        EXPECT_EQ(b->starts, 1);
        EXPECT_EQ(b->startedWith, animator);
    }
    // Behaviours linked to another type are left alone.
    EXPECT_FALSE(animator->GetBehaviour<OtherLink>()->behaviour);
    // InternalInitialize links one behaviour only.
    Owner* second = GameObject::Create("Second")->AddComponent<Owner>();
    airLog->InternalInitialize(animator, second);
    EXPECT_EQ(airLog->behaviour.get(), second);
    EXPECT_EQ(moveLog->behaviour.get(), owner);
    // Linking again also starts again: one start came from Initialize, the second from
    // InternalInitialize.
    EXPECT_EQ(airLog->starts, 2);
    mvSceneLinkedSMB<Owner>::Initialize(nullptr, owner);  // no animator: nothing happens
}

}  // namespace
