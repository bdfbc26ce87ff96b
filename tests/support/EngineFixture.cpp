/*
 * Boots and shuts down the engine around a test and moves its time forward by stepping frames.
 * SetUp clears and captures the log and trace before the boot, so boot lines are captured too; the
 * stepping helpers all end in Engine::Step.
 */
#include "tests/support/EngineFixture.h"

#include "engine/system/Screen.h"

void EngineTest::SetUp() {
    Debug::Reset();
    Debug::SetConsoleEnabled(false);
    Debug::SetCapture(true);
    Trace::Reset();
    Trace::SetCapture(true);
    Screen::Reset();
    Engine::Boot(Options());
}

void EngineTest::TearDown() {
    // Shutdown comes first, so whatever it logs or traces is cleared by the resets below.
    Engine::Shutdown();
    Screen::Reset();
    Trace::Reset();
    Debug::Reset();
}

void EngineTest::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Step(dt);
}

void EngineTest::StepUntil(float realtime, float dt) {
    do {
        // The 1e-6 s margin keeps rounding in the summed frame times from costing an extra frame.
        Engine::Step(dt);
    } while (Time::realtimeSinceStartupAsDouble() + 1e-6 < realtime);
}

bool EngineTest::StepUntilTrue(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Engine::Step(dt);
    }
    // One more look, so a condition met by the last step still counts.
    return pred();
}

void EngineTest::GoToBackground(float dt) {
    Engine::SetApplicationPaused(true);
    Engine::Step(dt);
}

void EngineTest::StayInBackground(float seconds, float dt) {
    const double until = Time::realtimeSinceStartupAsDouble() + seconds;
    while (Time::realtimeSinceStartupAsDouble() + 1e-6 < until) Engine::Step(dt);
}

void EngineTest::ReturnFromBackground(float dt) {
    Engine::SetApplicationPaused(false);
    Engine::Step(dt);
}

void EngineTest::LoadFirstScene(const std::string& name, std::function<void()> builder) {
    SceneManager::RegisterScene(name, std::move(builder));
    SceneManager::LoadScene(name);
}

bool EngineTest::LoggedError(const std::string& fragment) const {
    return Debug::CapturedContains(LogType::Error, fragment);
}
