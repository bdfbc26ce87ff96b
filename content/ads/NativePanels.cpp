#include "content/ads/NativePanels.h"

#include "ads/library/native/NativeCamera.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/NativeCameraUpdater.h"
#include "ads/presentation/elements/NativeUIElements.h"
#include "ads/presentation/elements/NativeUIImages.h"
#include "core/helpers/UiRects.h"
#include "core/widgets/KeepRatio.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ads {
namespace {

using namespace VQ_Library::NET::Native_custom;
using namespace VQ_Library::NET::Native_custom::Elements;

// A child carrying a text element T whose label field is `label`.
template <class T>
T* TextElement(const char* name, Transform* parent, Vector2 position, Ref<Text> T::*label) {
    GameObject* object = UiRects::Placed(name, parent, position, {560, 48})->gameObject();
    T* element = object->AddComponent<T>();
    element->*label = object->AddComponent<Text>();
    return element;
}

}  // namespace

void RegisterNativeAssets() {
    Resources::RegisterAsset<NativeDefaults>(NativeDefaults::kAssetName);
}

Transform* BuildNativeCanvas() {
    GameObject* camera = GameObject::Create("NativeCamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<NativeCamera>();

    GameObject* root = RectTransform::Create(kNativeCanvas)->gameObject();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode(RenderMode::ScreenSpaceCamera);
    root->AddComponent<PirelLib::Scripts::Ads::NativeCameraUpdater>()->canvas = canvas;
    return root->transform();
}

NativeUIManager* BuildNativePanel(Transform* parent, const std::string& name) {
    RectTransform* root = RectTransform::Create(name, parent);
    root->sizeDelta({600, 900});
    Transform* t = root->transform();
    std::vector<Ref<NativeUIBase>> elements;

    elements.emplace_back(
        TextElement<NativeUIHeadLine>("HeadLine", t, {0, 400}, &NativeUIHeadLine::headlineText));
    elements.emplace_back(TextElement<NativeUIBody>("Body", t, {0, 340}, &NativeUIBody::bodyText));
    elements.emplace_back(
        TextElement<NativeUIAdvertiser>("Advertiser", t, {0, 290}, &NativeUIAdvertiser::adText));
    elements.emplace_back(
        TextElement<NativeUIPrice>("Price", t, {-150, -300}, &NativeUIPrice::priceText));
    elements.emplace_back(
        TextElement<NativeUIStore>("Store", t, {150, -300}, &NativeUIStore::storeText));

    // The call to action: a button face with its label.
    RectTransform* cta = UiRects::Placed("CallToAction", t, {0, -390}, {560, 100});
    cta->gameObject()->AddComponent<Image>();
    auto* action = cta->gameObject()->AddComponent<NativeUIActionToCall>();
    action->btnText = UiRects::Placed("Label", cta->transform(), {0, 0}, {560, 100})
                          ->gameObject()
                          ->AddComponent<Text>();
    elements.emplace_back(action);

    auto* defaults = Resources::Load<NativeDefaults>(NativeDefaults::kAssetName);
    Texture* defaultIcon = defaults ? &defaults->icon : nullptr;
    Texture* defaultImage = defaults ? &defaults->image : nullptr;

    GameObject* iconObject = UiRects::Placed("Icon", t, {-220, 200}, {120, 120})->gameObject();
    auto* icon = iconObject->AddComponent<NativeUIIcon>();
    icon->img = iconObject->AddComponent<RawImage>();
    icon->img->texture(defaultIcon);
    elements.emplace_back(icon);

    GameObject* choiceObject = UiRects::Placed("AdChoices", t, {270, 420}, {40, 40})->gameObject();
    auto* choice = choiceObject->AddComponent<NativeUIAdChoice>();
    choice->img = choiceObject->AddComponent<RawImage>();
    elements.emplace_back(choice);

    RectTransform* stars = UiRects::Placed("Stars", t, {60, 200}, {300, 50});
    auto* star = stars->gameObject()->AddComponent<NativeUIStar>();
    for (int i = 0; i < 5; ++i) {
        const std::string starName = "Star" + std::to_string(i);
        auto* image = UiRects::Placed(starName.c_str(), stars->transform(),
                                      {-120.0f + 60.0f * i, 0}, {50, 50})
                          ->gameObject()
                          ->AddComponent<Image>();
        image->type(Image::Type::Filled);
        star->starImgs[i] = image;
    }
    elements.emplace_back(star);

    // The main image: the mask is the click area, the picture keeps its aspect inside it.
    RectTransform* mask = UiRects::Placed("Media", t, {0, -40}, {560, 300});
    auto* media = mask->gameObject()->AddComponent<NativeUIImages>();
    media->parentMask = mask;
    RectTransform* picture = UiRects::Placed("Image", mask->transform(), {0, 0}, {560, 300});
    media->img = picture->gameObject()->AddComponent<RawImage>();
    auto* ratio = picture->gameObject()->AddComponent<VQ_Library::Common::KeepRatio>();
    ratio->sampleRect = mask;
    ratio->playOnStart = false;
    media->ratio = ratio;
    media->img->texture(defaultImage);
    elements.emplace_back(media);

    // Last: the panel switches its object off as it is created.
    auto* panel = root->gameObject()->AddComponent<NativeUIManager>();
    panel->defaultIcon = defaultIcon;
    panel->defaultImage = defaultImage;
    panel->elements = std::move(elements);
    return panel;
}

void BuildFirstScenePanels() {
    Transform* canvas = BuildNativeCanvas();
    BuildNativePanel(canvas, kLoadingPanel);
    for (const char* name : kOnboardingPanels) BuildNativePanel(canvas, name);
}

void BuildMenuPanels() {
    BuildNativePanel(BuildNativeCanvas(), kMenuPanel);
}

}  // namespace content::ads
