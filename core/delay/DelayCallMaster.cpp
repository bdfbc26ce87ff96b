/*
 * Builds routines that place a callback before or after a suspension; an empty callback is skipped
 * but the waits still happen. Nothing runs until the caller starts the routine, and both callback
 * and counter live in its frame, so separate routines do not affect each other.
 */
#include "core/delay/DelayCallMaster.h"

#include <utility>

namespace {

// Suspends for `seconds` of scaled or real time.
Routine Wait(float seconds, bool unscaled) {
    if (unscaled)
        co_await WaitForRealSeconds(seconds);
    else
        co_await WaitForSeconds(seconds);
}

}  // namespace

Routine DelayCallMaster::WaitAndDoIE(float time, Action OnComplete, bool isUsingUnscaleTime) {
    co_await Wait(time, isUsingUnscaleTime);
    if (OnComplete) OnComplete();
}

Routine DelayCallMaster::RepeatCall(float timeRate, CountAction action, bool isUsingUnscaleTime) {
    for (int count = 0;; ++count) {
        if (action) action(count);
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

Routine DelayCallMaster::RepeatCall(float timeRate, Action action, bool isUsingUnscaleTime) {
    for (;;) {
        if (action) action();
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

Routine DelayCallMaster::RepeatCall(float timeRate, int callTimes, CountAction action,
                                    bool isUsingUnscaleTime) {
    // With callTimes 3 the action gets 0, 1 and 2, and a third wait follows the last call.
    for (int count = 0; count < callTimes; ++count) {
        if (action) action(count);
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

Routine DelayCallMaster::WaitForEndOfFrame(Action action) {
    // The leading :: is needed: inside the class the plain name finds this method, not the
    // engine's awaitable type.
    co_await ::WaitForEndOfFrame{};
    if (action) action();
}

Routine DelayCallMaster::WaitForFrame(Action action, int frame) {
    while (frame > 0) {
        co_await NextFrame{};
        --frame;
    }
    if (action) action();
}
