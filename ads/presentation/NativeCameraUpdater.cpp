/*
 * Keeps a canvas pointed at the scene's marked camera. Awake subscribes to the scene-loaded event,
 * each event leads to TryAssignCamera, and OnDestroy ends the subscription. Awake itself assigns
 * nothing, so the canvas keeps its camera until a scene load is reported or TryAssignCamera is
 * called directly.
 */
#include "ads/presentation/NativeCameraUpdater.h"

#include "ads/library/native/NativeCamera.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"

namespace PirelLib::Scripts::Ads {

void NativeCameraUpdater::Awake() {
    sceneLoaded_ = SceneManager::sceneLoaded.Subscribe(this, &NativeCameraUpdater::OnSceneLoaded);
}

void NativeCameraUpdater::OnDestroy() {
    sceneLoaded_.Unsubscribe();
}

void NativeCameraUpdater::OnSceneLoaded(Scene, LoadSceneMode) {
    TryAssignCamera();
}

void NativeCameraUpdater::TryAssignCamera() {
    // Marker, camera and canvas are checked in turn, and each failure logs its own warning and
    // returns. The canvas is written only after all three are found, so it never gets the sorting
    // layer without the camera.
    auto* marker = Object::FindObjectOfType<VQ_Library::NET::Native_custom::NativeCamera>();
    if (!marker) {
        Debug::LogWarning("No NativeCamera found in the scene.");
        return;
    }
    Camera* camera = marker->GetComponent<Camera>();
    if (!camera) {
        Debug::LogWarning("A NativeCamera was found on \"{}\", but that object has no Camera.",
                          marker->name());
        return;
    }
    if (!canvas) {
        Debug::LogWarning("NativeCameraUpdater has no canvas to give the native camera to.");
        return;
    }
    canvas->worldCamera(camera);
    canvas->sortingLayerName("UI");
    Debug::Log("Assigned native camera to canvas: " + camera->name());
}

}  // namespace PirelLib::Scripts::Ads
