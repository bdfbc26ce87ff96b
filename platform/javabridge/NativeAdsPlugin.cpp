// The full-screen native-ad plug-in as the Java bridge shows it: the manager class with its
// instance, ad objects with an optional end card, and callbacks to the listener proxies on
// the plug-in's own thread: one loaded callback per loaded unit, exactly one close per shown
// ad, paid impressions in micros.
#include <algorithm>
#include <mutex>

#include "platform/ads/AdTypes.h"
#include "platform/javabridge/JavaSim.h"
#include "platform/sim/Log.h"

namespace platform::javabridge::detail {

namespace {

constexpr const char* kFormat = ads::kFormatFullScreenNative;

// Null becomes an empty string, which is how a caller says there is no end-card unit. A missing
// argument or another type throws.
std::string StringArg(const JavaArgs& a, size_t i, const char* what) {
    if (i < a.size()) {
        if (auto* s = std::get_if<std::string>(&a[i])) return *s;
        if (std::holds_alternative<std::monostate>(a[i])) return {};
    }
    Throw("java.lang.IllegalArgumentException", std::string(what) + " must be a string");
}

// Takes an exact int only: a value passed as int64_t is another alternative of the variant and
// throws, even if it would fit.
int IntArg(const JavaArgs& a, size_t i, const char* what) {
    if (i < a.size())
        if (auto* v = std::get_if<int>(&a[i])) return *v;
    Throw("java.lang.IllegalArgumentException", std::string(what) + " must be an int");
}

bool BoolArg(const JavaArgs& a, size_t i, const char* what) {
    if (i < a.size())
        if (auto* v = std::get_if<bool>(&a[i])) return *v;
    Throw("java.lang.IllegalArgumentException", std::string(what) + " must be a boolean");
}

// A listener argument: null, or a proxy of the given interface.
JavaProxyPtr ProxyArg(const JavaArgs& a, size_t i, const char* interfaceName, bool required) {
    // A missing argument and an explicit null both leave p empty; whether that is allowed is then
    // decided by required.
    JavaProxyPtr p;
    if (i < a.size()) {
        if (auto* v = std::get_if<JavaProxyPtr>(&a[i]))
            p = *v;
        else if (!std::holds_alternative<std::monostate>(a[i]))
            Throw("java.lang.IllegalArgumentException", "a listener must be a proxy");
    }
    if (p && p->InterfaceName() != interfaceName)
        Throw("java.lang.IllegalArgumentException",
              "listener implements " + p->InterfaceName() + ", not " + interfaceName);
    if (!p && required)
        Throw("java.lang.NullPointerException", std::string(interfaceName) + " is null");
    return p;
}

// Exceptions from a listener are logged and stop here, so the steps after a callback still run: if
// onAdDisplayed throws, onPaidAdImpression is still sent. The listener's return value is dropped.
void Deliver(const JavaProxyPtr& proxy, const std::string& method, const JavaArgs& args) {
    if (!proxy) return;
    try {
        proxy->Invoke(method, args);
    } catch (const std::exception& e) {
        platform::detail::LogError("[platform] listener " + method + " threw: " + e.what());
    }
}

// One ad with an optional end card, going from loading to loaded, shown and closed. Calls and
// scheduled tasks share the flags under m_. The mutex is not recursive, so callbacks are sent
// after it is released; a listener may then call straight back into the ad.
class NativeAdFullScreen : public JavaObject {
public:
    NativeAdFullScreen(std::shared_ptr<JavaSim> sim, std::string unit, std::string endUnit,
                       JavaProxyPtr mainListener, JavaProxyPtr endListener,
                       JavaProxyPtr closeListener, int timeLeft, bool usesEndCard, int endTimeLeft)
        : JavaObject("quillane.velorakit.Core.NativeAdFullScreen"),
          sim_(std::move(sim)),
          unit_(std::move(unit)),
          endUnit_(std::move(endUnit)),
          main_(std::move(mainListener)),
          end_(endListener ? std::move(endListener) : main_),
          close_(std::move(closeListener)),
          timeLeft_(timeLeft),
          endTimeLeft_(endTimeLeft),
          usesEndCard_(usesEndCard) {}

protected:
    JavaValue OnCall(const std::string& method, const JavaArgs& args) override {
        if (method == "loadNativeAds") {
            Load(false);
        } else if (method == "loadNativeAdsEndCard") {
            Load(true);
        } else if (method == "showNativeAds") {
            Show();
        } else if (method == "closeNative") {
            Close();
        } else if (method == "setIsUsingEndCardNativeAds") {
            // The argument is checked before the lock and the change, so a bad value throws and
            // leaves the setting as it was.
            const bool on = BoolArg(args, 0, "value");
            Locked([&] { usesEndCard_ = on; });
            Trace("end_card_switch", unit_, 0, "", {{"on", on}});
        } else if (method == "setShowingFakeNextView") {
            const bool on = BoolArg(args, 0, "value");
            Locked([&] { fakeNextView_ = on; });
            Trace("fake_next_view", unit_, 0, "", {{"on", on}});
        } else {
            return JavaObject::OnCall(method, args);
        }
        return {};
    }

private:
    // Scheduled tasks capture this pointer, which keeps the ad alive until they have run even if
    // the caller has dropped it. It works only while a shared_ptr owns the ad, as
    // CreateNativeAdFullScreen ensures.
    std::shared_ptr<NativeAdFullScreen> Self() {
        return std::static_pointer_cast<NativeAdFullScreen>(shared_from_this());
    }
    template <class F>
    void Locked(F f) {
        std::lock_guard lock(m_);
        f();
    }
    void Trace(const char* op, const std::string& unit, double value = 0,
               const std::string& currency = "",
               nlohmann::json extra = nlohmann::json::object()) const {
        sim_->runtime().TraceAd(op, kFormat, unit, "", value, currency, std::move(extra));
    }
    const AdUnitProfile& ProfileOf(const std::string& unit) const {
        return sim_->ads().For(kFormat, unit);
    }

