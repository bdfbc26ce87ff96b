// Routines: first step at once, each wait's resume point, scaled and real waits at time scale
// 0, stopping by deactivation (not by disabling), by destruction and by handle, nesting.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
using Log = std::vector<std::string>;

class Host : public ScriptComponent {
public:
    Log log;
    void Update() override { log.push_back("Update" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { log.push_back("Late" + std::to_string(Time::frameCount())); }
    void Mark(const std::string& what) { log.push_back(what + std::to_string(Time::frameCount())); }

    Routine Steps() {
        Mark("first");
        co_await NextFrame{};
        Mark("next");
        co_await WaitForEndOfFrame{};
        Mark("end");
        co_await WaitForFixedUpdate{};
        Mark("fixed");
    }
    Routine Seconds(float s, bool real, int* done) {
        if (real) {
            co_await WaitForRealSeconds(s);
        } else {
            co_await WaitForSeconds(s);
        }
        *done = Time::frameCount();
    }
    Routine Counter(int* n) {
        for (;;) {
            ++*n;
            co_await NextFrame{};
        }
    }
    Routine Child(int* steps) {
        ++*steps;
        co_await NextFrame{};
        ++*steps;
    }
    Routine Parent(int* steps, int* after) {
        co_await Child(steps);
        *after = Time::frameCount();
        Coroutine other = StartRoutine(Child(steps));
        co_await other;
        *after = Time::frameCount();
    }
    Routine DeactivateSelf(int* reached) {
        gameObject()->SetActive(false);
        *reached = 1;  // still runs: the stop takes effect at the next suspension
        co_await NextFrame{};
        *reached = 2;
    }
    Routine Conditions(bool* flag, int* untilAt, int* whileAt) {
        co_await WaitUntil([flag] { return *flag; });
        *untilAt = Time::frameCount();
        co_await WaitWhile([flag] { return *flag; });
        *whileAt = Time::frameCount();
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class CoroutineTest : public EngineTest {
protected:
    EngineOptions Options() const override {
        EngineOptions o;
        o.fixedDeltaTime = 0.1f;
        return o;
    }
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(CoroutineTest, EachWaitResumesAtItsPointOfTheFrame) {
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->log, (Log{"first0"}));
    // Frames of 0.06 s with fixed steps of 0.1 s: the first fixed step is in frame 2.
    StepFrames(3, 0.06f);
    EXPECT_EQ(host->log, (Log{"first0", "Update1", "next1", "Late1", "end1", "fixed2", "Update2",
                              "Late2", "Update3", "Late3"}));
}

TEST_F(CoroutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsGoOn) {
    int scaled = 0, real = 0, zero = 0;
    Time::timeScale(0.0f);
    host->StartRoutine(host->Seconds(0.5f, false, &scaled));
    host->StartRoutine(host->Seconds(0.5f, true, &real));
    host->StartRoutine(host->Seconds(0.0f, false, &zero));
    StepFrames(10, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 5);
    EXPECT_EQ(zero, 1);  // a wait of 0 still takes a frame, even with time frozen
    Time::timeScale(1.0f);
    StepFrames(4, 0.1f);
    EXPECT_EQ(scaled, 0);
    StepFrames(1, 0.1f);
    EXPECT_EQ(scaled, 15);
}

TEST_F(CoroutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int n = 0;
    host->StartRoutine(host->Counter(&n));
    EXPECT_EQ(n, 1);
    host->enabled(false);
    StepFrames(2);
    EXPECT_EQ(n, 3);
    host->enabled(true);
    host->gameObject()->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(n, 3);
    host->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(n, 3);  // a stopped routine stays stopped

    // Starting on an inactive object is refused.
    host->gameObject()->SetActive(false);
    Coroutine none = host->StartRoutine(host->Counter(&n));
    EXPECT_FALSE(none);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(LoggedError("Coroutine couldn't be started because the game object 'host'"));

    // Deactivating from inside the routine: it finishes its step, then stops.
    host->gameObject()->SetActive(true);
    int reached = 0;
    host->StartRoutine(host->DeactivateSelf(&reached));
    EXPECT_EQ(reached, 1);
    host->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(reached, 1);
}

TEST_F(CoroutineTest, StoppingByHandleByAllAndByDestruction) {
    int a = 0, b = 0;
    Coroutine ca = host->StartRoutine(host->Counter(&a));
    Coroutine cb = host->StartRoutine(host->Counter(&b));
    EXPECT_TRUE(ca.isRunning());
    host->StopRoutine(ca);
    host->StopRoutine(ca);           // twice is harmless
    host->StopRoutine(Coroutine());  // so is an empty handle
    EXPECT_FALSE(ca.isRunning());
    StepFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    StepFrames(1);
    EXPECT_EQ(b, 2);

    int c = 0;
    Coroutine cc = host->StartRoutine(host->Counter(&c));
    Object::Destroy(host->gameObject());
    StepFrames(1);  // runs in this frame's routine step, then goes with its host
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(cc.isRunning());
    StepFrames(2);
    EXPECT_EQ(c, 2);
}

TEST_F(CoroutineTest, AwaitingANestedRoutineOrAHandle) {
    int steps = 0, after = 0;
    host->StartRoutine(host->Parent(&steps, &after));
    EXPECT_EQ(steps, 1);
    StepFrames(1);
    EXPECT_EQ(steps, 3);  // the child ended and the parent went on at once into a new child
    EXPECT_EQ(after, 1);
    StepFrames(1);
    EXPECT_EQ(steps, 4);
    // The awaited routine was started first, so it ended before the parent's check.
    EXPECT_EQ(after, 2);
}

TEST_F(CoroutineTest, ConditionsAreCheckedAtOnceThenEachRoutineStep) {
    bool flag = true;
    int untilAt = -1, whileAt = -1;
    host->StartRoutine(host->Conditions(&flag, &untilAt, &whileAt));
    EXPECT_EQ(untilAt, 0);  // already true: no suspension
    EXPECT_EQ(whileAt, -1);
    StepFrames(2);
    flag = false;
    StepFrames(1);
    EXPECT_EQ(whileAt, 3);
}

TEST_F(CoroutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
    Coroutine c = host->StartRoutine(host->Throws());
    StepFrames(2);
    EXPECT_FALSE(c.isRunning());
    EXPECT_TRUE(LoggedError("routine failed"));
}
}  // namespace
