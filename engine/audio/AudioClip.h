// AudioClip: a named sound asset with a length in seconds (no samples: nothing is heard).
// Depends on engine/runtime/DataAsset.h (clips can be registered with Resources).
#pragma once

#include <string>

#include "engine/runtime/DataAsset.h"

class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds);

    // A clip owned by the engine until shutdown.
    static AudioClip* Create(std::string name, float lengthSeconds);

    float length() const { return length_; }
    // Negative lengths are taken as 0.
    void length(float seconds);

private:
    float length_ = 0.0f;
};
