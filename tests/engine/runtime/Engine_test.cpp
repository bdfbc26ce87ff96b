// The frame loop: the order of one frame (components, routines, named calls, modules,
// destruction, scene switch), the start-up return, background and return, time scale and
// fixed steps, quit.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/system/Application.h"
#include "tests/support/EngineFixture.h"

namespace {
using Log = std::vector<std::string>;
// The callbacks, modules and lambdas below append to this one log, and the tests compare it whole,
// so a missing, extra or reordered call fails. It is global so that lines written during
// destruction, such as OnDestroy, still have somewhere to go.
Log g_log;

// The words carry no object name, so a test that compares the log can have just one of these
// alive.
class Everything : public ScriptComponent {
public:
    // Invoke("Named", 0.0f) looks the method up by string, which C++ cannot do by itself; the name
    // has to be tied to the member function here.
    static void DefineClass(ClassDefinition<Everything>& c) {
        c.Method("Named", &Everything::Named);
    }
    void Awake() override { g_log.push_back("Awake"); }
    void OnEnable() override { g_log.push_back("OnEnable"); }
    void Start() override { g_log.push_back("Start"); }
    void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
    void OnDestroy() override { g_log.push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_log.push_back(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationQuit() override { g_log.push_back("Quit"); }
    void Named() { g_log.push_back("Invoke"); }
    // The push stands after the await in all three routines, so the log shows the phase that
    // resumes them, not the StartRoutine call.
    Routine Waits() {
        co_await NextFrame{};
        g_log.push_back("routine NextFrame");
    }
    Routine AtEnd() {
        co_await WaitForEndOfFrame{};
        g_log.push_back("routine EndOfFrame");
    }
    Routine AtFixed() {
        co_await WaitForFixedUpdate{};
        g_log.push_back("routine FixedUpdate");
    }
};

class Recording : public EngineModule {
public:
    // Lower values run first: in the first test -5 precedes 5 although the module with 5 was
    // registered earlier.
    int order = 0;
    std::string id = "module";
    // RegisterModule is given the address of a local variable, so the module has to take itself
    // off the engine before that storage goes away at the end of the test body.
    ~Recording() override { Engine::UnregisterModule(this); }
    void FixedStep(float) override { g_log.push_back(id + ".FixedStep"); }
    void DeliverInput() override { g_log.push_back(id + ".DeliverInput"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void EndOfFrame() override { g_log.push_back(id + ".EndOfFrame"); }
    void OnApplicationPause(bool paused) override {
        g_log.push_back(id + (paused ? ".Pause(true)" : ".Pause(false)"));
    }
    int Order() const override { return order; }
};

class EngineFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // Zero switches the fixed phase off altogether, which keeps FixedUpdate lines out of the
        // expected logs; TimeScaleAndFixedSteps checks this at its end.
        Time::fixedDeltaTime(0.0f);  // no fixed steps unless a test asks for them
    }
};

TEST_F(EngineFrameTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Recording late, early;
    late.order = 5;
    late.id = "late";
    early.order = -5;
    early.id = "early";
    // Registered in the opposite order to their Order() values, so the expected log cannot come
    // from registration order.
    Engine::RegisterModule(&late);
    Engine::RegisterModule(&early);
    // One step lasts as long as one default frame, so the frame holds exactly one fixed step.
    Time::fixedDeltaTime(1.0f / 60.0f);
    int pumped = 0;
    Engine::AddServicePump([&] {
        ++pumped;
        g_log.push_back("pump");
    });
    // LoadScene is called from a posted function because a load asked for before the first frame
    // switches at once, and the log would then miss the switch at the end of the frame.
    Engine::PostToMainThread([] {
        g_log.push_back("posted");
        SceneManager::LoadScene("next");  // inside the frame: switches at its end
    });
    SceneManager::RegisterScene("next", [] {
        GameObject::Create("n");
        g_log.push_back("next scene built");
    });

    GameObject* go = GameObject::Create("e");
    auto* e = go->AddComponent<Everything>();
    // A delay of zero still does not call on the spot: "Invoke" shows up after "Update" in the
    // frame below.
    e->Invoke("Named", 0.0f);
    e->StartRoutine(e->Waits());
    e->StartRoutine(e->AtEnd());
    e->StartRoutine(e->AtFixed());
    // Destroyed before its first frame, yet the object still gets its Start, all its updates and
    // its routines; OnDestroy comes after the modules' EndOfFrame and before the new scene is
    // built.
    Object::Destroy(go);
    // Drops the Awake and OnEnable lines that AddComponent wrote, so the log holds the frame
    // alone.
    g_log.clear();

    StepFrames(1);
    EXPECT_EQ(g_log, (Log{"pump",
                          "Pause(false)",
                          "early.Pause(false)",
                          "late.Pause(false)",
                          "posted",
                          "Start",
                          "FixedUpdate",
                          "early.FixedStep",
                          "late.FixedStep",
                          "routine FixedUpdate",
                          "early.DeliverInput",
                          "late.DeliverInput",
                          "Update",
                          "Invoke",
                          "routine NextFrame",
                          "early.Update",
                          "late.Update",
                          "LateUpdate",
                          "early.LateUpdate",
                          "late.LateUpdate",
                          "routine EndOfFrame",
                          "early.EndOfFrame",
                          "late.EndOfFrame",
                          "OnDestroy",
                          "next scene built"}));
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineFrameTest, TheStartupReturnIsSentOnceInTheFirstFrameAfterCreation) {
    LoadFirstScene("first", [] { GameObject::Create("e")->AddComponent<Everything>(); });
    // Creation callbacks run during the load, with no frame stepped; the pause notice and Start
    // wait for the first frame.
    EXPECT_EQ(g_log, (Log{"Awake", "OnEnable"}));
    StepFrames(3);
    // "Pause(false)" comes before Start and is absent from frames two and three.
    EXPECT_EQ(g_log, (Log{"Awake", "OnEnable", "Pause(false)", "Start", "Update", "LateUpdate",
                          "Update", "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(EngineFrameTest, BackgroundRunsOnlyPumpsAndTheFirstFrameBackIsCapped) {
    GameObject::Create("e")->AddComponent<Everything>();
    int pumped = 0;
    int posted = 0;
    Engine::AddServicePump([&] { ++pumped; });
    // This frame uses up the start-up "Pause(false)" and Start, so neither turns up in the logs
    // below. It also accounts for the first pump call.
    StepFrames(1, 0.1f);
    g_log.clear();

    GoToBackground(0.1f);
    EXPECT_TRUE(Engine::IsApplicationPaused());
    EXPECT_EQ(g_log, (Log{"Pause(true)"}));
    Engine::PostToMainThread([&] { ++posted; });
    StayInBackground(10.0f, 0.5f);
    EXPECT_EQ(Time::frameCount(), 1);  // no frame ran
    EXPECT_EQ(posted, 0);              // continuations wait for the next frame
    // One call for the first frame, one for the step into the background, then 10 s / 0.5 s = 20
    // steps away.
    EXPECT_EQ(pumped, 2 + 20);         // pumps ran on every step
    // Real time runs on without frames: 0.1 + 0.1 + 10 = 10.2 s.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.2f, 1e-4f);
    const float timeBefore = Time::time();
    const float unscaledBefore = Time::unscaledTime();

    ReturnFromBackground(0.1f);
    EXPECT_FALSE(Engine::IsApplicationPaused());
    // The log was not cleared after going away, so "Pause(true)" is the earlier line. There is no
    // second Start.
    EXPECT_EQ(g_log, (Log{"Pause(true)", "Pause(false)", "Update", "LateUpdate"}));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Time::frameCount(), 2);
    // 10.2 s have passed since the last frame (0.1 going, 10 away, 0.1 returning), and the delta
    // is cut to a third of a second. Scaled and unscaled time both advance by the cut value, while
    // realtimeSinceStartup below counts in full.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::time() - timeBefore, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime() - unscaledBefore, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.3f, 1e-4f);
    // The cap leaves an ordinary frame alone: its delta is the full 0.1 s again.
    StepFrames(1, 0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);

    // Requests repeating the current state change nothing.
    g_log.clear();
    // The application is already in the foreground, so the frame runs without another
    // "Pause(false)".
    ReturnFromBackground(0.1f);
    EXPECT_EQ(g_log, (Log{"Update", "LateUpdate"}));
}

TEST_F(EngineFrameTest, TimeScaleAndFixedSteps) {
    struct FixedCounter : ScriptComponent {
        int fixed = 0;
        float fixedDelta = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside FixedUpdate deltaTime reads as the fixed step, 0.02, not the 0.1 s of the
            // frame around it.
            fixedDelta = Time::deltaTime();
        }
    };
    Time::fixedDeltaTime(0.02f);
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    StepFrames(10, 0.1f);  // 1 s of 0.02 s fixed steps
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);

    // Scale zero stops game time and the fixed steps, but frames still run and unscaled time goes
    // from 1 s to 2 s.
    Time::timeScale(0.0f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

    Time::timeScale(0.5f);
    StepFrames(10, 0.1f);
    // Each frame adds 0.1 * 0.5 = 0.05 s, which is two and a half steps. The remainder carries
    // over, so ten frames give 25 more steps, not 20.
    EXPECT_EQ(c->fixed, 75);
    Time::fixedDeltaTime(0.0f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(c->fixed, 75);

    // A negative scale is refused with an error and the previous 0.5 stays in force.
    Time::timeScale(-1.0f);
    EXPECT_TRUE(LoggedError("timeScale"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    auto records = Trace::Captured("timescale");
    // Just the two accepted changes are traced; the refused -1 leaves no record. The second was
    // made after 10 + 10 frames, hence frame 20.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["value"], 0.0);
    EXPECT_EQ(records[1]["value"], 0.5);
    EXPECT_EQ(records[1]["frame"], 20);
}

TEST_F(EngineFrameTest, QuitNotifiesOnceAndStopsTheLoop) {
    GameObject::Create("e")->AddComponent<Everything>();
    StepFrames(1);
    g_log.clear();
    Application::Quit();
    EXPECT_TRUE(Engine::IsQuitting());
    // The notice arrives inside the Quit call, with no frame needed.
    EXPECT_EQ(g_log, (Log{"Quit"}));
    // Once quitting, steps run no frame: the count stays at 1 and no callback is added.
    StepFrames(2);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(g_log, (Log{"Quit"}));
}

TEST_F(EngineFrameTest, StepInsideAFrameIsRefused) {
    struct Reentrant : ScriptComponent {
        // Were the nested call accepted, it would run this Update again and recurse without end.
        // It is refused with an error, and the count below stays at one per outer step.
        void Update() override { Engine::Step(0.1f); }
    };
    GameObject::Create("r")->AddComponent<Reentrant>();
    StepFrames(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_TRUE(LoggedError("Engine::Step was called inside a frame"));
}
}  // namespace
