/*
 * Turns pointer events into a position for one floating button. OnBeginDrag raises isDrag and
 * OnEndDrag lowers it as its last step, so a click handled in between is dropped by
 * OnPointerClick. The handlers do nothing to the position while either rectangle is unset.
 */
#include "devtools/DragNetBtn.h"

#include "devtools/DebugBuild.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace VQ_Library::DEBUG {

void DragNetBtn::Awake() {
    if (RemoveOutsideDebugBuild("DragNetBtn")) {
        Destroy(gameObject());
        return;
    }
    if (!rectTransform) rectTransform = gameObject()->GetComponent<RectTransform>();
}

void DragNetBtn::OnBeginDrag(PointerEventData&) {
    isDrag = true;
}

void DragNetBtn::OnDrag(PointerEventData& eventData) {
    if (!rectTransform || !dragArea) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            dragArea.get(), eventData.position, eventData.pressEventCamera(), local))
        return;
    const Rect area = dragArea->rect();
    const Rect own = rectTransform->rect();
    // Half the free space is the furthest the centre may move: an area 1000 wide and a button 100
    // wide give 450. Max keeps an oversized button at 0 instead of handing Clamp a reversed range.
    const float maxX = MathUtil::Max(0.0f, area.width / 2.0f - own.width / 2.0f);
    const float maxY = MathUtil::Max(0.0f, area.height / 2.0f - own.height / 2.0f);
    local.x = MathUtil::Clamp(local.x, -maxX, maxX);
    local.y = MathUtil::Clamp(local.y, -maxY, maxY);
    rectTransform->localPosition(Vector3(local.x, local.y, 0.0f));
}

void DragNetBtn::OnEndDrag(PointerEventData&) {
    if (rectTransform && dragArea) {
        Vector3 p = rectTransform->localPosition();
        p.y = dragArea->rect().height / 2.0f - rectTransform->rect().height / 2.0f;
        rectTransform->localPosition(p);
    }
    isDrag = false;
}

void DragNetBtn::OnPointerClick(PointerEventData&) {
    if (isDrag) return;
    if (debugPanel) debugPanel->SetActive(true);
}

}  // namespace VQ_Library::DEBUG
