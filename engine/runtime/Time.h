// Time: the engine's simulated clocks, advanced by the frame time Engine::Step is given.
// Scaled time stops at time scale 0; unscaled and real time go on. Depends on nothing.
#pragma once

class Time {
public:
    // Scaled game time at the start of this frame (inside a fixed step: the fixed step's time).
    static float time();
    static double timeAsDouble();
    // Scaled length of this frame (inside a fixed step: fixedDeltaTime).
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    // Negative values are refused with an error line. Writes a "timescale" trace record when
    // the value changes.
    static void timeScale(float value);
    static float fixedDeltaTime();
    // 0 (or less) runs no fixed steps.
    static void fixedDeltaTime(float value);
    static float fixedTime();
    // Real time between the last two fixed steps.
    static float fixedUnscaledDeltaTime();
    // Frame delta times are capped at this value (default 1/3 s).
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
    // Real time since the engine booted; also advances while the app is in the background.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Number of frames run so far; 1 during the first frame.
    static long frameCount();
    // Requested frame rate (-1: platform default). Recorded only; the runner paces frames.
    static int targetFrameRate();
    static void targetFrameRate(int value);
    // True while fixed updates run.
    static bool inFixedTimeStep();
};
