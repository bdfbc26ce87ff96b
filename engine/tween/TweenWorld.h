// The running tweens of the library and their per-frame update on scaled and unscaled time.
// Depends on engine/tween/Tween.h; a module of the engine runs Update once per frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

// How much the library writes to the log.
enum class LogBehaviour { Default, Verbose, ErrorsOnly };

namespace engine::detail {

struct TweenSettings {
    bool recycleAllByDefault = false;
    bool useSafeMode = true;
    LogBehaviour logBehaviour = LogBehaviour::Default;
    int tweenersCapacity = 200;
    int sequencesCapacity = 50;
};

class TweenModule;

// Owns the tweens that are not nested in a sequence, in creation order.
class TweenWorld {
public:
    static TweenWorld& Instance();

    TweenSettings settings;
    bool initialised = false;
    // While set, kills run no kill callbacks (shutdown).
    bool silentKills = false;

    // Registers a new tween; it first moves at the next Update.
    void Add(TweenPtr tween);
    // Advances every playing tween: scaled tweens by `scaledDt`, unscaled ones by `unscaledDt`.
    // Tweens created before or during this call start here with zero elapsed time.
    void Update(float scaledDt, float unscaledDt);
    // Tweens neither killed nor nested, in creation order (a snapshot).
    std::vector<TweenPtr> Live() const;
    void SetCapacity(int tweeners, int sequences);
    // Kills every tween without callbacks and forgets them (engine shutdown).
    void Clear();

    static void Warn(const std::string& text);
    static void Error(const std::string& text);
    static void Info(const std::string& text);

private:
    void UpdateOne(const TweenPtr& tween, double scaledDt, double unscaledDt);

    void EnsureModule();

    std::vector<TweenPtr> active_;
    std::vector<TweenPtr> pending_;
    bool moduleRegistered_ = false;
    friend class TweenModule;
    bool capacityWarned_ = false;
};

}  // namespace engine::detail
