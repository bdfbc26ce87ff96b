// The element components of a native-ad panel, one per asset: headline, body, call to
// action, advertiser, price, store, icon, AdChoices logo and star rating (the main image is
// NativeUIImages). Each writes its asset into its widget and registers its own object with
// the ad, or shows the panel's default. Depends on NativeUIBase and the engine's UI.
#pragma once

#include <array>

#include "ads/presentation/elements/NativeUIBase.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace VQ_Library::NET::Native_custom::Elements {

class NativeUIHeadLine final : public NativeUIBase {
public:
    Ref<Text> headlineText;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIBody final : public NativeUIBase {
public:
    Ref<Text> bodyText;
    std::string _defaultText;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
    void SetDefaultWhenDestroy() override;
};

class NativeUIActionToCall final : public NativeUIBase {
public:
    Ref<Text> btnText;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIAdvertiser final : public NativeUIBase {
public:
    Ref<Text> adText;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIPrice final : public NativeUIBase {
public:
    Ref<Text> priceText;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIStore final : public NativeUIBase {
public:
    Ref<Text> storeText;  // a rich-text label
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIIcon final : public NativeUIBase {
public:
    Ref<RawImage> img;
    Ref<Texture> _defaultIcon;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
    void SetDefaultWhenDestroy() override;
};

class NativeUIAdChoice final : public NativeUIBase {
public:
    Ref<RawImage> img;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

class NativeUIStar final : public NativeUIBase {
public:
    // Five filled images; star i shows the part of the rating between i and i + 1.
    std::array<Ref<Image>, 5> starImgs;
    void Setup(NativeAdHandle& n, NativeUIManager& nativeManager) override;
};

}  // namespace VQ_Library::NET::Native_custom::Elements
