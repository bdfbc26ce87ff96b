#include "core/widgets/KeepRatio.h"

#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"

namespace VQ_Library::Common {

void KeepRatio::DefineClass(ClassDefinition<KeepRatio>& c) {
    c.Method("Resize", &KeepRatio::Resize);
}

RectTransform* KeepRatio::RectTrans() {
    if (!rectTrans) rectTrans = RectTransform::Ensure(gameObject());
    return rectTrans.get();
}

void KeepRatio::Start() {
    if (playOnStart) Resize();
}

void KeepRatio::Resize() {
    RectTransform* own = RectTrans();
    own->anchorMin({0.5f, 0.5f});
    own->anchorMax({0.5f, 0.5f});
    if (!sampleRect) {
        Debug::LogError("KeepRatio on {}: no sample rectangle", gameObject()->name());
        return;
    }
    if (!(sampleRatio.x > 0.0f && sampleRatio.y > 0.0f)) {
        Debug::LogError("KeepRatio on {}: the sample ratio needs a width and a height above 0",
                        gameObject()->name());
        return;
    }
    const Vector2 sample = sampleRect->rect().size();
    // The ratio comparisons are cross-multiplied so that an empty sample divides nothing.
    Mode use = mode;
    if (mode == Mode::FullSample) {
        use = sampleRatio.y * sample.x > sample.y * sampleRatio.x ? Mode::FullWidth
                                                                  : Mode::FullHeight;
    } else if (mode == Mode::FullObject) {
        use = sampleRatio.x * sample.y > sample.x * sampleRatio.y ? Mode::FullWidth
                                                                  : Mode::FullHeight;
    }
    if (use == Mode::FullWidth) {
        own->sizeDelta({sample.x, sample.x / sampleRatio.x * sampleRatio.y});
    } else if (use == Mode::FullHeight) {
        own->sizeDelta({sample.y / sampleRatio.y * sampleRatio.x, sample.y});
    }
}

}  // namespace VQ_Library::Common
