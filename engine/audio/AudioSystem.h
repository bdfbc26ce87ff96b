// The audio step of the frame: advances every playing AudioSource on scaled time, and holds
// the listener's global volume. Depends on engine/runtime (EngineModule, Ref).
#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Ref.h"

class AudioSource;

namespace engine::detail {

class AudioSystem final : public EngineModule {
public:
    static AudioSystem& Instance();

    float listenerVolume = 1.0f;

    // A source that may play; registers the system with the engine on first use.
    void Track(AudioSource* source);
    void Update() override;
    void OnShutdown() override;
    int Order() const override { return 20; }

private:
    std::vector<Ref<AudioSource>> sources_;
    bool registered_ = false;
};

}  // namespace engine::detail
