/*
 * Holds the running tweens in two lists and moves them forward once per Update. Add puts a tween
 * in pending_; Update first advances active_, then moves the pending ones over and starts them,
 * and last drops those that were killed or nested. TweenModule ties this to the engine's frame and
 * shutdown, while ResetStatics brings the world back to its default settings.
 */
#include "engine/tween/TweenWorld.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Guarded.h"
#include "engine/system/ProcessReset.h"

namespace engine::detail {

// Runs the tweens at the frame's update point: scaled ones on deltaTime, unscaled ones on
// unscaledDeltaTime. Registered with the engine when the first tween of a boot is made.
class TweenModule final : public EngineModule {
public:
    void Update() override {
        TweenWorld::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    }
    void OnShutdown() override {
        TweenWorld::Instance().Clear();
        // Lets the first tween after the next boot register the module again.
        TweenWorld::Instance().moduleRegistered_ = false;
    }
    int Order() const override { return 10; }
};

namespace {
TweenModule& Module() {
    static TweenModule module;
    return module;
}
}  // namespace

void TweenWorld::EnsureModule() {
    // A tween made before the engine has booted is still queued. Registration is tried again at
    // each later Add; until it succeeds, only direct calls to Update move the tweens.
    if (moduleRegistered_ || !Engine::IsBooted()) return;
    Engine::RegisterModule(&Module());
    moduleRegistered_ = true;
}

TweenWorld& TweenWorld::Instance() {
    static TweenWorld world;
    return world;
}

void TweenWorld::Add(TweenPtr tween) {
    EnsureModule();
    pending_.push_back(std::move(tween));
    std::size_t capacity = static_cast<std::size_t>(settings.tweenersCapacity) +
                           static_cast<std::size_t>(settings.sequencesCapacity);
    // With the defaults the limit is 200 + 50 = 250, so the 251st entry triggers the message. The
    // flag is set even if the log level drops the message, and SetCapacity or Clear arms it again.
    if (!capacityWarned_ && active_.size() + pending_.size() > capacity) {
        capacityWarned_ = true;
        Info("more tweens are running than the capacity set up; the capacity grows");
    }
}

void TweenWorld::SetCapacity(int tweeners, int sequences) {
    settings.tweenersCapacity = std::max(0, tweeners);
    settings.sequencesCapacity = std::max(0, sequences);
    active_.reserve(static_cast<std::size_t>(settings.tweenersCapacity) +
                    static_cast<std::size_t>(settings.sequencesCapacity));
    capacityWarned_ = false;
}

void TweenWorld::UpdateOne(const TweenPtr& tween, double scaledDt, double unscaledDt) {
    Tween& t = *tween;
    // A tween is registered when it is made and may join a sequence later, so nested ones can
    // still be in the list here. Advancing them would move them apart from their sequence.
    if (!t.active_ || t.inSequence_) return;
    // The link is tested before the target, so a tween whose link is gone ends without the error
    // below. Both tests precede the check for playing, so paused tweens are killed too.
    if (!t.LinkAlive()) {
        t.MarkKilled();
        return;
    }
    if (!t.TargetAlive()) {
        if (!settings.useSafeMode) Error("a tween's target was destroyed; the tween is killed");
        t.MarkKilled();
        return;
    }
    if (!t.playing_) return;
    // A callback that throws kills its tween; the others go on.
    static constexpr GuardLine kLine{"Tween: ", ""};
    if (!RunGuarded(kLine, "a tween callback failed and the tween is killed",
                    [&] { t.Advance(t.ignoreTimeScale_ ? unscaledDt : scaledDt); }))
        t.MarkKilled();
}

void TweenWorld::Update(float scaledDt, float unscaledDt) {
    // A negative delta counts as zero, so time never runs backwards.
    double scaled = std::max(0.0f, scaledDt);
    double unscaled = std::max(0.0f, unscaledDt);
    // Tweens created meanwhile land in pending_ and are not advanced by this frame's time.
    for (std::size_t i = 0, n = active_.size(); i < n; ++i) {
        TweenPtr keep = active_[i];
        UpdateOne(keep, scaled, unscaled);
    }
    // New tweens start now with zero elapsed time; ones created by their callbacks follow.
    for (int round = 0; !pending_.empty() && round < 64; ++round) {
        std::vector<TweenPtr> batch;
        // Callbacks may add to pending_ while the batch is walked, so the list is swapped out
        // first. If each new tween keeps creating another, the loop stops after 64 rounds and the
        // rest wait for the next Update.
        batch.swap(pending_);
        for (auto& t : batch) {
            active_.push_back(t);
            UpdateOne(t, 0.0, 0.0);
        }
    }
    // Removal waits until both loops are done, because the first one walks active_ by index.
    std::erase_if(active_, [](const TweenPtr& t) { return !t->active_ || t->inSequence_; });
}

// The result shares ownership of its tweens, so callers can kill them while iterating without
// disturbing the world's own lists.
std::vector<TweenPtr> TweenWorld::Live() const {
    std::vector<TweenPtr> out;
    out.reserve(active_.size() + pending_.size());
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (t->active_ && !t->inSequence_) out.push_back(t);
    return out;
}

void TweenWorld::Clear() {
    // Both lists are emptied before the first kill, so code run by a kill does not meet the old
    // entries. The clear() below is needed because a moved-from vector has no guaranteed content.
    auto all = std::move(active_);
    all.insert(all.end(), pending_.begin(), pending_.end());
    active_.clear();
    pending_.clear();
    silentKills = true;
    for (auto& t : all) t->MarkKilled();
    silentKills = false;
    capacityWarned_ = false;
}

void TweenWorld::Warn(const std::string& text) {
    if (Instance().settings.logBehaviour == LogBehaviour::ErrorsOnly) return;
    Debug::LogWarning("Tween: " + text);
}

void TweenWorld::Error(const std::string& text) {
    Debug::LogError("Tween: " + text);
}

void TweenWorld::Info(const std::string& text) {
    if (Instance().settings.logBehaviour != LogBehaviour::Verbose) return;
    Debug::Log("Tween: " + text);
}

}  // namespace engine::detail

namespace {
void ResetStatics() {
    auto& w = engine::detail::TweenWorld::Instance();
    w.Clear();
    w.settings = {};
    w.initialised = false;
    w.silentKills = false;
    // Must follow the settings reset, as it reserves room for the default capacity.
    w.SetCapacity(w.settings.tweenersCapacity, w.settings.sequencesCapacity);
}

// Constructed during static initialisation, which hands ResetStatics to ProcessReset.
const ProcessReset::Entry kProcessReset{"TweenWorld", ResetStatics};
}  // namespace
