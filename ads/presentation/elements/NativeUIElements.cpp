/*
 * Fills the widgets of a native ad panel from the ad's assets, with one component for each kind of
 * asset. The text elements share SetText, which registers a view only when the ad supplied the
 * text and otherwise writes the manager's default. The icon and the AdChoices logo can also hide
 * their own object, and a later ad that has the texture makes it visible again. Body and icon
 * remember their default during Setup, because SetDefaultWhenDestroy receives no manager to ask.
 */
#include "ads/presentation/elements/NativeUIElements.h"

#include <cmath>
#include <functional>

#include "ads/library/native/NativeUIManager.h"
#include "engine/runtime/GameObject.h"

namespace VQ_Library::NET::Native_custom::Elements {

namespace {

// A text element: the asset and its registered view, or the default and no view.
void SetText(Text* label, const std::string& asset, const std::string& fallback,
             const std::function<void()>& registerView) {
    if (!asset.empty()) {
        if (label) label->text(asset);
        // The view is registered even when no label is assigned. The call happens before SetText
        // returns and the function is not kept, which is why callers can capture their arguments
        // by reference.
        registerView();
    } else if (label) {
        label->text(fallback);
    }
}

void ShowOwnObject(Component& element) {
    if (!element.gameObject()->activeSelf()) element.gameObject()->SetActive(true);
}

}  // namespace

void NativeUIHeadLine::Setup(NativeAdHandle& n, NativeUIManager& m) {
    SetText(headlineText, n.GetHeadlineText(), m.defaultAdHeadLine,
            [&] { n.RegisterHeadlineView(gameObject()); });
}

void NativeUIBody::Setup(NativeAdHandle& n, NativeUIManager& m) {
    // This copy is what SetDefaultWhenDestroy writes later; before the first Setup it is an empty
    // string.
    _defaultText = m.defaultAdBody;
    SetText(bodyText, n.GetBodyText(), _defaultText, [&] { n.RegisterBodyView(gameObject()); });
}

void NativeUIBody::SetDefaultWhenDestroy() {
    if (bodyText) bodyText->text(_defaultText);
}

void NativeUIActionToCall::Setup(NativeAdHandle& n, NativeUIManager& m) {
    SetText(btnText, n.GetCallToActionText(), m.defaultButtonText,
            [&] { n.RegisterCallToActionView(gameObject()); });
}

void NativeUIAdvertiser::Setup(NativeAdHandle& n, NativeUIManager& m) {
    SetText(adText, n.GetAdvertiserText(), m.defaultAdvertiserText,
            [&] { n.RegisterAdvertiserView(gameObject()); });
}

void NativeUIPrice::Setup(NativeAdHandle& n, NativeUIManager& m) {
    SetText(priceText, n.GetPrice(), m.defaultPrice, [&] { n.RegisterPriceView(gameObject()); });
}

void NativeUIStore::Setup(NativeAdHandle& n, NativeUIManager& m) {
    SetText(storeText, n.GetStore(), m.defaultStore, [&] { n.RegisterStoreView(gameObject()); });
}

void NativeUIIcon::Setup(NativeAdHandle& n, NativeUIManager& m) {
    _defaultIcon = m.defaultIcon.get();
    // There are three outcomes: the ad's icon is shown and registered, the default icon is shown
    // without registration, or the object is switched off when neither exists.
    if (Texture* icon = n.GetIconTexture()) {
        ShowOwnObject(*this);
        if (img) img->texture(icon);
        n.RegisterIconView(gameObject());
    } else if (_defaultIcon) {
        if (img) img->texture(_defaultIcon);
    } else {
        gameObject()->SetActive(false);
    }
}

void NativeUIIcon::SetDefaultWhenDestroy() {
    // Without a default, or before the first Setup, the image keeps its current texture.
    if (_defaultIcon && img) img->texture(_defaultIcon);
}

void NativeUIAdChoice::Setup(NativeAdHandle& n, NativeUIManager&) {
    // The logo has no default, so an ad without one hides the element.
    if (Texture* logo = n.GetAdChoicesLogoTexture()) {
        ShowOwnObject(*this);
        if (img) img->texture(logo);
        n.RegisterAdChoicesLogoView(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void NativeUIStar::Setup(NativeAdHandle& n, NativeUIManager& m) {
    float r = static_cast<float>(n.GetStarRating());
    // A rating below 0.5 counts as missing and is replaced by the manager's default star value.
    if (r < 0.5f) r = m.defaultStar;
    ShowOwnObject(*this);
    const int k = static_cast<int>(std::trunc(r));
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        if (!starImgs[i]) continue;
        // Images below the whole part are full, the one at it takes the fraction, and later ones
        // are empty. A rating of 3.7 gives k = 3 and fills of 1, 1, 1, 0.7 and 0; a rating of 5
        // gives k = 5, so all five are full.
        starImgs[i]->fillAmount(i < k ? 1.0f : i == k ? r - static_cast<float>(k) : 0.0f);
    }
}

}  // namespace VQ_Library::NET::Native_custom::Elements