    // endCard also serves as the index into loading_ and loaded_: 0 for the main ad, 1 for the end
    // card.
    void Load(bool endCard) {
        const std::string unit = endCard ? endUnit_ : unit_;
        if (unit.empty()) {
            platform::detail::LogWarning("[platform] native plug-in: no end-card unit to load");
            return;
        }
        {
            std::lock_guard lock(m_);
            // A repeated call during or after a successful load is ignored without a callback. A
            // failed load clears both flags, so the caller may try again.
            if (loaded_[endCard] || loading_[endCard]) return;  // one loaded callback per unit
            loading_[endCard] = true;
        }
        const AdUnitProfile& p = ProfileOf(unit);
        // The outcome is drawn now, so outcomes follow the order of the load calls and not the
        // order in which latencies run out.
        const LoadOutcome outcome = sim_->fills().Next(unit, p.fill);
        Trace("load", unit);
        sim_->After(p.latency, [self = Self(), endCard, unit, outcome] {
            const bool fill = outcome.kind == LoadOutcome::Kind::Fill;
            {
                // The flags change before the listener hears of it, so showNativeAds called from
                // within onAdLoaded finds the ad ready.
                std::lock_guard lock(self->m_);
                self->loading_[endCard] = false;
                self->loaded_[endCard] = fill;
            }
            const JavaProxyPtr& listener = endCard ? self->end_ : self->main_;
            if (fill) {
                self->Trace("loaded", unit);
                Deliver(listener, "onAdLoaded", {unit});
            } else {
                self->Trace("load_failed", unit, 0, "", {{"error", outcome.message}});
                Deliver(listener, "onAdFailedToLoad", {unit, outcome.message});
            }
        });
    }

    // Reports through After, like the other callbacks, so the caller learns of a failed show from
    // its listener and not from the call itself.
    void FailShow(const std::string& message) {
        Trace("show_failed", unit_, 0, "", {{"error", message}});
        sim_->After(0, [self = Self(), message] {
            Deliver(self->main_, "onAdDisplayedFailed", {self->unit_, message});
        });
    }

