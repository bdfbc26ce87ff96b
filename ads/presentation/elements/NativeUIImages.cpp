/*
 * Shows the first image of a native ad, or the panel's default when there is none. Setup stores
 * the default first, since both its own fallback and a later SetDefaultWhenDestroy read it; both
 * textures go through ShowTexture, which fits the aspect ratio.
 */
#include "ads/presentation/elements/NativeUIImages.h"

#include "ads/library/native/NativeUIManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/GameObject.h"

namespace VQ_Library::NET::Native_custom::Elements {

void NativeUIImages::Setup(NativeAdHandle& n, NativeUIManager& m) {
    _defaultImg = m.defaultImage.get();
    const Vector2 mask = parentMask ? parentMask->rect().size() : Vector2::zero;
    const std::vector<Texture*> images = n.GetImageTextures();
    // An empty list and a null first entry are treated alike. This path returns early, so the
    // default image is not registered as an ad view and the collider keeps its size.
    if (images.empty() || !images.front()) {
        SetDefaultWhenDestroy();
        return;
    }
    ShowTexture(images.front());
    if (img) {
        // The collider takes the mask's size, not the texture's; without a mask its width and
        // height are 0.
        if (auto* box = img->gameObject()->GetComponent<BoxCollider>()) {
            box->center(Vector3(0.0f, 0.0f, 0.0f));
            box->size(Vector3(mask.x, mask.y, 10.0f));
        }
    }
    n.RegisterImageViews({gameObject()});
}

void NativeUIImages::SetDefaultWhenDestroy() {
    if (_defaultImg) ShowTexture(_defaultImg);
}

void NativeUIImages::ShowTexture(Texture* texture) {
    if (img) img->texture(texture);
    if (ratio) {
        // The ratio is taken from the new texture before Resize applies it. The texture must not
        // be null, which both callers ensure.
        ratio->SampleRatio(
            Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        ratio->Resize();
    }
}

}  // namespace VQ_Library::NET::Native_custom::Elements
