#include "core/widgets/UIDragHandler.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"

namespace VQ_Library::Common {

void UIDragHandler::Awake() {
    rectTransform = GetComponent<RectTransform>();
    canvas = GetComponentInParent<Canvas>(true);
}

void UIDragHandler::OnDrag(PointerEventData& eventData) {
    if (!canvas || !rectTransform) return;
    const float scale = canvas->scaleFactor();
    if (scale == 0.0f) return;
    rectTransform->anchoredPosition(rectTransform->anchoredPosition() + eventData.delta / scale);
}

void AlphaHit::Awake() {
    if (Image* image = GetComponent<Image>()) image->alphaHitTestMinimumThreshold(0.1f);
}

}  // namespace VQ_Library::Common
