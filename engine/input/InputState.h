// Write side of the input layer: queued raw input applied at the frame's input point.
// Internal to the engine (the simulator and the UI event module use it). Depends on Input.
#pragma once

#include <string>

#include "engine/input/Input.h"

namespace engine::detail {

struct TouchEvent {
    enum class Kind { Begin, Move, End, Cancel };
    Kind kind = Kind::Begin;
    int fingerId = 0;
    Vector2 position;
    bool hasPosition = true;  // End and Cancel may keep the last position
};

// Queued changes take effect at the next AdvanceInput. Within one frame a key or a finger
// changes state at most once: a press and a release queued together span two frames, so a
// tap is always a began frame followed by an ended frame. Moves of a finger coalesce.
void QueueKey(KeyCode key, bool down);
void QueueTouch(const TouchEvent& event);
void QueueMouseMove(Vector2 position);
void QueueScroll(Vector2 delta);
// An injected value for a registered axis (kept until changed; 0 clears it). False when the
// registry does not hold the name.
bool SetInjectedAxis(const std::string& axisName, float value);
// An injected held state for a registered button. False for an unknown name.
bool SetInjectedButton(const std::string& buttonName, bool held);

// The lowest finger id that neither touches nor has a queued event.
int FreeFinger();
// The finger touches now, or has a queued event.
bool FingerBusy(int fingerId);
// Queued key or touch input waits for the next input point.
bool InputPending();

// The frame's input point: applies the queue and advances touch phases.
void AdvanceInput(float unscaledDeltaTime);
void ResetInput();

}  // namespace engine::detail
