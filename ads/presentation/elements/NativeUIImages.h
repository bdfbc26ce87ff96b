// NativeUIImages: the main-image element of a native-ad panel. It shows the ad's first image
// at its own aspect inside a mask, makes the whole mask its click area and registers its
// object as the ad's image view. Depends on NativeUIBase, KeepRatio and the engine's UI.
#pragma once

#include "ads/presentation/elements/NativeUIBase.h"
#include "core/widgets/KeepRatio.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace VQ_Library::NET::Native_custom::Elements {

class NativeUIImages final : public NativeUIBase {
public:
    Ref<RectTransform> parentMask;
    Ref<VQ_Library::Common::KeepRatio> ratio;
    Ref<RawImage> img;
    Ref<Texture> _defaultImg;

    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
    // The panel's default image at its aspect, when there is one.
    void SetDefaultWhenDestroy() override;

private:
    void ShowTexture(Texture* texture);
};

}  // namespace VQ_Library::NET::Native_custom::Elements
