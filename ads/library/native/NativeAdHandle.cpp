/*
 * Wraps a native ad as a copy of its texts and images plus textures made from them, and records
 * which view shows which asset. The register methods go through one common check and pass the view
 * on to the SDK's ad when there is one. A handle built from assets alone has no ad, and its
 * registrations then depend on the local checks only. Destroy ends registration for good and is
 * also run by the destructor.
 */
#include "ads/library/native/NativeAdHandle.h"

namespace VQ_Library::NET::Native_custom {

namespace {
NativeAdHandle::Assets AssetsOf(const platform::ads::NativeAd& ad) {
    NativeAdHandle::Assets a;
    a.headline = ad.GetHeadlineText();
    a.body = ad.GetBodyText();
    a.callToAction = ad.GetCallToActionText();
    a.advertiser = ad.GetAdvertiserText();
    a.price = ad.GetPrice();
    a.store = ad.GetStore();
    a.icon = ad.GetIconTexture();
    a.adChoicesLogo = ad.GetAdChoicesLogoTexture();
    a.images = ad.GetImageTextures();
    a.starRating = ad.GetStarRating();
    return a;
}
}  // namespace

// The assets are read before the pointer is moved into ad_, which the delegated constructor leaves
// empty. A null ad gives a handle with empty assets.
NativeAdHandle::NativeAdHandle(std::shared_ptr<platform::ads::NativeAd> ad)
    : NativeAdHandle(ad ? AssetsOf(*ad) : Assets{}) {
    ad_ = std::move(ad);
}

NativeAdHandle::NativeAdHandle(Assets assets) : assets_(std::move(assets)) {
    icon_ = MakeTexture(assets_.icon);
    adChoices_ = MakeTexture(assets_.adChoicesLogo);
    for (const auto& image : assets_.images) images_.push_back(MakeTexture(image));
}

NativeAdHandle::~NativeAdHandle() {
    Destroy();
}

std::unique_ptr<Texture2D> NativeAdHandle::MakeTexture(
    const std::optional<platform::NativeImageAsset>& image) {
    if (!image) return nullptr;
    return std::make_unique<Texture2D>(image->name, image->width, image->height);
}

// The pointers stay owned by the handle and must not be used after it is gone; Destroy does not
// free the textures.
std::vector<Texture*> NativeAdHandle::GetImageTextures() const {
    std::vector<Texture*> out;
    for (const auto& t : images_) out.push_back(t.get());
    return out;
}

bool NativeAdHandle::Register(const char* asset, bool present, GameObject* view,
                              bool (platform::ads::NativeAd::*sdkRegister)(GameObject*)) {
    if (destroyed_ || !present || !view) return false;
    // The view is recorded only after the SDK has accepted it, so a refusal leaves views_
    // unchanged.
    if (ad_ && !((*ad_).*sdkRegister)(view)) return false;
    views_.emplace_back(asset, view);
    return true;
}

bool NativeAdHandle::RegisterHeadlineView(GameObject* view) {
    return Register("headline", !assets_.headline.empty(), view,
                    &platform::ads::NativeAd::RegisterHeadlineView);
}
bool NativeAdHandle::RegisterBodyView(GameObject* view) {
    return Register("body", !assets_.body.empty(), view,
                    &platform::ads::NativeAd::RegisterBodyView);
}
bool NativeAdHandle::RegisterCallToActionView(GameObject* view) {
    return Register("call_to_action", !assets_.callToAction.empty(), view,
                    &platform::ads::NativeAd::RegisterCallToActionView);
}
bool NativeAdHandle::RegisterAdvertiserView(GameObject* view) {
    return Register("advertiser", !assets_.advertiser.empty(), view,
                    &platform::ads::NativeAd::RegisterAdvertiserView);
}
bool NativeAdHandle::RegisterPriceView(GameObject* view) {
    return Register("price", !assets_.price.empty(), view,
                    &platform::ads::NativeAd::RegisterPriceView);
}
bool NativeAdHandle::RegisterStoreView(GameObject* view) {
    return Register("store", !assets_.store.empty(), view,
                    &platform::ads::NativeAd::RegisterStoreView);
}
bool NativeAdHandle::RegisterIconView(GameObject* view) {
    // Images count as present when their texture was made, where the text assets are tested for an
    // empty string.
    return Register("icon", icon_ != nullptr, view, &platform::ads::NativeAd::RegisterIconView);
}
bool NativeAdHandle::RegisterAdChoicesLogoView(GameObject* view) {
    return Register("adchoices_logo", adChoices_ != nullptr, view,
                    &platform::ads::NativeAd::RegisterAdChoicesLogoView);
}

bool NativeAdHandle::RegisterImageViews(const std::vector<GameObject*>& views) {
    if (destroyed_ || images_.empty() || views.empty()) return false;
    // One null view rejects the whole list before the SDK sees it, so no part of it gets
    // registered.
    for (GameObject* v : views)
        if (!v) return false;
    if (ad_ && !ad_->RegisterImageViews(views)) return false;
    for (GameObject* v : views) views_.emplace_back("image", v);
    return true;
}

void NativeAdHandle::Destroy() {
    if (destroyed_) return;
    // ad_ is kept after this, so the flag is what stops a second call, such as the destructor's,
    // from destroying the SDK's ad twice.
    destroyed_ = true;
    views_.clear();
    if (ad_) ad_->Destroy();
}

}  // namespace VQ_Library::NET::Native_custom
