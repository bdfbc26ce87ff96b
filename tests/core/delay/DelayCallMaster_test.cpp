// Delayed and repeated calls: first call in the starting frame, exact call counts, scaled versus
// unscaled waits, frame counting, end-of-frame order and endless repeats with no callback.
#include <string>
#include <utility>
#include <vector>

#include "core/delay/DelayCallMaster.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs the given starter in its first Update, and records the frame phases it sees.
class Host : public ScriptComponent {
public:
    // Receives the Host itself, so a test can start a routine from inside the Update phase.
    std::function<void(Host&)> onFirstUpdate;
    // Points to a list owned by the test; while it is null, frames go unrecorded.
    std::vector<std::string>* order = nullptr;

    void Update() override {
        if (order) order->push_back("update");
        // The member is emptied before the function is called, so it runs once even though this
        // check is made in every Update.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
    }
    void LateUpdate() override {
        if (order) order->push_back("late");
    }
};

// What a counting callback was given and when it ran; time is in scaled seconds.
struct CallRecord {
    int count;
    long frame;
    float time;
};

class DelayCallMasterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
        // One frame passes before the test body, so the host is already up when routines are
        // started on it.
        StepFrames(1);
    }
    Host* host = nullptr;
};

TEST_F(DelayCallMasterTest, WaitAndDoIEWithZeroTimeCallsOnTheNextStepNotTheStartingOne) {
    int calls = 0;
    const long start = Time::frameCount();
    long calledIn = -1;
    host->StartRoutine(DelayCallMaster::WaitAndDoIE(0.0f, [&] {
        ++calls;
        calledIn = Time::frameCount();
    }));
    // Even a wait of zero gives way once, so StartRoutine returns before the call is made and the
    // call falls in the next frame.
    EXPECT_EQ(calls, 0);
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledIn, start + 1);
}

TEST_F(DelayCallMasterTest, ScaledWaitsStopAtTimeScaleZeroAndUnscaledWaitsGoOn) {
    Time::timeScale(0.0f);
    bool scaled = false, unscaled = false;
    host->StartRoutine(DelayCallMaster::WaitAndDoIE(0.5f, [&] { scaled = true; }));
    host->StartRoutine(DelayCallMaster::WaitAndDoIE(
        0.5f, [&] { unscaled = true; }, true));
    StepFrames(20, 0.02f);  // 0.4 s real
    EXPECT_FALSE(unscaled);
    StepFrames(6, 0.02f);  // past 0.5 s real
    EXPECT_TRUE(unscaled);
    // This is 200 * 0.05 = 10 s of real time, but scaled time stands still, so the 0.5 s wait
    // makes no progress.
    StepFrames(200, 0.05f);
    EXPECT_FALSE(scaled);
    Time::timeScale(1.0f);
    // With time running again, 30 * 0.02 = 0.6 s is enough to finish the scaled wait, which was
    // held up and not lost.
    StepFrames(30, 0.02f);
    EXPECT_TRUE(scaled);
}

