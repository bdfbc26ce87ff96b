// SlowMotion: one call that slows or pauses the game: the time scale and the physics step,
// which stays 0.02 s of real time per step. Depends on engine/runtime (Time) and Debug.
#pragma once

class SlowMotion {
public:
    // Physics step at time scale 1.
    static constexpr float kBaseFixedStep = 0.02f;

    // Time scale `scale`, fixed step kBaseFixedStep x `scale` (0 stops the fixed steps). A
    // negative or non-finite scale is refused with an error line and changes nothing.
    static void SetTimeScale(float scale);
};
