/*
 * Builds two hidden popups on one canvas and wires their buttons by method name to the component
 * that runs each popup. A shared pair of helpers makes the image panels and the labelled buttons.
 * The two popups hide differently: the first keeps its component on an active object above a
 * hidden panel, the second puts it on the hidden object itself.
 */
#include "content/ads/RewardPopups.h"

#include <string>

#include "ads/presentation/ConfirmRewardPopup.h"
#include "ads/presentation/RewardNotReady.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ads {
namespace {

using PirelLib::Scripts::Ads::ConfirmRewardPopup;
using PirelLib::Scripts::Ads::RewardNotReady;

RectTransform* Panel(const char* name, Transform* parent, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->sizeDelta(size);
    rect->gameObject()->AddComponent<Image>();
    return rect;
}

// A labelled button bound to the named method of `target`.
void BoundButton(const char* name, Transform* parent, Vector2 position, const char* label,
                 Object* target, const char* method) {
    RectTransform* rect = Panel(name, parent, {220, 90});
    rect->anchoredPosition(position);
    // The method is bound by its name as text, so renaming Hide, Confirm or Cancel on a popup
    // means changing the string here too; the compiler won't notice a mismatch.
    rect->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(target, method);
    RectTransform* text = RectTransform::Create("Label", rect->transform());
    text->sizeDelta({220, 90});
    text->gameObject()->AddComponent<Text>()->text(label);
}

}  // namespace

void BuildRewardPopups() {
    RectTransform* canvas = RectTransform::Create(kPopupCanvas);
    canvas->gameObject()->AddComponent<Canvas>()->sortingOrder(50);
    Transform* root = canvas->transform();

    GameObject* notReady = RectTransform::Create("RewardNotReady", root)->gameObject();
    // With the anchors stretched to the parent's corners below, a size of zero means no difference
    // from the parent, so the panel covers it entirely.
    RectTransform* panel = Panel("Panel", notReady->transform(), {0, 0});
    panel->anchorMin({0, 0});
    panel->anchorMax({1, 1});
    panel->gameObject()->SetActive(false);
    RectTransform* body = Panel("Body", panel->transform(), {640, 360});
    auto* popup = notReady->AddComponent<RewardNotReady>();
    popup->parent = panel->transform();
    popup->content = body->transform();
    BoundButton("OkButton", body->transform(), {0, -110}, "OK", popup, "Hide");

    RectTransform* confirm = Panel("ConfirmRewardPopup", root, {0, 0});
    confirm->anchorMin({0, 0});
    confirm->anchorMax({1, 1});
    confirm->gameObject()->SetActive(false);
    auto* ask = confirm->gameObject()->AddComponent<ConfirmRewardPopup>();
    RectTransform* content = Panel("Content", confirm->transform(), {640, 420});
    content->gameObject()->SetActive(false);
    // The content is switched off separately from the popup's root, so the buttons appear only
    // once both are active.
    ask->content.emplace_back(content->transform());
    // Each button is 220 wide, so centres at -130 and 130 leave a gap of 40 between them (-20 to
    // 20).
    BoundButton("ConfirmButton", content->transform(), {-130, -130}, "WATCH", ask, "Confirm");
    BoundButton("CancelButton", content->transform(), {130, -130}, "NO", ask, "Cancel");
}

}  // namespace content::ads