TEST_F(DelayCallMasterTest, CountingRepeatCallMakesExactlyCallTimesCallsAndEndsAfterTheLastWait) {
    std::vector<CallRecord> calls;
    const long start = Time::frameCount();
    const float t0 = Time::time();
    // Three calls 0.1 s apart fall at about 0, 0.1 and 0.2 s. The interval is also waited out
    // after the last call, so the routine ends near 0.3 s.
    Coroutine routine = host->StartRoutine(DelayCallMaster::RepeatCall(0.1f, 3, [&](int n) {
        calls.push_back({n, Time::frameCount(), Time::time()});
    }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, start);  // first call in the starting frame
    StepUntilTrue([&] { return !routine.isRunning(); }, 200, 0.01f);
    EXPECT_FALSE(routine.isRunning());
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].count, i);
        // Calls can only land on frames of 0.01 s, so the tolerance is one frame plus a little for
        // rounding.
        EXPECT_NEAR(calls[i].time - t0, 0.1f * i, 0.011f);
    }
    // Ends one interval after the third call.
    EXPECT_NEAR(Time::time() - calls[2].time, 0.1f, 0.011f);
    StepFrames(50, 0.01f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(DelayCallMasterTest, CountingRepeatCallWithNoCallsEndsAtOnce) {
    for (int callTimes : {0, -2}) {
        int calls = 0;
        Coroutine routine =
            host->StartRoutine(DelayCallMaster::RepeatCall(0.1f, callTimes, [&](int) { ++calls; }));
        // With a count of zero or less the routine finishes inside StartRoutine, without waiting
        // for a single interval.
        EXPECT_FALSE(routine.isRunning()) << callTimes;
        StepFrames(10);
        EXPECT_EQ(calls, 0) << callTimes;
    }
}

TEST_F(DelayCallMasterTest, EndlessRepeatCallsCountUpUntilStopped) {
    std::vector<int> counted;
    int plain = 0;
    Coroutine withCount =
        host->StartRoutine(DelayCallMaster::RepeatCall(0.1f, [&](int n) { counted.push_back(n); }));
    Coroutine withoutArgs = host->StartRoutine(DelayCallMaster::RepeatCall(0.1f, [&] { ++plain; }));
    EXPECT_EQ(counted, std::vector<int>{0});
    EXPECT_EQ(plain, 1);
    // Stopping halfway between the calls at 0.4 s and 0.5 s keeps rounding from adding or dropping
    // one.
    StepFrames(45, 0.01f);  // 0.45 s: calls at 0, 0.1, 0.2, 0.3, 0.4
    EXPECT_EQ(counted, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(plain, 5);
    host->StopRoutine(withCount);
    host->StopRoutine(withoutArgs);
    // Another 0.3 s would bring about three more calls if either routine were still running.
    StepFrames(30, 0.01f);
    EXPECT_EQ(counted.size(), 5u);
    EXPECT_EQ(plain, 5);
}

TEST_F(DelayCallMasterTest, EndlessRepeatCallWithNoCallbackKeepsRunning) {
    // The typed empty values choose between the overload whose callback takes a count and the one
    // whose callback takes nothing.
    Coroutine a =
        host->StartRoutine(DelayCallMaster::RepeatCall(0.05f, DelayCallMaster::CountAction{}));
    Coroutine b = host->StartRoutine(DelayCallMaster::RepeatCall(0.05f, DelayCallMaster::Action{}));
    StepFrames(60);
    EXPECT_TRUE(a.isRunning());
    EXPECT_TRUE(b.isRunning());
    // The component that runs them ends them.
    Object::Destroy(host->gameObject());
    // Destruction is carried out as the frame is stepped, so the routines are checked after this.
    StepFrames(1);
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(b.isRunning());
}

TEST_F(DelayCallMasterTest, WaitForFrameCountsFramesAndZeroCallsInTheStartingFrame) {
    struct Case {
        int frame;
        long expectedDelay;
    };
    // A count of 3 calls back three frames later. Zero and negative counts do not wait at all and
    // call back in the starting frame, a delay of 0.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 0}, Case{-1, 0}}) {
        const long start = Time::frameCount();
        // Starts at -1, which no expected frame number equals, so a callback that is never made
        // fails the check.
        long calledIn = -1;
        host->StartRoutine(
            DelayCallMaster::WaitForFrame([&] { calledIn = Time::frameCount(); }, c.frame));
        StepFrames(5);
        EXPECT_EQ(calledIn, start + c.expectedDelay) << "frame " << c.frame;
    }
}

TEST_F(DelayCallMasterTest, WaitForEndOfFrameCallsAfterTheFramesLateUpdates) {
    std::vector<std::string> order;
    host->order = &order;
    host->onFirstUpdate = [&](Host& h) {
        // Started during Update, so the end of that same frame is still ahead. The call therefore
        // lands after "late" of the first frame, and the second frame has no "end".
        h.StartRoutine(DelayCallMaster::WaitForEndOfFrame([&] { order.push_back("end"); }));
    };
    StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "end", "update", "late"}));
}

}  // namespace
