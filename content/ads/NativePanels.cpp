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

// Element places are given in a 600 x 900 panel and kept as shares of it, so a panel placed at
// another size keeps its layout.
constexpr Vector2 kPanelSize{600, 900};

// A child of `size` centred at `centre` (from the middle of a parent of `frame`), laid out by
// its anchors alone.
RectTransform* Fitted(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
                      Vector2 frame = kPanelSize) {
    RectTransform* rect = RectTransform::Create(name, parent);
    const Vector2 middle(0.5f * frame.x + centre.x, 0.5f * frame.y + centre.y);
    rect->anchorMin({(middle.x - 0.5f * size.x) / frame.x, (middle.y - 0.5f * size.y) / frame.y});
    rect->anchorMax({(middle.x + 0.5f * size.x) / frame.x, (middle.y + 0.5f * size.y) / frame.y});
    rect->sizeDelta({0, 0});
    return rect;
}

// A child carrying a text element T whose label field is `label`. Labels let taps through: the
// call to action and the main image are the panel's click areas.
template <class T>
T* TextElement(const char* name, Transform* parent, Vector2 centre, Vector2 size,
               Ref<Text> T::*label) {
    GameObject* object = Fitted(name, parent, centre, size)->gameObject();
    T* element = object->AddComponent<T>();
    Text* text = object->AddComponent<Text>();
    text->raycastTarget(false);
    element->*label = text;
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
    root->sizeDelta(kPanelSize);
    Transform* t = root->transform();
    std::vector<Ref<NativeUIBase>> elements;
    elements.reserve(10);  // the panel's ten elements

    elements.emplace_back(TextElement<NativeUIHeadLine>("HeadLine", t, {0, 400}, {560, 48},
                                                        &NativeUIHeadLine::headlineText));
    elements.emplace_back(
        TextElement<NativeUIBody>("Body", t, {0, 340}, {560, 48}, &NativeUIBody::bodyText));
    elements.emplace_back(TextElement<NativeUIAdvertiser>("Advertiser", t, {0, 290}, {560, 48},
                                                          &NativeUIAdvertiser::adText));
    elements.emplace_back(
        TextElement<NativeUIPrice>("Price", t, {-150, -300}, {260, 48}, &NativeUIPrice::priceText));
    elements.emplace_back(
        TextElement<NativeUIStore>("Store", t, {150, -300}, {260, 48}, &NativeUIStore::storeText));

    // The call to action: a button face with its label.
    RectTransform* cta = Fitted("CallToAction", t, {0, -390}, {560, 100});
    cta->gameObject()->AddComponent<Image>();
    auto* action = cta->gameObject()->AddComponent<NativeUIActionToCall>();
    action->btnText =
        UiRects::Stretched("Label", cta->transform())->gameObject()->AddComponent<Text>();
    action->btnText->raycastTarget(false);
    elements.emplace_back(action);

    auto* defaults = Resources::Load<NativeDefaults>(NativeDefaults::kAssetName);
    Texture* defaultIcon = defaults ? &defaults->icon : nullptr;
    Texture* defaultImage = defaults ? &defaults->image : nullptr;

    GameObject* iconObject = Fitted("Icon", t, {-220, 200}, {120, 120})->gameObject();
    auto* icon = iconObject->AddComponent<NativeUIIcon>();
    icon->img = iconObject->AddComponent<RawImage>();
    icon->img->texture(defaultIcon);
    icon->img->raycastTarget(false);
    elements.emplace_back(icon);

    GameObject* choiceObject = Fitted("AdChoices", t, {270, 420}, {40, 40})->gameObject();
    auto* choice = choiceObject->AddComponent<NativeUIAdChoice>();
    choice->img = choiceObject->AddComponent<RawImage>();
    elements.emplace_back(choice);

    const Vector2 starsSize{300, 50};
    RectTransform* stars = Fitted("Stars", t, {60, 200}, starsSize);
    auto* star = stars->gameObject()->AddComponent<NativeUIStar>();
    for (int i = 0; i < 5; ++i) {
        auto* image = Fitted("Star" + std::to_string(i), stars->transform(),
                             {-120.0f + 60.0f * static_cast<float>(i), 0}, {50, 50}, starsSize)
                          ->gameObject()
                          ->AddComponent<Image>();
        image->type(Image::Type::Filled);
        image->raycastTarget(false);
        star->starImgs[i] = image;
    }
    elements.emplace_back(star);

    // The main image: the mask is the click area, the picture keeps its aspect inside it. The
    // picture covers the mask and may reach beyond it where nothing clips, so it takes no taps.
    RectTransform* mask = Fitted("Media", t, {0, -40}, {560, 300});
    auto* media = mask->gameObject()->AddComponent<NativeUIImages>();
    media->parentMask = mask;
    RectTransform* picture = UiRects::Stretched("Image", mask->transform());
    media->img = picture->gameObject()->AddComponent<RawImage>();
    media->img->raycastTarget(false);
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

}  // namespace content::ads
