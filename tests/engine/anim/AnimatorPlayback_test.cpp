/*
 * Drives the animator's playback core step by step, without any game object, and checks which
 * state plays, how far it has run and which callbacks it sends. A rig builds a controller in code,
 * binds it to a playback and hands a recorder to its steps, so that a test can compare plain lines
 * of text. The usual order is to add parameters and states, bind, step, and then read.
 * Cross-fades, plays and new parameter values act on the states in the next step, so most checks
 * follow one. Reading the recorder also empties it, so a list covers the time since the last
 * reading.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::detail::AnimatorHash;
using engine::detail::AnimatorPlayback;
using engine::detail::ParameterStatus;
using engine::detail::PlaybackListener;
using P = AnimatorControllerParameterType;
using M = AnimatorConditionMode;

namespace {

// Records every callback of the playback as one line: "enter Base Layer.Idle", "event Hit".
struct Recorder : PlaybackListener {
    // Must point at the playback being stepped before the first state or machine callback arrives,
    // because those callbacks look names up through it. Rig::Bind sets it.
    const AnimatorPlayback* playback = nullptr;
    std::vector<std::string> log;
    // Callbacks carry indices into the compiled controller, not names. The compiled state keeps a
    // link to the state it was built from, and that one knows its full path.
    std::string Name(int layer, int state) const {
        return playback->compiled()->layers[layer].states[state].source->fullPath();
    }
    void StateEnter(int l, int s, const AnimatorStateInfo&) override {
        log.push_back("enter " + Name(l, s));
    }
    void StateUpdate(int l, int s, const AnimatorStateInfo&) override {
        log.push_back("update " + Name(l, s));
    }
    void StateExit(int l, int s, const AnimatorStateInfo&) override {
        log.push_back("exit " + Name(l, s));
    }
    void StateMachineEnter(int l, int m) override {
        log.push_back("machine enter " +
                      playback->compiled()->layers[l].machines[m].source->fullPath());
    }
    void StateMachineExit(int l, int m) override {
        log.push_back("machine exit " +
                      playback->compiled()->layers[l].machines[m].source->fullPath());
    }
    void Event(int, int, const AnimationEvent& e, const AnimatorStateInfo&) override {
        log.push_back("event " + e.functionName);
    }
    // Leaves the log empty, so the next expectation sees just what later steps add.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // Keeps the event lines and cuts the six characters of "event " off. It goes through Take, so
    // enter, update and exit lines logged since the last reading are dropped as well.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (auto& l : Take())
            if (l.rfind("event ", 0) == 0) out.push_back(l.substr(6));
        return out;
    }
};

// A controller with one layer, a playback and a recorder. Unless a test sets defaultState, the
// state added first is the one that plays after binding, so the order of the State calls matters.
struct Rig {
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("test");
    AnimatorStateMachine* base = controller->AddLayer("Base Layer")->stateMachine();
    AnimatorPlayback playback;
    Recorder rec;

    AnimatorState* State(AnimatorStateMachine* m, const std::string& name, float length,
                         bool loop) {
        AnimatorState* s = m->AddState(name);
        s->length = length;
        s->loop = loop;
        return s;
    }
    // Called once the controller has its states and parameters; the recorder gets its pointer here
    // too, so a step before Bind would have no names to log.
    void Bind() {
        playback.Bind(controller);
        rec.playback = &playback;
    }
    void Step(float dt) { playback.Step(dt, rec); }
    // Looks at the current state. During a blend that is still the state being left; the one being
    // entered is found through NextInfo.
    bool Is(int layer, const char* name) const { return playback.CurrentInfo(layer).IsName(name); }
};

}  // namespace

TEST(AnimatorPlayback, HashesAreStableAndInfoMatchesShortAndFullNames) {
    EXPECT_EQ(AnimatorHash(""), 0);
    // Hashes are signed ints, and this value is above the largest positive one, so the cast makes
    // the expected number negative as well.
    EXPECT_EQ(AnimatorHash("123456789"), static_cast<int>(0xCBF43926u));  // CRC-32 check value
    Rig r;
    AnimatorStateMachine* sub = r.base->AddStateMachine("Air");
    AnimatorState* fall = r.State(sub, "Fall", 1, true);
    fall->SetTag("fall");
    // The base machine has no state of its own here; its default may be a state inside a nested
    // machine.
    r.base->defaultState = fall;
    r.Bind();
    // The info can be read right after binding, before any step has run.
    const AnimatorStateInfo info = r.playback.CurrentInfo(0);
    EXPECT_TRUE(info.IsName("Fall"));
    EXPECT_TRUE(info.IsName("Base Layer.Air.Fall"));
    EXPECT_FALSE(info.IsName("Base Layer.Fall"));
    EXPECT_TRUE(info.IsTag("fall"));
    EXPECT_EQ(info.fullPathHash, AnimatorHash("Base Layer.Air.Fall"));
    EXPECT_FALSE(r.playback.CurrentInfo(3).IsName("Fall"));  // no such layer: empty info
    EXPECT_FALSE(AnimatorStateInfo{}.IsTag(""));
}

// Time in a blend is traced with a 1 s Idle and a 2 s Run, so that seconds and normalised time
// cannot be mistaken for each other.
TEST(AnimatorPlayback, CrossFadeInFixedTimeBlendsForItsDurationAndReportsTheNextState) {
    Rig r;
    r.State(r.base, "Idle", 1, true);
    r.State(r.base, "Run", 2, true);
    r.Bind();
    r.Step(0.5f);
    // Layer -1 leaves the layer to be found from the state. The true flag makes 0.25 a time in
    // seconds; with false, as further down, the duration is a fraction.
    ASSERT_TRUE(r.playback.CrossFade(AnimatorHash("Run"), -1, 0.25f, true, 0, false));
    EXPECT_FALSE(r.playback.IsInTransition(0));  // applied at the next step
    // The queued fade starts before this step advances time, so the step already counts towards
    // it: 0.1 of 0.25 s is 0.4, while Idle moves from 0.5 to 0.6.
    r.Step(0.1f);
    ASSERT_TRUE(r.playback.IsInTransition(0));
    EXPECT_TRUE(r.Is(0, "Idle"));
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.6f, 1e-5);
    AnimatorStateInfo next = r.playback.NextInfo(0);
    EXPECT_TRUE(next.IsName("Run"));
    EXPECT_NEAR(next.normalizedTime, 0.05f, 1e-5);  // 0.1 s of a 2 s clip
    EXPECT_NEAR(r.playback.TransitionInfo(0).normalizedTime, 0.4f, 1e-5);
    r.Step(0.1f);
    EXPECT_TRUE(r.playback.IsInTransition(0));
    r.Step(0.05f);  // 0.25 s reached
    EXPECT_FALSE(r.playback.IsInTransition(0));
    EXPECT_TRUE(r.Is(0, "Run"));
    // Run kept the time it gained while blending in: 0.1 + 0.1 + 0.05 s of a 2 s clip is 0.125.
    // The end of the blend does not restart it.
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.125f, 1e-5);
    EXPECT_FALSE(r.playback.NextInfo(0).IsName("Run"));

    // Normalised duration and offset: half of Idle's length, Idle starting a quarter in.
    ASSERT_TRUE(r.playback.CrossFade(AnimatorHash("Idle"), 0, 0.5f, false, 0.25f, false));
    // The fraction is taken of the state being left: 0.5 of Run's 2 s gives 1 s. Idle starts at
    // 0.25 and gains 0.25 s of its 1 s clip, which makes 0.5.
    r.Step(0.25f);
    EXPECT_NEAR(r.playback.TransitionInfo(0).duration, 1.0f, 1e-5);  // Run is 2 s long
    EXPECT_NEAR(r.playback.NextInfo(0).normalizedTime, 0.5f, 1e-5);
}

TEST(AnimatorPlayback, ATriggerIsConsumedByTheOneTransitionThatTakesIt) {
    Rig r;
    r.controller->AddParameter("Attack", P::Trigger);
    AnimatorState* idle = r.State(r.base, "Idle", 1, true);
    AnimatorState* hit = r.State(r.base, "Hit", 1, true);
    // Duration 0 switches within the step, with no blend. Both directions ask for the same
    // trigger, so a trigger that stayed set would bounce the layer between the two states.
    idle->AddTransition(hit)->AddCondition(M::If, 0, "Attack").duration = 0;
    hit->AddTransition(idle)->AddCondition(M::If, 0, "Attack").duration = 0;
    // A second layer listens to the same trigger; the first layer takes it first.
    AnimatorStateMachine* upper = r.controller->AddLayer("Upper")->stateMachine();
    AnimatorState* rest = r.State(upper, "Rest", 1, true);
    rest->AddTransition(r.State(upper, "Wave", 1, false))->AddCondition(M::If, 0, "Attack");
    r.Bind();
    const int attack = AnimatorHash("Attack");
    r.Step(0.1f);
    r.playback.SetTrigger(attack, true);
    // Layers are worked through in order within one step: the first takes the trigger and clears
    // it, so the second finds it unset and stays in Rest.
    r.Step(0.1f);
    EXPECT_TRUE(r.Is(0, "Hit"));
    EXPECT_TRUE(r.Is(1, "Rest"));
    EXPECT_FALSE(r.playback.IsInTransition(1));
    bool set = true;
    // A trigger can be read like a bool, which shows whether it is still waiting to be taken.
    EXPECT_EQ(r.playback.GetBool(attack, set), ParameterStatus::Ok);
    EXPECT_FALSE(set);
    r.Step(0.1f);
    EXPECT_TRUE(r.Is(0, "Hit"));  // Hit -> Idle needs the trigger again

    r.playback.SetTrigger(attack, true);
    r.playback.SetTrigger(attack, false);  // reset before anything took it
    r.Step(0.1f);
    EXPECT_TRUE(r.Is(0, "Hit"));
    r.playback.SetTrigger(attack, true);
    r.Step(0.1f);
    EXPECT_TRUE(r.Is(0, "Idle"));
    EXPECT_TRUE(r.Is(1, "Rest"));
}

// The clip is 1 s long with events at 0, 0.5 and 1, so step lengths read directly as normalised
// time.
TEST(AnimatorPlayback, EventsFireOnceEachInOrderAcrossLargeFramesAndLoops) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> steps;
        // Needs one entry for each step, an empty list where nothing fires, because the loop below
        // indexes both by the same number.
        std::vector<std::vector<std::string>> fired;  // per step
    };
    // In the first case time runs 0.3, 0.6, 0.9, 1.2: the last step crosses 1.0, which is the end
    // of one loop and the start of the next, so End comes before Start. In the backward case it
    // runs 0.2, -0.3, -0.6: the second step crosses 0, the third -0.5.
    const std::vector<Case> cases = {
        {"small steps, looping",
         true,
         {0.3f, 0.3f, 0.3f, 0.3f},
         {{"Start"}, {"Mid"}, {}, {"End", "Start"}}},
        // One frame over 2.7 loops: each event once, in the order first crossed.
        {"one frame over several loops",
         true,
         {0.2f, 2.7f, 0.05f},
         {{"Start"}, {"Mid", "End", "Start"}, {}}},
        {"whole clip in one frame, once", false, {5.0f, 1.0f}, {{"Start", "Mid", "End"}, {}}},
        {"end of a clip that does not loop",
         false,
         {0.4f, 0.7f, 0.5f},
         {{"Start"}, {"Mid", "End"}, {}}},
        {"time scale zero still fires the start",
         true,
         {0.0f, 0.0f, 0.6f},
         {{"Start"}, {}, {"Mid"}}},
        // Backwards over the loop point: the start of this loop, then the end of the last.
        {"playing backwards", true, {0.2f, -0.5f, -0.3f}, {{"Start"}, {"Start", "End"}, {"Mid"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        AnimatorState* s = r.State(r.base, "Clip", 1, c.loop);
        r.State(r.base, "Other", 1, true);
        // Added out of time order on purpose of the check: the expected lists are sorted by time,
        // not by the order of these calls.
        s->AddEvent(0.5f, "Mid");
        s->AddEvent(1.0f, "End");
        s->AddEvent(0.0f, "Start");
        r.Bind();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            r.Step(c.steps[i]);
            EXPECT_EQ(r.rec.Events(), c.fired[i]) << "step " << i;
        }
    }
}

TEST(AnimatorPlayback, EventsOfBothStatesFireDuringACrossFadeAndAPlayedStateStartsAtItsTime) {
    Rig r;
    AnimatorState* a = r.State(r.base, "A", 1, true);
    AnimatorState* b = r.State(r.base, "B", 1, false);
    a->AddEvent(0.9f, "A90");
    b->AddEvent(0.0f, "B0");
    b->AddEvent(0.2f, "B20");
    r.Bind();
    r.Step(0.8f);
    r.rec.Take();
    // A goes from 0.8 to 1.05 and passes 0.9, while B goes from 0 to 0.25 and passes 0 and 0.2.
    // Events of the state being left come before those of the one coming in.
    r.playback.CrossFade(AnimatorHash("B"), 0, 0.5f, true, 0, false);
    r.Step(0.25f);
    EXPECT_EQ(r.rec.Events(), (std::vector<std::string>{"A90", "B0", "B20"}));
    // Play at a time: events before it do not fire, the one at it does.
    r.playback.Play(AnimatorHash("B"), 0, 0.2f);
    // A step of zero length still applies the pending Play and fires what lies exactly at the
    // start time. B0 at 0 lies before it and stays silent.
    r.Step(0.0f);
    EXPECT_EQ(r.rec.Events(), (std::vector<std::string>{"B20"}));
}

TEST(AnimatorPlayback, StateAndStateMachineCallbacksComeInOrder) {
    Rig r;
    r.controller->AddParameter("Air", P::Bool);
    AnimatorState* idle = r.State(r.base, "Idle", 1, true);
    AnimatorStateMachine* air = r.base->AddStateMachine("Air");
    AnimatorState* fall = r.State(air, "Fall", 1, true);
    auto* in = idle->AddTransition(air);  // enters the machine's default state
    in->AddCondition(M::If, 0, "Air");
    in->duration = 0.2f;
    auto* out = fall->AddTransition(idle);
    out->AddCondition(M::IfNot, 0, "Air");
    out->duration = 0;
    r.Bind();
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(), (std::vector<std::string>{"enter Base Layer.Idle"}));
    r.playback.SetBool(AnimatorHash("Air"), true);
    // A transition taken on a condition is found after the playing state has been updated. Fall is
    // entered at the end of this step and gets its first update in the next one.
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(),
              (std::vector<std::string>{"update Base Layer.Idle", "machine enter Base Layer.Air",
                                        "enter Base Layer.Air.Fall"}));
    r.Step(0.1f);
    // The blend was at zero when Fall was entered, so it takes two more steps of 0.1 s to fill 0.2
    // s. Both states are updated in each, and Idle's exit comes last.
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(),
              (std::vector<std::string>{"update Base Layer.Idle", "update Base Layer.Air.Fall",
                                        "update Base Layer.Idle", "update Base Layer.Air.Fall",
                                        "exit Base Layer.Idle"}));
    EXPECT_TRUE(r.Is(0, "Fall"));
    r.playback.SetBool(AnimatorHash("Air"), false);
    // With duration 0 the new state is still entered before the old one exits, and the machine is
    // left after its state.
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(), (std::vector<std::string>{
                                "update Base Layer.Air.Fall", "enter Base Layer.Idle",
                                "exit Base Layer.Air.Fall", "machine exit Base Layer.Air"}));
    // Play replaces the playing state at the next step without an update of either.
    r.playback.SetBool(AnimatorHash("Air"), true);
    // Here the order is turned round compared with a transition: the old state exits first, then
    // the machine and the state are entered. Air is true again so that Fall's own way back to Idle
    // does not apply.
    r.playback.Play(AnimatorHash("Base Layer.Air.Fall"), -1, 0);
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(),
              (std::vector<std::string>{"exit Base Layer.Idle", "machine enter Base Layer.Air",
                                        "enter Base Layer.Air.Fall"}));
}

// For a looping state an exit time of 0.75 comes round in every loop, at 0.75, 1.75 and so on, and
// the transition can be taken only in a step that crosses such a point.
TEST(AnimatorPlayback, ExitTimeWaitsForTheNextLoopAndHoldsPastTheEndOfAOneShot) {
    Rig r;
    r.controller->AddParameter("Go", P::Bool);
    AnimatorState* loop = r.State(r.base, "Loop", 1, true);
    AnimatorState* once = r.State(r.base, "Once", 2, false);
    AnimatorState* done = r.State(r.base, "Done", 1, true);
    auto* t1 = loop->AddTransition(once);
    t1->hasExitTime = true;
    t1->exitTime = 0.75f;
    t1->duration = 0;
    t1->AddCondition(M::If, 0, "Go");
    auto* t2 = once->AddTransition(done);
    t2->hasExitTime = true;
    t2->exitTime = 1;
    t2->duration = 0;
    // The second transition has no condition; reaching its exit time is enough.
    r.Bind();
    r.Step(0.8f);  // passes 0.75 while Go is false
    r.playback.SetBool(AnimatorHash("Go"), true);
    r.Step(0.5f);  // 1.3: not at an exit point
    EXPECT_TRUE(r.Is(0, "Loop"));
    r.Step(0.5f);  // 1.8 passes 1.75
    EXPECT_TRUE(r.Is(0, "Once"));
    // Once started from 0 when it was entered, so this brings it to 1.9 of 2 s, or 0.95, just
    // short of its exit time of 1.
    r.Step(1.9f);
    EXPECT_TRUE(r.Is(0, "Once"));
    r.Step(0.2f);  // 2.1 s of 2 s
    EXPECT_TRUE(r.Is(0, "Done"));
}

TEST(AnimatorPlayback, AnyStateTransitionsComeFirstAndMayBeBarredFromRestarting) {
    Rig r;
    r.controller->AddParameter("Dead", P::Bool);
    r.controller->AddParameter("Speed", P::Float);
    AnimatorState* idle = r.State(r.base, "Idle", 1, true);
    AnimatorState* run = r.State(r.base, "Run", 1, true);
    AnimatorState* dead = r.State(r.base, "Dead", 1, false);
    idle->AddTransition(run)->AddCondition(M::Greater, 0.1f, "Speed");
    auto* any = r.base->AddAnyStateTransition(dead);
    any->AddCondition(M::If, 0, "Dead");
    any->duration = 0;
    // The Dead parameter stays true, so without this the transition would match again in later
    // steps and start the state over.
    any->canTransitionToSelf = false;
    r.Bind();
    r.Step(0.1f);
    r.playback.SetFloat(AnimatorHash("Speed"), 1);
    r.playback.SetBool(AnimatorHash("Dead"), true);
    // Both transitions out of Idle hold in this step, the one on Speed and the one from any state;
    // the latter wins.
    r.Step(0.1f);
    EXPECT_TRUE(r.Is(0, "Dead"));
    r.rec.Take();
    r.Step(0.1f);
    r.Step(0.1f);
    EXPECT_EQ(r.rec.Take(),
              (std::vector<std::string>{"update Base Layer.Dead", "update Base Layer.Dead"}));
    // Two steps of 0.1 s after entry, with no restart in between.
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.2f, 1e-5);
}

TEST(AnimatorPlayback, PlayKeepsAPlayingStateUnlessGivenATime) {
    Rig r;
    r.State(r.base, "Idle", 1, true);
    r.State(r.base, "Jump", 1, false);
    r.Bind();
    // An unknown state name or a layer the controller does not have is refused through the return
    // value.
    EXPECT_FALSE(r.playback.Play(AnimatorHash("Nope"), -1, 0));
    EXPECT_FALSE(r.playback.Play(AnimatorHash("Jump"), 4, 0));
    r.Step(0.4f);
    // kKeepTime on the state that already plays changes nothing: 0.4 + 0.1 gives 0.5. An explicit
    // time, as below, restarts it.
    r.playback.Play(AnimatorHash("Idle"), 0, AnimatorPlayback::kKeepTime);
    r.Step(0.1f);
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.5f, 1e-5);
    r.playback.Play(AnimatorHash("Idle"), 0, 0.0f);
    r.Step(0.1f);
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.1f, 1e-5);
    // During a cross-fade, Play ends both states and the layer plays only the new one.
    r.playback.CrossFade(AnimatorHash("Jump"), 0, 0.3f, true, 0, false);
    r.Step(0.1f);
    r.rec.Take();
    // In a blend even kKeepTime starts afresh: Idle is exited with Jump and entered again, so its
    // time afterwards is just the 0.1 s of this step.
    r.playback.Play(AnimatorHash("Idle"), 0, AnimatorPlayback::kKeepTime);
    r.Step(0.1f);
    EXPECT_FALSE(r.playback.IsInTransition(0));
    EXPECT_EQ(r.rec.Take(),
              (std::vector<std::string>{"exit Base Layer.Idle", "exit Base Layer.Jump",
                                        "enter Base Layer.Idle"}));
    EXPECT_NEAR(r.playback.CurrentInfo(0).normalizedTime, 0.1f, 1e-5);
}

TEST(AnimatorPlayback, ParametersCheckTypesDampAndDriveStateSpeed) {
    Rig r;
    AnimatorControllerParameter mult{"Mult", P::Float, 2.0f};
    r.controller->AddParameter(mult);
    r.controller->AddParameter("Count", P::Int);
    r.controller->AddParameter("Count", P::Float);  // duplicate: ignored
    AnimatorState* s = r.State(r.base, "Walk", 2, true);
    s->speed = 1.5f;
    s->speedParameter = "Mult";
    s->speedParameterActive = true;
    r.Bind();
    const int m = AnimatorHash("Mult"), c = AnimatorHash("Count");
    float f = 0;
    EXPECT_EQ(r.playback.GetFloat(m, f), ParameterStatus::Ok);
    EXPECT_EQ(f, 2.0f);
    // WrongType shows that the first Count, the int, is the one that was kept.
    EXPECT_EQ(r.playback.SetFloat(c, 1), ParameterStatus::WrongType);
    EXPECT_EQ(r.playback.SetInteger(c, 3), ParameterStatus::Ok);
    EXPECT_EQ(r.playback.SetBool(AnimatorHash("Missing"), true), ParameterStatus::Missing);
    r.Step(1.0f);
    const AnimatorStateInfo info = r.playback.CurrentInfo(0);
    // The reported speed is the product, 1.5 of the state times 2 of the parameter;
    // speedMultiplier holds the parameter's share alone.
    EXPECT_FLOAT_EQ(info.speed, 3.0f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5);  // 3 s of clip time over a 2 s loop

    // Damped: approaches the target without overshooting, reaches it in time; dt 0 keeps it.
    r.playback.SetFloat(m, 0);
    float prev = 0;
    for (int i = 0; i < 60; ++i) {
        // The extra arguments are the damping time and the time passed. Sixty calls of 1/60 s make
        // 1 s, five times the damping time, enough to come within 0.01 of the target.
        r.playback.SetFloat(m, 1, 0.2f, 1.0f / 60);
        r.playback.GetFloat(m, f);
        EXPECT_GE(f, prev);
        EXPECT_LE(f, 1.0f);
        prev = f;
    }
    EXPECT_NEAR(f, 1.0f, 0.01f);
    r.playback.SetFloat(m, 0.5f);
    r.playback.SetFloat(m, 1, 0.2f, 0);
    r.playback.GetFloat(m, f);
    EXPECT_EQ(f, 0.5f);
}

TEST(AnimatorPlayback, MotionSamplesWeighTheBlendAndHoldAtTheEndOfAOneShot) {
    Rig r;
    r.State(r.base, "Once", 1, false);
    r.State(r.base, "Loop", 1, true);
    r.Bind();
    r.Step(0.8f);
    r.Step(0.4f);  // only 0.2 s of clip left
    // lastMotion describes the latest step alone, so the 0.8 s played before it does not count.
    ASSERT_EQ(r.playback.lastMotion().size(), 1u);
    EXPECT_NEAR(r.playback.lastMotion()[0].clipSeconds, 0.2f, 1e-5);
    r.playback.CrossFade(AnimatorHash("Loop"), 0, 1.0f, true, 0, false);
    r.Step(0.5f);  // blend 0 -> 0.5: mean weight 0.25
    ASSERT_EQ(r.playback.lastMotion().size(), 2u);
    // The state being left comes first. Its mean weight is the rest, 1 - 0.25, and it keeps its
    // sample although its clip has already ended.
    EXPECT_NEAR(r.playback.lastMotion()[0].weight, 0.75f, 1e-5);
    EXPECT_NEAR(r.playback.lastMotion()[1].weight, 0.25f, 1e-5);
    EXPECT_NEAR(r.playback.lastMotion()[1].clipSeconds, 0.5f, 1e-5);
}

// A listener may bind another controller from inside a callback. The step in progress works on the
// old compiled data, so the swap has to wait until it is over.
TEST(AnimatorPlayback, RebindDuringAStepWaitsForTheStepToEnd) {
    Rig r;
    AnimatorState* s = r.State(r.base, "Idle", 1, true);
    s->AddEvent(0.5f, "Swap");
    r.State(r.base, "Walk", 1, true);
    auto other = std::make_shared<AnimatorController>("other");
    r.State(other->AddLayer("Base Layer")->stateMachine(), "Swim", 1, true);
    struct Swapper : Recorder {
        std::shared_ptr<AnimatorController> next;
        AnimatorPlayback* target = nullptr;
        void Event(int l, int st, const AnimationEvent& e, const AnimatorStateInfo& i) override {
            Recorder::Event(l, st, e, i);
            target->Bind(next);
            // Looks at the state directly after Bind returns, still inside the callback, to show
            // that nothing has changed yet.
            log.push_back(target->CurrentInfo(0).IsName("Idle") ? "still Idle" : "swapped");
        }
    } swapper;
    // Steps go to this listener and not to the rig's recorder, so it needs its own pointer for the
    // enter line.
    swapper.playback = &r.playback;
    swapper.next = other;
    swapper.target = &r.playback;
    r.Bind();
    r.playback.Step(0.6f, swapper);
    EXPECT_EQ(swapper.Take(),
              (std::vector<std::string>{"enter Base Layer.Idle", "event Swap", "still Idle"}));
    EXPECT_TRUE(r.Is(0, "Swim"));
    EXPECT_EQ(r.playback.controller(), other.get());
}