    void Show() {
        const ViewerProfile viewer = ProfileOf(unit_).viewer;
        bool endCard = false;
        bool notReady = false;
        {
            std::lock_guard lock(m_);
            // shown_ is never reset, so an ad object can be shown once; a second show fails even
            // after another successful load.
            if (shown_ || !loaded_[0]) {
                notReady = true;
            } else {
                // A show that the viewer profile makes fail still uses up the ad: shown_ is set
                // and the load is spent, but showing_ stays false, so closeNative does nothing.
                shown_ = true;
                loaded_[0] = false;
                showing_ = !viewer.failToShow;
                // The end card is settled at this moment; loading it or switching it on later does
                // not change the running show.
                endCard = usesEndCard_ && loaded_[1] && !endUnit_.empty();
            }
        }
        if (notReady) return FailShow("The ad is not ready.");
        Trace("show", unit_);
        if (viewer.failToShow) return FailShow(viewer.failMessage);

        // The viewer cannot leave before the countdown ends: closeAfter 3 with timeLeft 5 gives 5
        // seconds, closeAfter 8 gives 8.
        const double mainTime = std::max(viewer.closeAfter, double(timeLeft_));
        sim_->OnPumpThread(0, [sim = sim_] { sim->runtime().SetApplicationPaused(true); });
        // A single task sends onAdOpened, onAdDisplayed and onPaidAdImpression, which fixes their
        // order. It does not ask StillShowing, so the impression is reported even if closeNative
        // follows at once.
        sim_->After(0, [self = Self()] {
            self->Trace("opened", self->unit_);
            Deliver(self->main_, "onAdOpened", {self->unit_});
            self->Impression(self->main_, self->unit_);
        });
        if (viewer.click) {
            // The click is held within the main ad's time: clickAfter 10 with a main time of 5
            // clicks at 5. The check inside drops it when the ad has been closed early.
            sim_->After(std::min(viewer.clickAfter, mainTime), [self = Self()] {
                if (!self->StillShowing()) return;
                self->Trace("clicked", self->unit_);
                Deliver(self->main_, "onAdClicked", {self->unit_});
            });
        }
        double total = mainTime;
        if (endCard) {
            // The end card's impression starts when the main ad's time is up and is skipped if
            // closeNative ended the show before that.
            sim_->After(mainTime, [self = Self()] {
                if (!self->StillShowing()) return;
                self->Impression(self->end_, self->endUnit_);
            });
            // The end card has its own countdown on top: main time 5, closeAfter 2 and
            // endTimeLeft_ 4 give a close at 9 seconds.
            total += std::max(ProfileOf(endUnit_).viewer.closeAfter, double(endTimeLeft_));
        }
        ScheduleClose(total);
    }

    void Impression(const JavaProxyPtr& listener, const std::string& unit) {
        const AdUnitProfile& p = ProfileOf(unit);
        Trace("displayed", unit);
        Deliver(listener, "onAdDisplayed", {unit});
        // The trace gets whole currency units, the listener the unchanged micros: 2500000 is
        // traced as 2.5.
        Trace("paid", unit, double(p.revenueMicros) / 1e6, p.currency,
              {{"micros", p.revenueMicros}});
        Deliver(listener, "onPaidAdImpression",
                {unit, p.revenueMicros, p.currency, p.precision, p.adapterClassName});
    }

    bool StillShowing() {
        std::lock_guard lock(m_);
        return showing_ && !closed_;
    }

    // The close of generation `closeGen_`: the return notice on the main thread, then the one
    // close callback. An earlier close (closeNative) moves the generation on.
    void ScheduleClose(double delay) {
        int gen = 0;
        {
            std::lock_guard lock(m_);
            gen = closeGen_;
        }
        // With a show due to close at 9 seconds and closeNative called at 3, the first pair of
        // tasks holds generation 0 and the new pair 1. At 9 seconds the old pair finds a different
        // generation and returns, so the app is not resumed twice.
        sim_->OnPumpThread(delay, [self = Self(), gen] {
            {
                std::lock_guard lock(self->m_);
                if (self->closed_ || gen != self->closeGen_) return;
                self->closed_ = true;
                self->showing_ = false;
            }
            self->sim_->runtime().SetApplicationPaused(false);
        });
        sim_->After(delay, [self = Self(), gen] {
            {
                std::lock_guard lock(self->m_);
                // Needs closed_ to be set already, so the task on the main thread must run before
                // this one. That order lets the app resume before the listener hears of the close.
                if (!self->closed_ || self->closeDelivered_ || gen != self->closeGen_) return;
                self->closeDelivered_ = true;
            }
            self->Trace("closed", self->unit_);
            Deliver(self->close_, "onAdClosed", {});
        });
    }

    void Close() {
        {
            std::lock_guard lock(m_);
            // Once closed_ is set, the close callback may still be on its way; raising the
            // generation then would cancel it, so a late closeNative is ignored. Repeated calls
            // before that point replace the pending close with a new one.
            if (!showing_ || closed_) return;
            ++closeGen_;
        }
        Trace("close_call", unit_);
        ScheduleClose(0);
    }

