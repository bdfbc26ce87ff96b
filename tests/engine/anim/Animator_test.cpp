/*
 * Checks the animator component on real game objects: the events, state behaviours and root motion
 * it passes on, the clock it follows, and what it reports when a call is wrong. A test builds a
 * controller in code, gives it to an animator and then advances time, either by calling Update on
 * that animator or by stepping the whole engine. The small components and behaviours defined here
 * receive the calls and write them down as text. Behaviours put on a controller are templates:
 * each animator works with its own copies, so results are read from the animator.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "tests/support/EngineFixture.h"

using P = AnimatorControllerParameterType;
using M = AnimatorConditionMode;
using Log = std::shared_ptr<std::vector<std::string>>;

namespace {

class AnimatorTest : public EngineTest {
protected:
    static AnimatorState* State(AnimatorStateMachine* m, const std::string& name, float length,
                                bool loop) {
        AnimatorState* s = m->AddState(name);
        s->length = length;
        s->loop = loop;
        return s;
    }
    // Returns an animator on a new object with its controller already set. Behaviours must be
    // added to the controller before this, with their labels and logs filled in, because the
    // animator gets copies. The object's name turns up in reported errors.
    Animator* Make(const std::shared_ptr<AnimatorController>& c, const char* name = "Hero") {
        GameObject* g = GameObject::Create(name);
        auto* a = g->AddComponent<Animator>();
        a->runtimeAnimatorController(c);
        return a;
    }
    // Counting matches, rather than asking whether there is one, is what lets a test show that a
    // repeated mistake is reported once.
    static int Warnings(std::string_view fragment) {
        int n = 0;
        for (const auto& t : Debug::CapturedText(LogType::Warning))
            if (t.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

// Has one method for each kind of event argument used below: none, int, float, string and object.
class Receiver : public ScriptComponent {
public:
    // Animation events find methods by the names registered here, so a method left out could not
    // be reached. Say is private and is registered as such, yet an event still calls it.
    static void DefineClass(ClassDefinition<Receiver>& c) {
        c.Method("OnStep", &Receiver::OnStep)
            .Method("Damage", &Receiver::Damage)
            .Method("Scale", &Receiver::Scale)
            .Method("Aim", &Receiver::Aim)
            .PrivateMethod("Say", &Receiver::Say);
    }
    std::vector<std::string> log;
    void OnStep() { log.push_back("step"); }
    void Damage(int v) { log.push_back("damage " + std::to_string(v)); }
    // to_string writes six decimals, so 2.5 becomes "2.500000" and the cut leaves "2.50".
    void Scale(float v) { log.push_back("scale " + std::to_string(v).substr(0, 4)); }
    // The argument can be null: an event whose target has been destroyed still fires.
    void Aim(Transform* t) { log.push_back(std::string("aim ") + (t ? t->name() : "none")); }

private:
    void Say(std::string s) { log.push_back("say " + s); }
};

// Shares the method name OnStep with Receiver, to show that one event reaches both components on
// the object.
class OtherReceiver : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<OtherReceiver>& c) {
        c.Method("OnStep", &OtherReceiver::OnStep);
    }
    int steps = 0;
    void OnStep() { ++steps; }
};

// Logs its callbacks with its label; copies share the log.
class Tracer : public StateMachineBehaviour {
public:
    Log log = std::make_shared<std::vector<std::string>>();
    std::string label;
    // Belongs to each copy, unlike the log, so it tells the animators apart.
    int updates = 0;
    void OnStateEnter(Animator*, const AnimatorStateInfo& i, int layer) override {
        log->push_back(label + " enter " + std::to_string(layer));
    }
    // Both forms of OnStateEnter are called on an entry, this one second; the plus sign in the
    // line separates them.
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int, AnimatorControllerView c) override {
        log->push_back(label + " enter+" + (c.IsValid() ? "controller" : "none"));
    }
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int) override {
        log->push_back(label + " exit");
    }
    void OnStateMachineEnter(Animator*, int hash) override {
        // Machines are identified by the hash of their full path, layer name included. Any other
        // hash would show up as a question mark.
        log->push_back(label + " machine enter " +
                       (hash == Animator::StringToHash("Base Layer.Air") ? "Air" : "?"));
    }
    void OnStateMachineExit(Animator*, int hash) override {
        log->push_back(label + " machine exit " +
                       (hash == Animator::StringToHash("Base Layer.Air") ? "Air" : "?"));
    }
};

// Applies the animator's root motion in its state, as a root-motion state behaviour does.
class UseRootMotion : public StateMachineBehaviour {
public:
    void OnStateMove(Animator* animator, const AnimatorStateInfo&, int) override {
        animator->ApplyBuiltinRootMotion();
    }
};

// Merely having an OnAnimatorMove override hands the root motion to this component; with apply off
// it is computed and the object stays where it is.
class MoveHandler : public ScriptComponent {
public:
    int moves = 0;
    bool apply = false;
    void OnAnimatorMove() override {
        ++moves;
        if (apply) {
            auto* a = GetComponent<Animator>();
            a->ApplyBuiltinRootMotion();
            a->ApplyBuiltinRootMotion();  // once per update only
        }
    }
};

}  // namespace

TEST_F(AnimatorTest, EventsCallNamedMethodsOfTheObjectsComponentsWithTheirArgument) {
    auto c = std::make_shared<AnimatorController>("events");
    AnimatorState* s = State(c->AddLayer("Base Layer")->stateMachine(), "Attack", 1, true);
    GameObject* target = GameObject::Create("Target");
    s->AddEvent(0.0f, "OnStep");
    s->AddEvent(0.2f, "Damage", 5);
    s->AddEvent(0.4f, "Scale", 2.5f);
    s->AddEvent(0.6f, "Say", "hi");
    s->AddEvent(0.8f, "Aim", target->transform());
    s->AddEvent(0.9f, "Nobody");
    Animator* a = Make(c);
    auto* r = a->gameObject()->AddComponent<Receiver>();
    auto* other = a->gameObject()->AddComponent<OtherReceiver>();
    // One update crosses all six event times of the 1 s clip, from 0 to 0.9, so the calls arrive
    // in time order.
    a->Update(0.95f);
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"step", "damage 5", "scale 2.50", "say hi", "aim Target"}));
    EXPECT_EQ(other->steps, 1);
    Object::Destroy(target);
    // Destruction is carried out by an engine step. The step is short enough that no event time is
    // crossed by it.
    Engine::Step(0.01f);  // the target is gone; its event argument reads as none
    r->log.clear();
    // A full second runs through the loop once more, crossing the start of the next loop first, so
    // the list begins with "step" again.
    a->Update(1.0f);
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"step", "damage 5", "scale 2.50", "say hi", "aim none"}));
    EXPECT_EQ(Warnings("'Nobody'"), 1);  // once, though it fired on every loop
}

TEST_F(AnimatorTest, StateBehavioursAreCopiedPerAnimatorAndCalledInOrder) {
    auto c = std::make_shared<AnimatorController>("behaviours");
    c->AddParameter("Air", P::Bool);
    AnimatorStateMachine* base = c->AddLayer("Base Layer")->stateMachine();
    AnimatorState* idle = State(base, "Idle", 1, true);
    AnimatorStateMachine* air = base->AddStateMachine("Air");
    AnimatorState* fall = State(air, "Fall", 1, true);
    Tracer* onIdle = idle->AddStateMachineBehaviour<Tracer>();
    onIdle->label = "idle";
    Tracer* onAir = air->AddStateMachineBehaviour<Tracer>();
    onAir->label = "air";
    // Both behaviours must write to one log for their order to be compared. It has to be set
    // before Make, since the copies take over the pointer they find.
    onAir->log = onIdle->log;
    idle->AddTransition(air)->AddCondition(M::If, 0, "Air").duration = 0.1f;
    fall->AddTransition(idle)->AddCondition(M::IfNot, 0, "Air").duration = 0;
    Log log = onIdle->log;

    Animator* a = Make(c);
    // A second animator on the same controller that is never updated, so its count can stay at 0
    // while the first one's grows.
    Animator* b = Make(c, "Other");
    a->Update(0.1f);
    a->Update(0.1f);
    a->SetBool("Air", true);
    // Idle is updated here for the second time and then the blend begins. The next update, Idle's
    // third, completes the blend of 0.1 s.
    a->Update(0.1f);
    a->Update(0.1f);
    a->SetBool("Air", false);
    a->Update(0.1f);
    EXPECT_EQ(*log, (std::vector<std::string>{
                        "idle enter 0", "idle enter+controller",  // first update
                        "air machine enter Air", "air enter 0",   // blend into Air.Fall
                        "air enter+controller", "idle exit",      // blend done
                        "idle enter 0", "idle enter+controller",  // back, instantly
                        "air exit", "air machine exit Air"}));
    // One copy for each of the two states' behaviours, Idle's first, which is why GetBehaviour
    // below returns that one.
    ASSERT_EQ(a->GetBehaviours<Tracer>().size(), 2u);
    EXPECT_EQ(a->GetBehaviour<Tracer>()->updates, 3);  // Idle's: the entering update is not one
    EXPECT_EQ(b->GetBehaviour<Tracer>()->updates, 0);  // its own copy
    EXPECT_NE(a->GetBehaviour<Tracer>(), onIdle);
    EXPECT_TRUE(a->GetBehaviours<UseRootMotion>().empty());
}

TEST_F(AnimatorTest, RootMotionMovesAtTheStateSpeedUnlessTakenOver) {
    auto c = std::make_shared<AnimatorController>("motion");
    AnimatorStateMachine* base = c->AddLayer("Base Layer")->stateMachine();
    AnimatorState* walk = State(base, "Walk", 1, true);
    walk->rootVelocity = Vector3(0, 0, 2);
    AnimatorState* turn = State(base, "Turn", 1, true);
    turn->rootAngularVelocity = Vector3(0, 90, 0);
    AnimatorState* roll = State(base, "Roll", 1, false);
    roll->rootVelocity = Vector3(0, 0, 4);
    roll->AddStateMachineBehaviour<UseRootMotion>();

    Animator* a = Make(c);
    Transform* t = a->transform();
    // Root velocity is in the object's own space: 2 units/s along its z for 0.5 s is 1 unit, and
    // facing +x turns that into (1, 0, 0).
    t->rotation(Quaternion::Euler(0, 90, 0));  // facing +x
    a->applyRootMotion(true);
    a->Update(0.5f);
    EXPECT_TRUE(a->deltaPosition() == Vector3(1, 0, 0));
    EXPECT_TRUE(t->position() == Vector3(1, 0, 0));
    // The animator's speed scales the motion along with the clip: 0.5 s at speed 2 covers 1 s of
    // clip, 2 units more, from x = 1 to 3.
    a->speed(2);
    a->Update(0.5f);
    EXPECT_TRUE(t->position() == Vector3(3, 0, 0));
    a->speed(1);

    a->Play("Turn");
    // 90 degrees per second for half a second adds 45 to the 90 the object already faces.
    a->Update(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 135, 1e-3);
    EXPECT_TRUE(t->position() == Vector3(3, 0, 0));

    // Off: computed, not applied. A state with a move behaviour applies it all the same.
    a->applyRootMotion(false);
    t->rotation(Quaternion::identity);
    a->Play("Walk");
    a->Update(0.25f);
    // deltaPosition is filled in even when the motion is not applied, so a script can use it by
    // itself: 0.25 s at 2 units/s.
    EXPECT_TRUE(a->deltaPosition() == Vector3(0, 0, 0.5f));
    EXPECT_TRUE(t->position() == Vector3(3, 0, 0));
    a->Play("Roll");
    // Roll's behaviour applies the motion itself: 0.25 s at 4 units/s moves z from 0 to 1.
    a->Update(0.25f);
    EXPECT_TRUE(t->position() == Vector3(3, 0, 1));
    a->Update(1.0f);  // the clip ends 0.75 s in: no motion past its end
    EXPECT_TRUE(t->position() == Vector3(3, 0, 4));

    // A component with OnAnimatorMove takes over; it may apply the motion once per update.
    auto* h = a->gameObject()->AddComponent<MoveHandler>();
    a->applyRootMotion(true);
    // The explicit time restarts Walk, and its loop keeps the motion going, unlike Roll, whose
    // clip has ended.
    a->Play("Walk", 0, 0);
    a->Update(0.5f);
    EXPECT_EQ(h->moves, 1);
    EXPECT_TRUE(t->position() == Vector3(3, 0, 4));
    h->apply = true;
    // The handler applies the motion twice in this update, yet z grows by 1 and not by 2.
    a->Update(0.5f);
    EXPECT_TRUE(t->position() == Vector3(3, 0, 5));
}

namespace {
// Stands in for the physics layer's hook: records each call; `take` says a body moved. A plain
// function hook, so its record is static: Start() clears it for each run.
struct BodyMover {
    static inline std::vector<std::string> calls;
    static inline bool take = true;
    static void Start() {
        calls.clear();
        take = true;
        // The hook is shared by all animators and stays installed until it is set to null, so the
        // test that calls Start has to take it out again.
        engine::detail::SetRootMotionBodyMover(&Move);
    }
    // The result decides who moves: true means the motion has been dealt with and the transform is
    // left alone, false lets the animator move the transform.
    static bool Move(GameObject& g, const Vector3& d, const Quaternion&, float dt, bool step) {
        calls.push_back(fmt::format("{} {:.2f} {:.2f} {}", g.name(), d.z, dt, step));
        return take;
    }
};
}  // namespace

// A body on the object takes the motion instead of the transform.
TEST_F(AnimatorTest, RootMotionReachesTheBodyMoverWhenOneTakesIt) {
    auto c = std::make_shared<AnimatorController>("body");
    State(c->AddLayer("Base Layer")->stateMachine(), "Walk", 1, true)->rootVelocity =
        Vector3(0, 0, 2);
    Animator* a = Make(c, "Body");
    a->applyRootMotion(true);
    BodyMover::Start();
    // The mover is offered 0.5 s at 2 units/s, 1 unit along z, and takes it, so the transform
    // stays at zero.
    a->Update(0.5f);
    EXPECT_TRUE(a->transform()->position() == Vector3::zero);
    BodyMover::take = false;  // no body: the transform moves
    // The mover is still asked first, which is why its list gets a second, equal entry although it
    // declines.
    a->Update(0.5f);
    EXPECT_TRUE(a->transform()->position() == Vector3(0, 0, 1));
    BodyMover::take = true;
    a->updateMode(AnimatorUpdateMode::AnimatePhysics);
    // Under AnimatePhysics the update comes from the fixed step: 0.02 s at 2 units/s is 0.04, and
    // the last argument is now true, where it was false for a direct Update.
    Engine::Step(Time::fixedDeltaTime());
    // Taken out before the comparison, so that later tests do not run into this hook.
    engine::detail::SetRootMotionBodyMover(nullptr);
    EXPECT_EQ(BodyMover::calls,
              (std::vector<std::string>{"Body 1.00 0.50 false", "Body 1.00 0.50 false",
                                        "Body 0.04 0.02 true"}));
}

TEST_F(AnimatorTest, UpdateModesPickTheirClock) {
    auto c = std::make_shared<AnimatorController>("clock");
    State(c->AddLayer("Base Layer")->stateMachine(), "Loop", 10, true);
    Animator* normal = Make(c, "Normal");
    Animator* unscaled = Make(c, "Unscaled");
    unscaled->updateMode(AnimatorUpdateMode::UnscaledTime);
    Animator* physics = Make(c, "Physics");
    physics->updateMode(AnimatorUpdateMode::AnimatePhysics);
    // The clip lasts 10 s, so normalised time times 10 is the number of seconds each animator has
    // played.
    auto time = [](Animator* a) { return a->GetCurrentAnimatorStateInfo(0).normalizedTime * 10; };

    Engine::Step(0.1f);
    EXPECT_NEAR(time(normal), 0.1f, 1e-4);
    EXPECT_NEAR(time(unscaled), 0.1f, 1e-4);
    EXPECT_NEAR(time(physics), Time::fixedTime(), 1e-4);  // whole fixed steps
    Time::timeScale(0);
    // With the time scale at 0 the normal clock stands still and no fixed steps run, while the
    // unscaled one gains 5 times 0.1 s, from 0.1 to 0.6.
    for (int i = 0; i < 5; ++i) Engine::Step(0.1f);
    EXPECT_NEAR(time(normal), 0.1f, 1e-4);
    EXPECT_NEAR(time(unscaled), 0.6f, 1e-4);
    EXPECT_NEAR(time(physics), Time::fixedTime(), 1e-4);
    // Set back to 1 so that time really passes in the step below and the zero read after it comes
    // from the disabling, not from a pause.
    Time::timeScale(1);

    normal->gameObject()->SetActive(false);  // inactive objects are not updated
    Engine::Step(0.1f);
    normal->gameObject()->SetActive(true);
    EXPECT_NEAR(time(normal), 0.0f, 1e-4);  // and disabling reset it
}

TEST_F(AnimatorTest, DisableAndControllerSwapResetUnlessKept) {
    auto c = std::make_shared<AnimatorController>("first");
    c->AddParameter("Hp", P::Int);
    AnimatorStateMachine* base = c->AddLayer("Base Layer")->stateMachine();
    State(base, "Idle", 1, true);
    State(base, "Run", 1, true)->AddEvent(0.5f, "Swap");
    Animator* a = Make(c);
    a->SetInteger("Hp", 7);
    a->Play("Run");
    a->Update(0.1f);
    // Disabling drops parameter values back to their defaults and the layer back to its first
    // state.
    a->enabled(false);
    a->enabled(true);
    EXPECT_EQ(a->GetInteger("Hp"), 0);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // With this on, the same steps as above keep both the value and the state.
    a->keepAnimatorStateOnDisable(true);
    a->SetInteger("Hp", 7);
    a->Play("Run");
    a->Update(0.1f);
    a->enabled(false);
    a->enabled(true);
    EXPECT_EQ(a->GetInteger("Hp"), 7);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    // Swapped from an animation event: the update finishes on the old controller.
    auto swim = std::make_shared<AnimatorController>("second");
    State(swim->AddLayer("Base Layer")->stateMachine(), "Swim", 1, true);
    class Swapper : public ScriptComponent {
    public:
        static void DefineClass(ClassDefinition<Swapper>& d) { d.Method("Swap", &Swapper::Swap); }
        std::shared_ptr<AnimatorController> next;
        // Runs inside the animator's own update, called by the event at 0.5 of Run.
        void Swap() { GetComponent<Animator>()->runtimeAnimatorController(next); }
    };
    a->gameObject()->AddComponent<Swapper>()->next = swim;
    // Passes the Swap event. Once Update returns, the new controller is in place with its own
    // states and without the old parameters.
    a->Update(0.5f);
    EXPECT_EQ(a->runtimeAnimatorController(), swim);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Swim"));
    EXPECT_EQ(a->parameterCount(), 0);
    // Reading a missing parameter twice warns once, and the warning names the controller now in
    // use.
    a->GetInteger("Hp");
    a->GetInteger("Hp");
    EXPECT_EQ(Warnings("controller 'second' has no parameter 'Hp'"), 1);

    // An animator without a controller may still be updated; it then has no state to report.
    a->runtimeAnimatorController(nullptr);
    a->Update(0.1f);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Swim"));
}

TEST_F(AnimatorTest, BonesAndMatchTarget) {
    auto c = std::make_shared<AnimatorController>("climb");
    State(c->AddLayer("Base Layer")->stateMachine(), "Climb", 1, false);
    Animator* a = Make(c);
    GameObject* hand = GameObject::Create("RightHand");
    // Passing false keeps the local values as they are, so with the animator at the origin the
    // hand starts at (0.5, 1, 0) in the world.
    hand->transform()->SetParent(a->transform(), false);
    hand->transform()->localPosition(Vector3(0.5f, 1, 0));
    EXPECT_FALSE(a->isHuman());
    // Giving the animator a single bone is enough for it to count as human; bones that were not
    // set read as null.
    a->SetBoneTransform(HumanBone::RightHand, hand->transform());
    EXPECT_TRUE(a->isHuman());
    EXPECT_EQ(a->GetBoneTransform(HumanBone::RightHand), hand->transform());
    EXPECT_EQ(a->GetBoneTransform(HumanBone::Head), nullptr);

    // The hand reaches (2, 3, 0) at half the clip; y only at half weight.
    a->Update(0.0f);
    // The last two numbers are the window in normalised time, 0.25 to 0.5 of the 1 s clip. The
    // weights scale how much of the way is covered on each axis.
    a->MatchTarget(Vector3(2, 3, 0), Quaternion::identity, BodyTarget::RightHand,
                   TargetMatchWeights(Vector3(1, 0.5f, 1), 0), 0.25f, 0.5f);
    EXPECT_TRUE(a->isMatchingTarget());
    a->Update(0.2f);  // before the window
    EXPECT_TRUE(hand->transform()->position() == Vector3(0.5f, 1, 0));
    // The clip is now at 0.375, the middle of the window, so x has gone half of the way from 0.5
    // to 2, which is 1.25.
    a->Update(0.175f);  // half way through the window
    EXPECT_NEAR(hand->transform()->position().x, 1.25f, 1e-4);
    // Past the window the match is complete and ends by itself. x arrives at 2, and y covers half
    // of the way from 1 to 3, so it stops at 2.
    a->Update(0.5f);
    EXPECT_TRUE(hand->transform()->position() == Vector3(2, 2, 0));
    EXPECT_FALSE(a->isMatchingTarget());
    // The clip stands at 0.875, so a window that ends at 0.5 can no longer be met and the request
    // is not taken up.
    a->MatchTarget(Vector3(9, 9, 9), Quaternion::identity, BodyTarget::Root,
                   TargetMatchWeights(Vector3::one, 1), 0, 0.5f);  // already past the end
    EXPECT_FALSE(a->isMatchingTarget());
}

// Throws on entry, so that a test can see whether the behaviours after it still get their call.
class Thrower : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int) override {
        throw std::runtime_error("bad enter");
    }
};

TEST_F(AnimatorTest, FaultsAreReportedAndTheUpdateGoesOn) {
    auto c = std::make_shared<AnimatorController>("names");
    c->AddParameter("Speed", P::Float);
    AnimatorState* idle = State(c->AddLayer("Base Layer")->stateMachine(), "Idle", 1, true);
    idle->AddStateMachineBehaviour<Thrower>();
    // Added after the throwing behaviour on purpose of the order: its entry line proves that the
    // exception did not stop the rest.
    Tracer* after = idle->AddStateMachineBehaviour<Tracer>();
    after->label = "after";
    Animator* a = Make(c);
    a->Update(0.1f);
    // The report names the behaviour's class, the callback, the object and the exception's own
    // text.
    EXPECT_TRUE(LoggedError("Exception in Thrower.OnStateEnter of 'Hero': bad enter"));
    EXPECT_EQ(a->GetBehaviour<Tracer>()->log->front(), "after enter 0");

    // Three rounds of the same three mistakes, a wrong name, a wrong type and a missing layer,
    // must leave one warning for each of them and not three.
    for (int i = 0; i < 3; ++i) {
        a->SetFloat("Sped", 1);
        a->SetInteger("Speed", 1);
        a->GetCurrentAnimatorStateInfo(2);
    }
    EXPECT_EQ(Warnings("no parameter 'Sped'"), 1);
    EXPECT_EQ(Warnings("parameter 'Speed' is not an int"), 1);
    EXPECT_EQ(Warnings("layer 2"), 1);
    a->Play("Jump");
    EXPECT_EQ(Warnings("no state 'Jump'"), 1);
    EXPECT_EQ(a->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(a->GetLayerName(0), "Base Layer");
}
