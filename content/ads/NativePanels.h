// Native-ad panels: the canvas drawn by the native-ad camera (with NativeCameraUpdater), the
// camera marked by NativeCamera, and panels with all ten element kinds and the default icon
// and image (kept by the data asset "Native defaults"). Depends on ads/library/native and
// ads/presentation.
#pragma once

#include <string>

#include "engine/runtime/DataAsset.h"
#include "engine/ui/Texture.h"

class Transform;
namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}

namespace content::ads {

// The pictures a panel shows while its ad has no icon or image of its own.
class NativeDefaults : public DataAsset {
public:
    static constexpr const char* kAssetName = "Native defaults";
    Texture2D icon{"native_default_icon", 128, 128};
    Texture2D image{"native_default_image", 1200, 628};
};

// The gameplay scene's canvas of native panels.
constexpr const char* kNativeCanvas = "NativeCanvas";

void RegisterNativeAssets();

// A root canvas "NativeCanvas" whose NativeCameraUpdater gives it the native camera after each
// scene load, and the camera object "NativeCamera" it takes.
Transform* BuildNativeCanvas();

// A panel named `name` under `parent` (600 x 900, switched off by itself until shown):
// headline, body, call to action, advertiser, price, store, icon, AdChoices logo, five rating
// stars and the main image in its mask, with the panel's elements list filled. The elements are
// laid out by anchors, so the panel keeps its layout at whatever size it is placed. Also the
// launch screens' panel builder (loading screen, onboarding, completion chain, title screen).
VQ_Library::NET::Native_custom::NativeUIManager* BuildNativePanel(Transform* parent,
                                                                  const std::string& name);

}  // namespace content::ads
