// AudioListener: the ears of the scene (a component on the camera) and the global volume.
// Depends on engine/runtime/Behaviour.h.
#pragma once

#include "engine/runtime/Behaviour.h"

class AudioListener final : public Behaviour {
public:
    // The global volume, 0 to 1 (values outside are clamped); 1 at start.
    static float volume();
    static void volume(float value);
};
