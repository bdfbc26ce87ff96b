// The add-on's cameras: mvThirdPersonCamera (the package's third-person camera with a cached
// scene instance) and mvSimpleFollowTopDown (holds an object above a target at a height the
// scroll wheel zooms). Depends on packages/tpc and AddonUtility.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "hero/addon/AddonUtility.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonCamera.h"

namespace com::torvane::games {

class mvThirdPersonCamera : public tpc::ThirdPersonCamera {
public:
    // The cached instance, else the first one in the loaded scenes (then cached); none when
    // there is none.
    static mvThirdPersonCamera* Instance();

private:
    static Ref<mvThirdPersonCamera>& Cached();
};

class mvSimpleFollowTopDown : public tpc::TpcBehaviour {
public:
    tpc::GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    float zoomSpeed = 100.0f;
    // The height range; `now` is the current height (it starts at the least).
    MinMaxValue height{10.0f, 300.0f, 10.0f};
    Ref<Transform> target;

    // With a target: the zoom axis (when the binding is in use) lowers the height by its value
    // x zoomSpeed, kept within the range; the object goes to the target raised by the height.
    void LateUpdate() override;
};

}  // namespace com::torvane::games
