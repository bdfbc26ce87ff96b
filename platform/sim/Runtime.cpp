/*
 * Gates the calls from the simulated SDKs to the app and the trace on one shared flag, so a single
 * Stop silences them all.
 */
#include "platform/sim/Runtime.h"

#include "engine/system/Trace.h"

namespace platform::detail {

Runtime::Runtime(Dispatcher dispatcher, Hooks hooks)
    : dispatcher_(std::move(dispatcher)), hooks_(std::move(hooks)) {}

MainThreadPoster Runtime::Poster() const {
    // Captures the flag and the hook by value, not this, so the poster stays usable after the
    // Runtime is gone.
    return [alive = alive_, post = hooks_.postToMainThread](std::function<void()> fn) {
        if (!alive->load()) return;
        // Checks the flag again when run, since Stop may come between posting and running.
        auto guarded = [alive, fn = std::move(fn)] {
            if (alive->load()) fn();
        };
        if (post)
            post(std::move(guarded));
        else
            guarded();
    };
}

void Runtime::SetApplicationPaused(bool paused) const {
    if (Alive() && hooks_.setApplicationPaused) hooks_.setApplicationPaused(paused);
}

void Runtime::Trace(const std::string& kind, nlohmann::json fields) const {
    if (!Alive() || !::Trace::Enabled()) return;
    ::Trace::Write(kind, std::move(fields));
}

void Runtime::TraceAd(const std::string& op, const std::string& format, const std::string& unit,
                      const std::string& placement, double value, const std::string& currency,
                      nlohmann::json extra) const {
    if (!Alive() || !::Trace::Enabled()) return;
    // Written after the caller's extras, so these six win over an extra of the same key.
    extra["op"] = op;
    extra["format"] = format;
    extra["unit"] = unit;
    extra["placement"] = placement;
    extra["value"] = value;
    extra["currency"] = currency;
    Trace("ad", std::move(extra));
}

}  // namespace platform::detail
