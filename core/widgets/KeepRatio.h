// KeepRatio: sizes its rectangle to a sample rectangle while keeping an aspect ratio (cover,
// fit inside, full width or full height). Depends on engine/ui (RectTransform).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/RectTransform.h"

namespace VQ_Library::Common {

class KeepRatio : public ScriptComponent {
public:
    enum class Mode { FullSample = 0, FullObject = 1, FullWidth = 2, FullHeight = 3 };

    static void DefineClass(ClassDefinition<KeepRatio>& c);

    RectTransform* SampleRect() const { return sampleRect.get(); }
    void SampleRect(RectTransform* value) { sampleRect = value; }
    Mode Mode1() const { return mode; }
    void Mode1(Mode value) { mode = value; }
    Vector2 SampleRatio() const { return sampleRatio; }
    void SampleRatio(Vector2 value) { sampleRatio = value; }
    bool PlayOnStart() const { return playOnStart; }
    void PlayOnStart(bool value) { playOnStart = value; }
    RectTransform* RectTrans();

    // Centres the anchors and sizes the rectangle by `mode`. A sample ratio without a positive
    // width and height, or no sample, is reported and leaves the rectangle as it is.
    void Resize();

    Ref<RectTransform> sampleRect;
    Mode mode = Mode::FullSample;
    Vector2 sampleRatio{1.0f, 1.0f};
    bool playOnStart = true;

protected:
    void Start() override;

private:
    Ref<RectTransform> rectTrans;
};

}  // namespace VQ_Library::Common