    // A strong reference: an ad the caller still holds keeps the simulation object in memory.
    const std::shared_ptr<JavaSim> sim_;
    const std::string unit_, endUnit_;
    // main_ must stay declared before end_: members are initialised in this order, and end_ copies
    // main_ when no end-card listener is given.
    const JavaProxyPtr main_, end_, close_;
    const int timeLeft_, endTimeLeft_;
    std::mutex m_;
    bool usesEndCard_;
    bool fakeNextView_ = false;
    bool loading_[2] = {false, false};
    bool loaded_[2] = {false, false};
    bool shown_ = false, showing_ = false, closed_ = false, closeDelivered_ = false;
    int closeGen_ = 0;
};

class NativeAdsManager : public JavaObject {
public:
    // Weak: the simulation's registry holds the class that hands it out.
    explicit NativeAdsManager(const std::shared_ptr<JavaSim>& sim)
        : JavaObject(kNativeAdsManagerClass), weakSim_(sim) {}

protected:
    JavaValue OnCall(const std::string& method, const JavaArgs& args) override {
        // The manager may outlive the simulation, so it locks the pointer anew for each call and
        // throws when the simulation is gone.
        auto sim = weakSim_.lock();
        if (!sim) Throw("java.lang.IllegalStateException", "the plug-in has shut down");
        if (method == "initializeSdk") {
            // The activity is recognised by its class name alone, so any bridge object of that
            // class will do.
            const auto* activity = args.empty() ? nullptr : std::get_if<JavaObjectPtr>(&args[0]);
            if (!activity || !*activity || (*activity)->ClassName() != kActivityClassName)
                Throw("java.lang.NullPointerException", "initializeSdk needs the activity");
            sim->runtime().TraceAd("plugin_init", kFormat, "", "");
            return {};
        }
        if (method == "CreateNativeAdFullScreen") {
            // Optional values must be passed as null and not left out, since the arguments are
            // read by position.
            if (args.size() != 8)
                Throw("java.lang.IllegalArgumentException",
                      "CreateNativeAdFullScreen takes 8 arguments");
            // Checking happens while the arguments are evaluated, in an order C++ does not fix, so
            // with several bad ones it is open which exception is thrown. In each case no ad is
            // made and no create entry is traced.
            auto ad = std::make_shared<NativeAdFullScreen>(
                sim, StringArg(args, 0, "adUnit"), StringArg(args, 1, "endCardAdUnit"),
                ProxyArg(args, 2, kAdCallbackListenerInterface, true),
                ProxyArg(args, 3, kAdCallbackListenerInterface, false),
                ProxyArg(args, 4, kAdCloseListenerInterface, true), IntArg(args, 5, "timeLeft"),
                BoolArg(args, 6, "usesEndCard"), IntArg(args, 7, "endCardTimeLeft"));
            sim->runtime().TraceAd("create", kFormat, StringArg(args, 0, "adUnit"), "");
            return JavaObjectPtr(ad);
        }
        return JavaObject::OnCall(method, args);
    }

private:
    std::weak_ptr<JavaSim> weakSim_;
};

// getInstance hands out a fresh reference to the one manager each time (none when the
// plug-in has no instance).
class NativeAdsManagerClass : public ClassDef {
public:
    NativeAdsManagerClass(const std::shared_ptr<JavaSim>& sim, bool hasInstance)
        : weakSim_(sim), hasInstance_(hasInstance) {}
    JavaValue CallStatic(const std::string& name, const std::string& method,
                         const JavaArgs& args) override {
        if (method == "getInstance") {
            auto sim = weakSim_.lock();
            // Null is an answer and not an error here, so callers must test the instance before
            // using it.
            if (!hasInstance_ || !sim) return JavaValue{};
            return JavaObjectPtr(std::make_shared<NativeAdsManager>(sim));
        }
        return ClassDef::CallStatic(name, method, args);
    }

private:
    std::weak_ptr<JavaSim> weakSim_;
    bool hasInstance_;
};

}  // namespace

// The three cases look different to a caller: for Missing, JavaClass::Find gives null; for
// NoInstance, the class is found but getInstance gives null; for Available, getInstance gives a
// manager.
void InstallNativeAdsPlugin(const std::shared_ptr<JavaSim>& sim,
                            std::map<std::string, std::shared_ptr<ClassDef>>& classes) {
    switch (sim->device().nativeAdsPlugin) {
        case DeviceProfile::Plugin::Missing:
            return;
        case DeviceProfile::Plugin::NoInstance:
            classes[kNativeAdsManagerClass] = std::make_shared<NativeAdsManagerClass>(sim, false);
            return;
        case DeviceProfile::Plugin::Available:
            classes[kNativeAdsManagerClass] = std::make_shared<NativeAdsManagerClass>(sim, true);
            return;
    }
}

}  // namespace platform::javabridge::detail
