/*
 * Loads native ads for one unit and reports the first appearance of each. AdLoader schedules a
 * load and hands a new NativeAd, or the error, to its signals. Registering a view on the ad stands
 * for it being on screen: the first successful registration schedules the impression record and
 * the paid event. Loader callbacks hold the shared loader state and the paid step holds the ad, so
 * both still work when the caller has let go of its handle.
 */
#include "platform/ads/NativeAd.h"

#include "platform/ads/AdsSim.h"

namespace platform::ads {

namespace detail {

// Copies of an AdLoader share this state, so they have the same signals, and Cancel on one also
// drops the loads started by another.
struct LoaderState : std::enable_shared_from_this<LoaderState> {
    std::string unit;
    Signal<std::shared_ptr<NativeAd>> loaded;
    Signal<LoadAdError> failed;
    std::atomic<int> generation{0};  // loads of an earlier generation were cancelled
};

}  // namespace detail

// assets_ is copied from profile_, not from the parameter, which has been moved from by then; this
// relies on profile_ being declared before assets_.
NativeAd::NativeAd(detail::AdKey, std::shared_ptr<detail::AdsSim> sim, std::string unit,
                   AdUnitProfile profile, ResponseInfo response)
    : sim_(std::move(sim)),
      unit_(std::move(unit)),
      profile_(std::move(profile)),
      assets_(profile_.native),
      response_(std::move(response)) {}

bool NativeAd::Register(const char* asset, bool present, GameObject* view) {
    bool first = false;
    {
        std::lock_guard lock(m_);
        if (destroyed_ || !present || !view) return false;
        views_.emplace_back(asset, view);
        // impression_ is tested and set under the lock, so one registration alone schedules the
        // event. The list is not checked for duplicates: the same view registered twice gives two
        // entries.
        first = !impression_;
        impression_ = true;
    }
    if (!first) return true;
    // On screen now: the impression and its paid event follow.
    sim_->After(profile_.impressionDelay, [self = shared_from_this()] {
        if (self->IsDestroyed()) return;
        const AdValue value = self->sim_->Value(self->profile_);
        self->sim_->Trace("impression", kFormatNative, self->unit_);
        self->sim_->Trace("paid", kFormatNative, self->unit_, "", double(value.value) / 1e6,
                          value.currencyCode, {{"micros", value.value}});
        self->OnAdPaid.Raise(value);
    });
    return true;
}

bool NativeAd::RegisterHeadlineView(GameObject* v) {
    return Register("headline", !assets_.headline.empty(), v);
}
bool NativeAd::RegisterBodyView(GameObject* v) {
    return Register("body", !assets_.body.empty(), v);
}
bool NativeAd::RegisterCallToActionView(GameObject* v) {
    return Register("call_to_action", !assets_.callToAction.empty(), v);
}
bool NativeAd::RegisterAdvertiserView(GameObject* v) {
    return Register("advertiser", !assets_.advertiser.empty(), v);
}
bool NativeAd::RegisterPriceView(GameObject* v) {
    return Register("price", !assets_.price.empty(), v);
}
bool NativeAd::RegisterStoreView(GameObject* v) {
    return Register("store", !assets_.store.empty(), v);
}
bool NativeAd::RegisterIconView(GameObject* v) {
    return Register("icon", assets_.icon.has_value(), v);
}
bool NativeAd::RegisterAdChoicesLogoView(GameObject* v) {
    return Register("adchoices_logo", assets_.adChoicesLogo.has_value(), v);
}
bool NativeAd::RegisterImageViews(const std::vector<GameObject*>& views) {
    if (views.empty() || assets_.images.empty()) return false;
    bool any = false;
    // Register stands before any so that it runs for each view; the other way round, the first
    // success would skip the rest. For {null, A, B} two views are registered and the result is
    // true.
    for (GameObject* v : views) any = Register("image", true, v) || any;
    return any;
}

std::vector<std::pair<std::string, GameObject*>> NativeAd::RegisteredViews() const {
    std::lock_guard lock(m_);
    // Returns a copy, so the caller can walk it without the lock.
    return views_;
}

void NativeAd::Destroy() {
    {
        std::lock_guard lock(m_);
        if (destroyed_) return;
        destroyed_ = true;
        views_.clear();
    }
    sim_->Trace("destroy", kFormatNative, unit_);
    OnAdPaid.Clear();
}

bool NativeAd::IsDestroyed() const {
    std::lock_guard lock(m_);
    return destroyed_;
}

AdLoader::AdLoader(const std::string& adUnitId)
    : s_(std::make_shared<detail::LoaderState>()),
      OnNativeAdLoaded(s_->loaded),
      OnAdFailedToLoad(s_->failed) {
    s_->unit = adUnitId;
}

void AdLoader::LoadAd(const AdRequest&) {
    auto sim = detail::CurrentAdsSim();
    if (!sim) return;
    const std::string& unit = s_->unit;
    const AdUnitProfile p = sim->profile().For(kFormatNative, unit);
    // Unlike a banner load, this does not raise the generation, so several loads can run at once
    // and each delivers. Two loads started at 0 are both dropped when Cancel makes it 1; a load
    // started afterwards holds 1 and gets through.
    const int gen = s_->generation.load();
    sim->ScheduleLoad(
        kFormatNative, unit, p,
        [s = s_, p, gen](const std::shared_ptr<detail::AdsSim>& sim, const LoadOutcome& outcome) {
            if (s->generation.load() != gen) return;
            if (outcome.kind == LoadOutcome::Kind::Fill) {
                auto ad = std::make_shared<NativeAd>(detail::AdKey{}, sim, s->unit, p,
                                                     sim->Response(s->unit, p, true));
                sim->Trace("loaded", kFormatNative, s->unit, "", 0, "",
                           {{"ad_source", p.adSourceName}});
                s->loaded.Raise(ad);
            } else {
                LoadAdError error = sim->LoadError(outcome, s->unit, p);
                sim->Trace("load_failed", kFormatNative, s->unit, "", 0, "",
                           {{"error", error.message}});
                s->failed.Raise(error);
            }
        });
}

void AdLoader::Cancel() {
    ++s_->generation;
}

const std::string& AdLoader::GetAdUnitID() const {
    return s_->unit;
}

}  // namespace platform::ads
