// NativeCameraUpdater: after every scene load, gives its canvas the camera marked by
// NativeCamera (sorting layer "UI"). Depends on NativeCamera, SceneManager and Canvas.
#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Canvas.h"

namespace PirelLib::Scripts::Ads {

class NativeCameraUpdater final : public ScriptComponent {
public:
    Ref<Canvas> canvas;  // editor-set

    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    // The first NativeCamera's camera becomes the canvas's camera; a missing marker or a
    // marker without a camera is a warning and leaves the canvas as it was.
    void TryAssignCamera();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Subscription sceneLoaded_;
};

}  // namespace PirelLib::Scripts::Ads
