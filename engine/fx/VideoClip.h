// VideoClip: a named video asset with a length in seconds. Depends on DataAsset.
#pragma once

#include <string>

#include "engine/runtime/DataAsset.h"

class VideoClip : public DataAsset {
public:
    VideoClip() = default;
    VideoClip(std::string name, double lengthSeconds)
        : length_(lengthSeconds > 0 ? lengthSeconds : 0) {
        this->name(std::move(name));
    }
    // A clip owned by the engine until shutdown.
    static VideoClip* Create(std::string name, double lengthSeconds) {
        VideoClip* clip = DataAsset::CreateInstance<VideoClip>();
        clip->name(std::move(name));
        clip->length_ = lengthSeconds > 0 ? lengthSeconds : 0;
        return clip;
    }
    double length() const { return length_; }

private:
    double length_ = 0.0;
};
