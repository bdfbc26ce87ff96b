/*
 * Runs a simulated banner from creation to destruction. The view is a thin handle: data, lock and
 * signals sit in a shared state that the scheduled callbacks also hold, so a late callback still
 * has valid memory and finds the destroyed flag set. LoadAd starts a new generation; its
 * completion raises loaded or failed, and a filled ad in a visible view goes on to impression,
 * paid and, if the profile's viewer clicks, clicked, opened and closed. The mutex is released
 * before signals are raised, because handlers may call back into the view.
 */
#include "platform/ads/BannerView.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/ads/AdsSim.h"
#include "platform/sim/ScreenInfo.h"

namespace platform::ads {

namespace detail {

// sim, unit, format, size and profile are set in MakeState and not written again, so they are read
// without the lock; the fields after the mutex need it.
struct BannerState : std::enable_shared_from_this<BannerState> {
    std::shared_ptr<AdsSim> sim;
    std::string unit;
    std::string format;
    AdSize size;
    AdUnitProfile profile;

    Signal<> loaded;
    Signal<LoadAdError> loadFailed;
    Signal<AdValue> paid;
    Signal<> impression;
    Signal<> clicked;
    Signal<> opened;
    Signal<> closed;

    mutable std::mutex m;
    AdPosition position = AdPosition::Bottom;
    int x = 0, y = 0;
    bool visible = true;
    bool destroyed = false;
    bool isLoaded = false;
    bool impressionDone = false;
    int generation = 0;  // the load whose events may still come
    ResponseInfo response;

    // Callers ask again after a Raise, since the handler may have called Destroy or LoadAd. It
    // takes the mutex itself, which is not recursive, so it must not be called with m held.
    bool Live(int gen) const {
        std::lock_guard lock(m);
        return !destroyed && gen == generation;
    }
    void Trace(const std::string& op, double value = 0, const std::string& currency = "",
               nlohmann::json extra = nlohmann::json::object()) const {
        if (sim) sim->Trace(op, format, unit, "", value, currency, std::move(extra));
    }

    // The impression and paid event of the ad of load `gen`, once, while visible; then the
    // viewer's click, which opens and later closes the landing page.
    void ScheduleImpression(int gen) {
        // Needs a non-null sim, which LoadAd and Show check before they get here. The callback
        // owns the state through self, so the delay may outlast the view.
        sim->After(profile.impressionDelay, [self = shared_from_this(), gen] {
            {
                std::lock_guard lock(self->m);
                // Hiding during the delay ends this attempt without setting impressionDone, so a
                // later Show can schedule another. Hide then Show within one delay leaves two
                // callbacks pending; the flag is tested and set under one lock, so just the first
                // counts.
                if (self->destroyed || gen != self->generation || !self->visible ||
                    self->impressionDone)
                    return;
                self->impressionDone = true;
            }
            const AdValue value = self->sim->Value(self->profile);
            self->Trace("impression");
            self->impression.Raise();
            if (!self->Live(gen)) return;
            self->Trace("paid", double(value.value) / 1e6, value.currencyCode,
                        {{"micros", value.value}});
            self->paid.Raise(value);
            const ViewerProfile& v = self->profile.viewer;
            if (!v.click) return;
            self->sim->After(std::max(0.0, v.clickAfter), [self, gen] {
                if (!self->Live(gen)) return;
                self->Trace("clicked");
                self->clicked.Raise();
                if (!self->Live(gen)) return;
                self->Trace("opened");
                self->opened.Raise();
                self->sim->After(std::max(0.0, self->profile.viewer.closeAfter), [self, gen] {
                    if (!self->Live(gen)) return;
                    self->Trace("closed");
                    self->closed.Raise();
                });
            });
        });
    }
};

}  // namespace detail

namespace {

std::shared_ptr<detail::BannerState> MakeState(const std::string& unit, AdSize size,
                                               AdPosition position, int x, int y) {
    auto s = std::make_shared<detail::BannerState>();
    s->sim = detail::CurrentAdsSim();
    s->unit = unit;
    s->format = size == AdSize::MediumRectangle ? kFormatMrec : kFormatBanner;
    if (size.width == AdSize::FullWidth) {
        // Turns the screen width in pixels into density-independent units: 1080 pixels at density
        // 3 give 360. The floor of 0.1 keeps a zero density from dividing by zero, and the cast
        // drops any fraction.
        const float density = s->sim ? s->sim->density() : 1.0f;
        size = AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
            static_cast<int>(platform::detail::ScreenWidthPixels() / std::max(density, 0.1f)));
    }
    s->size = size;
    s->position = position;
    s->x = x;
    s->y = y;
    if (s->sim) s->profile = s->sim->profile().For(s->format, unit);
    s->Trace("view_create", 0, "",
             {{"width", size.width},
              {"height", size.height},
              {"x", x},
              {"y", y},
              {"position", static_cast<int>(position)}});
    return s;
}

}  // namespace

BannerView::BannerView(const std::string& adUnitId, AdSize size, AdPosition position)
    : BannerView(MakeState(adUnitId, size, position, 0, 0)) {}

BannerView::BannerView(const std::string& adUnitId, AdSize size, int x, int y)
    : BannerView(MakeState(adUnitId, size, AdPosition::Custom, x, y)) {}

