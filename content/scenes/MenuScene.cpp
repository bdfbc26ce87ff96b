// The menu scene: the scene's EventSystem, a canvas with the title screen (its tap-to-start
// "Canvas/Title/TapToStart" loads the gameplay scene; its native panel for "NA_menu" is the
// game's dressed one) and the hidden rating popup, and the scene's LoadingScene.
#include "content/ads/NativePanels.h"
#include "content/loading/SceneLoading.h"
#include "content/scenes/Scenes.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "launch/LaunchScreens.h"

namespace content::scenes {

void BuildMenuScene() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    LaunchScreens::BuildTitleScreen(canvas, ads::BuildNativePanel);
    LaunchScreens::BuildRatingPopup(canvas);
    loading::BuildLoadingScene();
}

}  // namespace content::scenes
