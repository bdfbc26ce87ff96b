// DelayCallMaster: builds frame-stepped routines for delayed and repeated calls (wait and call,
// call at a fixed interval, at the end of the frame, after some frames). Each operation only
// returns the routine; the caller runs it with StartRoutine on one of its components and may
// stop it at any time. Depends on the engine's routines (Coroutine.h).
#pragma once

#include <functional>

#include "engine/runtime/Coroutine.h"

class DelayCallMaster {
public:
    using Action = std::function<void()>;
    using CountAction = std::function<void(int)>;

    // Waits `time` seconds (real seconds with isUsingUnscaleTime, else scaled), then calls
    // OnComplete. A time of 0 still waits for the routine's next step.
    static Routine WaitAndDoIE(float time, Action OnComplete, bool isUsingUnscaleTime = false);

    // Forever: calls `action` with a counter from 0, then waits `timeRate` seconds. The first
    // call happens in the routine's first step, that is when the caller starts it.
    static Routine RepeatCall(float timeRate, CountAction action, bool isUsingUnscaleTime = false);
    // Forever: calls `action`, then waits `timeRate` seconds.
    static Routine RepeatCall(float timeRate, Action action, bool isUsingUnscaleTime = false);
    // For count 0 .. callTimes - 1: calls `action` with count, then waits `timeRate` seconds.
    // Ends after the last wait; with callTimes 0 or less it ends at once without calling.
    static Routine RepeatCall(float timeRate, int callTimes, CountAction action,
                              bool isUsingUnscaleTime = false);

    // Calls `action` at the end of the current frame (after its late updates).
    static Routine WaitForEndOfFrame(Action action);
    // Waits `frame` frames, one per routine step, then calls `action`; with 0 or less it calls
    // in the starting step.
    static Routine WaitForFrame(Action action, int frame = 1);
};
