// NativeCamera: marks the camera that draws native-ad canvases; the first one created is
// kept in Cam until it is destroyed. Depends on the engine's Camera.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Camera;

namespace VQ_Library::NET::Native_custom {

class NativeCamera final : public ScriptComponent {
public:
    static Camera* Cam();
    static bool IsCamReady();

protected:
    // Stores this object's camera when none is stored.
    void Awake() override;
    // Clears the stored camera when it is this object's.
    void OnDestroy() override;
};

}  // namespace VQ_Library::NET::Native_custom
