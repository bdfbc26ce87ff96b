/*
 * Supplies the library's scene loader with its canvas, default transition and settings, and builds
 * the game's own loading overlay. RegisterSceneLoading hands Resources a factory for each of the
 * three under the name it is loaded by, while BuildLoadingScene creates its objects at once and
 * returns the component. Both use kLoaderOrder, so either overlay covers the mission canvas.
 */
#include "content/loading/SceneLoading.h"

#include "content/Content.h"
#include "core/helpers/UiRects.h"
#include "core/scene/LoadSceneManager.h"
#include "core/scene/LoadingScene.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::loading {
namespace {

using namespace VQ_Library::Common;

}  // namespace

void RegisterSceneLoading() {
    Resources::RegisterTemplate(LoadSceneManager::TemplateName, [] {
        GameObject* root = RectTransform::Create(LoadSceneManager::TemplateName)->gameObject();
        root->AddComponent<Canvas>();
        root->AddComponent<LoadSceneManager>();
        return root;
    });
    Resources::RegisterTemplate(kDefaultTransition, [] {
        RectTransform* root = RectTransform::Create(kDefaultTransition);
        UiRects::Stretch(root);
        auto* demo = root->gameObject()->AddComponent<AnimLoadSceneDemo>();
        // The panel fills its parent, so an image that took raycasts would block every press
        // beneath it.
        root->gameObject()->AddComponent<Image>()->raycastTarget(false);
        demo->panelCanvas = root->gameObject()->AddComponent<CanvasGroup>();
        RectTransform* label = RectTransform::Create("SceneName", root->transform());
        label->sizeDelta({600, 80});
        demo->sceneText = label->gameObject()->AddComponent<Text>();
        return root->gameObject();
    });
    Resources::RegisterAsset<LoadSceneSettings>(
        LoadSceneSettings::AssetName, [](LoadSceneSettings& s) {
            s.orderInLayer = kLoaderOrder;
            // The settings refer to the transition by its template, so kDefaultTransition must be
            // registered before this factory runs. The template's root carries the
            // AnimLoadSceneDemo asked for here.
            s.loadSceneAnimDefault = AnimLoadSceneTemplate::Of<AnimLoadSceneDemo>(
                Resources::LoadTemplate(kDefaultTransition));
        });
}

LoadingScene* BuildLoadingScene() {
    // Built inactive so that the overlay parts are set before the component starts up.
    RectTransform* root = RectTransform::Create("LoadingScene");
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<Canvas>()->sortingOrder(kLoaderOrder);
    RectTransform* content = RectTransform::Create("Content", root->transform());
    UiRects::Stretch(content);
    // Content and Fade are switched off separately, so the fade shows only when both are active.
    content->gameObject()->SetActive(false);
    RectTransform* fade = RectTransform::Create("Fade", content->transform());
    UiRects::Stretch(fade);
    fade->gameObject()->SetActive(false);
    auto* image = fade->gameObject()->AddComponent<Image>();
    image->raycastTarget(false);

    auto* loading = root->gameObject()->AddComponent<LoadingScene>();
    loading->menu = kMenuScene;
    loading->gameplay = kGameplayScene;
    loading->content = content->transform();
    loading->fade = image;
    // From here on the component may start up, so any new field has to be set above this line.
    root->gameObject()->SetActive(true);
    return loading;
}

}  // namespace content::loading