// s_ is declared before the signal references, so it is initialised first and they can bind to
// signals inside the state. Declaring it after them would make them read an unset pointer.
BannerView::BannerView(std::shared_ptr<detail::BannerState> state)
    : s_(std::move(state)),
      OnAdLoaded(s_->loaded),
      OnAdLoadFailed(s_->loadFailed),
      OnAdPaid(s_->paid),
      OnAdImpressionRecorded(s_->impression),
      OnAdClicked(s_->clicked),
      OnAdFullScreenContentOpened(s_->opened),
      OnAdFullScreenContentClosed(s_->closed) {}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (!s_->sim) return;
    int gen = 0;
    {
        std::lock_guard lock(s_->m);
        if (s_->destroyed) return;
        // If load 1 is still running, this one becomes 2, and load 1's completion fails Live(1)
        // and ends silently. The same test stops the remaining steps of an ad already on display.
        gen = ++s_->generation;  // a new request replaces a running one
        s_->isLoaded = false;
        s_->impressionDone = false;
    }
    s_->sim->ScheduleLoad(
        s_->format, s_->unit, s_->profile,
        [s = s_, gen](const std::shared_ptr<detail::AdsSim>&, const LoadOutcome& outcome) {
            if (!s->Live(gen)) return;
            if (outcome.kind != LoadOutcome::Kind::Fill) {
                LoadAdError error = s->sim->LoadError(outcome, s->unit, s->profile);
                s->Trace("load_failed", 0, "", {{"error", error.message}});
                s->loadFailed.Raise(error);
                return;
            }
            bool visible = false;
            {
                // isLoaded must be set before loaded is raised: a handler that calls Show on a
                // hidden view then gets its impression scheduled there. If the view was visible as
                // well, both places schedule and impressionDone lets one through.
                std::lock_guard lock(s->m);
                s->isLoaded = true;
                s->response = s->sim->Response(s->unit, s->profile, true);
                visible = s->visible;
            }
            s->Trace("loaded", 0, "", {{"ad_source", s->profile.adSourceName}});
            s->loaded.Raise();
            if (visible) s->ScheduleImpression(gen);
        });
}

void BannerView::Show() {
    if (!s_->sim) return;
    // -1 means nothing to schedule; real loads count from 1. While a load is still running
    // isLoaded is false, and its completion reads visible and schedules the impression itself.
    int gen = -1;
    {
        std::lock_guard lock(s_->m);
        if (s_->destroyed) return;
        s_->visible = true;
        if (s_->isLoaded && !s_->impressionDone) gen = s_->generation;
    }
    s_->Trace("view_show");
    if (gen >= 0) s_->ScheduleImpression(gen);
}

void BannerView::Hide() {
    {
        std::lock_guard lock(s_->m);
        if (s_->destroyed) return;
        s_->visible = false;
    }
    s_->Trace("view_hide");
}

void BannerView::SetPosition(AdPosition position) {
    {
        std::lock_guard lock(s_->m);
        if (s_->destroyed) return;
        s_->position = position;
    }
    s_->Trace("view_position", 0, "", {{"position", static_cast<int>(position)}});
}

void BannerView::SetPosition(int x, int y) {
    {
        std::lock_guard lock(s_->m);
        if (s_->destroyed) return;
        s_->position = AdPosition::Custom;
        s_->x = x;
        s_->y = y;
    }
    s_->Trace("view_position", 0, "", {{"x", x}, {"y", y}});
}

void BannerView::Destroy() {
    {
        std::lock_guard lock(s_->m);
        // A second call, such as the destructor's after an explicit Destroy, returns here, so the
        // record is traced once.
        if (s_->destroyed) return;
        s_->destroyed = true;
        s_->isLoaded = false;
    }
    s_->Trace("destroy");
    for (auto* sig : {&s_->loaded, &s_->impression, &s_->clicked, &s_->opened, &s_->closed})
        sig->Clear();
    s_->loadFailed.Clear();
    s_->paid.Clear();
}

bool BannerView::IsVisible() const {
    std::lock_guard lock(s_->m);
    return s_->visible && !s_->destroyed;
}

bool BannerView::IsDestroyed() const {
    std::lock_guard lock(s_->m);
    return s_->destroyed;
}

bool BannerView::IsLoaded() const {
    std::lock_guard lock(s_->m);
    return s_->isLoaded;
}

const std::string& BannerView::GetAdUnitID() const {
    return s_->unit;
}
AdSize BannerView::GetAdSize() const {
    return s_->size;
}

AdPosition BannerView::GetPosition() const {
    std::lock_guard lock(s_->m);
    return s_->position;
}

std::pair<int, int> BannerView::GetCustomPosition() const {
    std::lock_guard lock(s_->m);
    return {s_->x, s_->y};
}

float BannerView::GetHeightInPixels() const {
    // Size in units times density: a height of 250 at density 2 gives 500. Without a sim the
    // density counts as 1.
    return s_->size.height * (s_->sim ? s_->sim->density() : 1.0f);
}

float BannerView::GetWidthInPixels() const {
    return s_->size.width * (s_->sim ? s_->sim->density() : 1.0f);
}

ResponseInfo BannerView::GetResponseInfo() const {
    std::lock_guard lock(s_->m);
    return s_->response;
}

const std::string& BannerView::Format() const {
    return s_->format;
}

}  // namespace platform::ads
