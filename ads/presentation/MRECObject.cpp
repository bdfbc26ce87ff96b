/*
 * Lays out the area for a medium rectangle ad and passes that area on to CallAdsManager. ShowMREC
 * and UpdateMREC share PlaceContent, which sizes and shifts the content before the ad is shown or
 * moved, so the ad call finds the final layout. SetDefault sets the resting layout and hides the
 * content.
 */
#include "ads/presentation/MRECObject.h"

#include "ads/presentation/CallAdsManager.h"
#include "core/helpers/CommonHelper.h"
#include "engine/runtime/GameObject.h"

namespace PirelLib::Scripts::Ads {

void MRECObject::DefineClass(ClassDefinition<MRECObject>& c) {
    c.Method("SetDefault", &MRECObject::SetDefault);
}

void MRECObject::SetDefault() {
    if (parent) parent->anchoredPosition(Vector2(spaceRight, spaceTop));
    if (buttonAnchorParent && content) {
        buttonAnchorParent->sizeDelta(Vector2(540.0f, 450.0f));
        // The button anchor moves left by half the content's width and takes its height position:
        // a width of 600 gives x = -300.
        buttonAnchorParent->anchoredPosition(
            Vector2(-0.5f * content->sizeDelta().x, content->anchoredPosition().y));
    }
    if (content) CommonHelper::HideObject(content->gameObject());
    ResizeObjects();
}

void MRECObject::ResizeObjects() {
    if (!content) return;
    const float width = content->sizeDelta().x;
    // Only the width changes; each object keeps its own height, and empty entries are skipped.
    for (const auto& r : resizedObjects)
        if (r) r->sizeDelta(Vector2(width, r->sizeDelta().y));
}

// Requires a non-null content, which both callers check first. ResizeMREC has to run before the
// width is read, because the offset is half of the new width: at 540 wide, x becomes 270 with
// anchorLeft set and -270 without it.
void MRECObject::PlaceContent() {
    CallAdsManager::ResizeMREC(content);
    const float half = 0.5f * content->sizeDelta().x;
    content->anchoredPosition(Vector2(anchorLeft ? half : -half, content->anchoredPosition().y));
    ResizeObjects();
}

void MRECObject::ShowMREC(Camera* camera, bool) {
    if (!content) return;
    PlaceContent();
    CallAdsManager::ShowMRECApplovin(content->gameObject(), camera, pos);
}

void MRECObject::UpdateMREC(Camera* camera) {
    if (!content) return;
    PlaceContent();
    CallAdsManager::UpdateMRECPosition(content->gameObject(), camera, pos);
}

}  // namespace PirelLib::Scripts::Ads
