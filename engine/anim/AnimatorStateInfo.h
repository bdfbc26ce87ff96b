// What an animator reports about a layer's playing states and transitions, and name hashing.
// Depends on nothing but the standard library.
#pragma once

#include <string_view>

namespace engine::detail {
// The 32-bit hash the animator uses for state, tag, parameter and layer names.
int AnimatorHash(std::string_view name);
}  // namespace engine::detail

// The state a layer plays (current or next). A default-constructed info names no state.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.SubMachine.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0;   // whole part: completed loops; fraction: progress of this loop
    float length = 0;           // seconds of one loop at speed 1
    float speed = 0;            // state speed times its speed parameter
    float speedMultiplier = 0;  // value of the speed parameter (1 without one)
    bool loop = false;

    // True when name is the state's short name or its full path ("Base Layer.Run").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    // The full path hash (kept under its older name).
    int nameHash() const { return fullPathHash; }
};

// The transition a layer is in. A default-constructed info means no transition.
struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress of the blend, 0 to 1
    float duration = 0;        // in seconds
    bool anyState = false;     // started from an any-state transition
};
