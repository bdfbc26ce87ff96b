// The menu scene: for now a canvas with the title screen's tap-to-start button
// "Canvas/Title/TapToStart", which loads the gameplay scene through the scene's LoadingScene,
// the scene's EventSystem and the native panel of "NA_menu".
#include "content/Content.h"
#include "content/ads/NativePanels.h"
#include "content/loading/SceneLoading.h"
#include "content/scenes/Scenes.h"
#include "core/scene/LoadingScene.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::scenes {

void BuildMenuScene() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* title = RectTransform::Create("Title", canvas->transform());
    title->anchorMin({0, 0});
    title->anchorMax({1, 1});
    title->sizeDelta({0, 0});
    RectTransform* tapToStart = RectTransform::Create("TapToStart", title->transform());
    tapToStart->sizeDelta({400, 120});
    tapToStart->gameObject()->AddComponent<Image>();
    tapToStart->gameObject()->AddComponent<Button>()->onClick.AddListener(
        [] { LoadingScene::instance()->LoadGame(); });
    loading::BuildLoadingScene();
    ads::BuildMenuPanels();
}

}  // namespace content::scenes
