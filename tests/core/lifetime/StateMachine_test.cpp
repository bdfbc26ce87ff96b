// StateMachine: states are added once with one Init, a change to the current state does
// nothing, none exits the current state, and transitions asked for during one are ignored.
#include "core/lifetime/StateMachine.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// One log shared by all the states, so calls on different objects end up in a single order that a
// test can compare. As a global it outlives each fixture, which is why SetUp clears it.
std::vector<std::string> g_log;

class Idle : public RVState {
public:
    void Init() override { g_log.push_back("idle init"); }
    void AddListeners() override { g_log.push_back("idle listen"); }
    void RemoveListeners() override { g_log.push_back("idle unlisten"); }
};

class Walk : public RVState {
public:
    StateMachine* machine = nullptr;
    void Init() override { g_log.push_back("walk init"); }
    void AddListeners() override { g_log.push_back("walk listen"); }
    void RemoveListeners() override { g_log.push_back("walk unlisten"); }
    // The base call comes first, and the expected logs rest on that: "walk listen" is recorded
    // ahead of "walk enter".
    void Enter() override {
        RVState::Enter();
        g_log.push_back("walk enter");
        if (machine) machine->ChangeState<Idle>();  // ignored: a transition is under way
    }
    void Exit() override {
        RVState::Exit();
        g_log.push_back("walk exit");
    }
};

// Inherits Walk's logging too, so a Sprint writes "walk ..." entries to the log.
class Sprint : public Walk {};

class StateMachineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        machine = GameObject::Create("Hero")->AddComponent<StateMachine>();
    }
    StateMachine* machine = nullptr;
};

TEST_F(StateMachineTest, TransitionsExitAndEnterOnceAndIgnoreNestedRequests) {
    EXPECT_FALSE(machine->IsInState<Idle>());
    machine->ChangeState<Idle>();
    machine->ChangeState<Idle>();  // already current: nothing
    EXPECT_EQ(g_log, (std::vector<std::string>{"idle init", "idle listen"}));
    EXPECT_TRUE(machine->IsInState<Idle>());

    g_log.clear();
    // GetState already adds the Walk here, which puts "walk init" ahead of "idle unlisten".
    // Setting its machine arms the nested request in Enter.
    machine->GetState<Walk>()->machine = machine;
    machine->ChangeState<Walk>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"walk init", "idle unlisten", "walk listen",
                                               "walk enter"}));
    EXPECT_TRUE(machine->IsInState<Walk>());

    g_log.clear();
    machine->CurrentState(nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"walk unlisten", "walk exit"}));
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_FALSE(machine->IsInState<RVState>());
}

TEST_F(StateMachineTest, GetStateAddsOnceAndDerivedStatesCount) {
    Sprint* sprint = machine->GetState<Sprint>();
    EXPECT_EQ(machine->GetState<Sprint>(), sprint);
    EXPECT_EQ(machine->gameObject()->GetComponents<Sprint>().size(), 1u);
    // Adding a state runs Init but registers no listeners; those wait until the state becomes
    // current.
    EXPECT_EQ(g_log, std::vector<std::string>{"walk init"});
    machine->ChangeState<Sprint>();
    EXPECT_TRUE(machine->IsInState<Walk>());
    EXPECT_TRUE(machine->IsInState<Sprint>());
    EXPECT_FALSE(machine->IsInState<Idle>());
    // A destroyed state removes its listeners; the machine then has no current state.
    g_log.clear();
    // Destroying the current state takes its listeners off without running Exit, so no "walk exit"
    // is expected. The frame step lets the destruction go through before the checks.
    Object::Destroy(sprint);
    StepFrames(1);
    EXPECT_EQ(g_log, std::vector<std::string>{"walk unlisten"});
    EXPECT_EQ(machine->CurrentState(), nullptr);
}

}  // namespace
