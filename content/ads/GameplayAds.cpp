/*
 * Builds the ad interface of the gameplay scene in three independent groups: the break warning on
 * a canvas of its own, and the relocation slot and the after-interstitial panel under the canvas
 * passed in. Each group has a component that must not wake half set up, so its object is switched
 * off before the component is added, its fields are filled in, and the object is switched on last.
 * Keep that order when adding fields, or the component wakes without them.
 */
#include "content/ads/GameplayAds.h"

#include "ads/library/breakads/BreakAdsUI.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/nativechain/NativeAfterInterManager.h"
#include "ads/presentation/nativechain/NativeRelocationController.h"
#include "ads/presentation/nativechain/UINativeController.h"
#include "content/ads/NativePanels.h"
#include "core/helpers/UiRects.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ads {
namespace {

using PirelLib::Scripts::Ads::Native::NativeAfterInterManager;
using PirelLib::Scripts::Ads::Native::UINativeController;
using VQ_Library::NET::BreakAdsUI;
using VQ_Library::NET::Native_custom::NativeUIManager;
using WendoLib::Gameplay::NativeRelocationController;
using WendoLib::Gameplay::NativeRelocationObj;

// The Filled type lets an image be drawn in part, which suits the countdown and the loading
// indicator built with it.
Image* FilledImage(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* image =
        UiRects::Placed(name, parent, position, size)->gameObject()->AddComponent<Image>();
    image->type(Image::Type::Filled);
    return image;
}

// The warning is built inactive so that it wakes (and resumes the countdown) with its
// fields set.
void BuildBreakAdsUI() {
    // Created without a parent, so the warning has its own canvas with sorting order 60 and does
    // not depend on nativeCanvas.
    RectTransform* canvas = RectTransform::Create("BreakAdsCanvas");
    canvas->gameObject()->AddComponent<Canvas>()->sortingOrder(60);
    RectTransform* root = UiRects::Placed("BreakAdsUI", canvas->transform(), {0, 300}, {420, 160});
    root->gameObject()->SetActive(false);
    auto* warning = root->gameObject()->AddComponent<BreakAdsUI>();
    RectTransform* content = UiRects::Placed("Content", root->transform(), {0, 0}, {420, 160});
    content->gameObject()->AddComponent<Image>();
    // The content has its own inactive flag, separate from the root's. Activating the root at the
    // end therefore wakes BreakAdsUI while the picture and text stay hidden. The fill and the time
    // text are children of the content, so they show and hide along with it.
    content->gameObject()->SetActive(false);
    warning->content = content->gameObject();
    warning->_fillCountDown = FilledImage("Fill", content->transform(), {-140, 0}, {100, 100});
    warning->_timeTxt = UiRects::Placed("Time", content->transform(), {60, 0}, {260, 100})
                            ->gameObject()
                            ->AddComponent<Text>();
    root->gameObject()->SetActive(true);
}

// One slot, id 0, with its panel as a child.
void BuildRelocationSlots(Transform* nativeCanvas) {
    RectTransform* root = RectTransform::Create(kRelocationObject, nativeCanvas);
    // Switching off the root also holds back everything created beneath it. The slot thus gets its
    // id and panel, and the controller its list entry, before either component wakes. A further
    // slot belongs between this line and the activation below, with its own id.
    root->gameObject()->SetActive(false);
    auto* controller = root->gameObject()->AddComponent<NativeRelocationController>();
    RectTransform* slotRect = UiRects::Placed("Slot0", root->transform(), {0, -600}, {600, 900});
    auto* slot = slotRect->gameObject()->AddComponent<NativeRelocationObj>();
    slot->id = 0;
    slot->nativeUI = BuildNativePanel(slotRect->transform(), "NativeSlot0");
    controller->NativeObjects.emplace_back(slot);
    root->gameObject()->SetActive(true);
}

// The panel the default configuration names, with its controller: the close button appears
// after the loading bar fills in 3 s.
void BuildAfterInterNatives(Transform* nativeCanvas) {
    // This container holds the panel and is what the manager receives at the end; the manager is
    // given the container, not the panel itself.
    Transform* parent = RectTransform::Create(kAfterInterParent, nativeCanvas)->transform();
    NativeUIManager* native = BuildNativePanel(parent, kAfterInterPanel);
    GameObject* object = native->gameObject();
    auto* controller = object->AddComponent<UINativeController>();
    // Both fields lead to the same object: nativeManager is the component on the panel,
    // nativePanel the game object that carries it. The controller is attached to that object as
    // well.
    controller->nativeManager = native;
    controller->nativePanel = object;
    controller->autoCloseDelay = 3.0f;
    // The button and the loading image share position (250, 420) and size 80 x 80, so the bar
    // fills in the very spot where the button appears. Change both together.
    RectTransform* close =
        UiRects::Placed("CloseButton", object->transform(), {250, 420}, {80, 80});
    // The button's object needs a graphic of its own to be visible.
    close->gameObject()->AddComponent<Image>();
    controller->closeButton = close->gameObject()->AddComponent<Button>();
    controller->loadingImage = FilledImage("Loading", object->transform(), {250, 420}, {80, 80});

    // The manager sits on a separate object beside the container and is built last, so the panel
    // and its controller are complete by the time it wakes. It is inactive only while its parent
    // field is being set.
    GameObject* managerObject =
        RectTransform::Create(kAfterInterManager, nativeCanvas)->gameObject();
    managerObject->SetActive(false);
    managerObject->AddComponent<NativeAfterInterManager>()->parent = parent->gameObject();
    managerObject->SetActive(true);
}

}  // namespace

void BuildGameplayAds(Transform* nativeCanvas) {
    BuildBreakAdsUI();
    BuildRelocationSlots(nativeCanvas);
    BuildAfterInterNatives(nativeCanvas);
}

}  // namespace content::ads
