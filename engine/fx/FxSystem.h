// The effects step of the frame: advances particle systems, trails, video players and legacy
// animations. Depends on engine/runtime (EngineModule, Ref).
#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Ref.h"

namespace engine::detail {

// A component that moves with time; the effects step calls it each frame.
class FxTicker {
public:
    virtual ~FxTicker() = default;
    virtual void FxAdvance(float scaledDt, float unscaledDt) = 0;
};

class FxSystem final : public EngineModule {
public:
    static FxSystem& Instance();

    // `object` is the component that is `ticker`; registers the system on first use.
    void Track(Object* object, FxTicker* ticker);
    void Update() override;
    void OnShutdown() override;
    int Order() const override { return 30; }

private:
    std::vector<std::pair<Ref<Object>, FxTicker*>> items_;
    bool registered_ = false;
};

}  // namespace engine::detail
