// EngineTest: the gtest fixture that boots a fresh engine (in-memory preferences, log and trace
// captured, the screen at its default 1920 x 1080 and 420 dpi) for each test and steps it: N frames
// of dt, until a time, into the background and back. Depends on engine/ and GoogleTest.
//
// Every test, with this fixture or any other, starts and ends with ProcessReset::RunAll()
// (engine/system/ProcessReset.h): the test programs' main (TestMain.cpp) runs it before a test's
// fixture is made and after it is gone. It shuts the engine down, then puts every piece of
// process-wide state that registered a reset back as a fresh process has it, so a program passes
// run whole and shuffled, not only one case a process. New process-wide state (a singleton, a
// static flag, a simulated SDK's switch) registers its reset beside itself with one line:
//     const ProcessReset::Entry kProcessReset{"MySingleton", [] { ... }};
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;
    // Options the engine boots with; override to change them.
    virtual EngineOptions Options() const { return {}; }

    // Steps n frames of dt seconds.
    void StepFrames(int n, float dt = kFrame);
    // Steps frames of dt until realtimeSinceStartup reaches t (at least one frame).
    void StepUntil(float realtime, float dt = kFrame);
    // Steps frames of dt until pred holds; false when maxFrames ran out first.
    bool StepUntilTrue(const std::function<bool()>& pred, int maxFrames = 10000, float dt = kFrame);
    // The app goes to the background: the pause notice is delivered by one Step of dt.
    void GoToBackground(float dt = kFrame);
    // Time passes in the background (Steps of dt, only pumps run).
    void StayInBackground(float seconds, float dt = kFrame);
    // The app returns: the return notice and the first frame after it run in one Step of dt.
    void ReturnFromBackground(float dt = kFrame);

    // Registers a scene and loads it (at once before the first frame).
    void LoadFirstScene(const std::string& name, std::function<void()> builder);
    // True when an error line containing the fragment was logged.
    bool LoggedError(const std::string& fragment) const;
};
