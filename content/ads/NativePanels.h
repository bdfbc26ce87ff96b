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

// Panel objects of the first scene (loading screen and onboarding) and of the menu.
constexpr const char* kNativeCanvas = "NativeCanvas";
constexpr const char* kLoadingPanel = "NativeLoading";
constexpr const char* kMenuPanel = "NativeMenu";
// The onboarding steps' panels, for "native_age" and "native_intro_0" to "_2".
constexpr const char* kOnboardingPanels[] = {"NativeAge", "NativeIntro0", "NativeIntro1",
                                             "NativeIntro2"};

void RegisterNativeAssets();

// A root canvas "NativeCanvas" whose NativeCameraUpdater gives it the native camera after each
// scene load, and the camera object "NativeCamera" it takes.
Transform* BuildNativeCanvas();

// A panel named `name` under `parent` (switched off by itself until shown): headline, body,
// call to action, advertiser, price, store, icon, AdChoices logo, five rating stars and the
// main image in its mask, with the panel's elements list filled.
VQ_Library::NET::Native_custom::NativeUIManager* BuildNativePanel(Transform* parent,
                                                                  const std::string& name);

// The first scene's panels: "loading" and one per onboarding placement.
void BuildFirstScenePanels();
// The menu's panel for "NA_menu".
void BuildMenuPanels();

}  // namespace content::ads
