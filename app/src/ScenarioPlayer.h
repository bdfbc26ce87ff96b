// Plays a scenario against the running game, one call per frame, through a GameDriver that
// reaches UI, touch keys, the app's background state and scenes. Depends on Scenario.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/src/Scenario.h"

namespace app {

// What the player needs of the game. Operations that can fail return the problem as text
// (empty when done), e.g. "no active object at that path".
class GameDriver {
public:
    virtual ~GameDriver() = default;
    virtual std::string Tap(const std::string& path) = 0;
    virtual std::string KeyDown(const std::string& key) = 0;
    virtual void KeyUp(const std::string& key) = 0;
    // A finger put on `path`, moved by the delta over `seconds` of real time and lifted.
    virtual std::string Drag(const std::string& path, double dx, double dy, double seconds) = 0;
    // The same from a screen point (pixels from the bottom-left), whatever lies there.
    virtual std::string DragAt(double x, double y, double dx, double dy, double seconds) = 0;
    virtual void SetBackground(bool inBackground) = 0;
    virtual bool IsActive(const std::string& path) = 0;
    // The path of the first object matching `path` that a player can tap now: shown, its
    // control taking the pointer, and not a toggle that is on already. None when there is none.
    virtual std::optional<std::string> Tappable(const std::string& path) = 0;
    virtual std::string ActiveScene() = 0;
};

// Steps start in file order, each once its time has come. wait_for, tap_shown and background
// block the steps after them until they end; hold, press and drag go on by themselves while
// later steps start. `after` counts from the end of the last wait (wait_for, tap_shown or
// background). tap_shown taps what is shown, one object at a time: an object once it has been
// tappable for kSettle seconds, at least kTapGap seconds after the step's last tap.
class ScenarioPlayer {
public:
    static constexpr double kSettle = 0.5;
    static constexpr double kTapGap = 0.5;

    ScenarioPlayer(Scenario scenario, GameDriver& driver);

    // Every trace record of the run, in order (events and scene loads feed the waits).
    void Observe(const nlohmann::json& record);
    // Once per frame, before the frame runs; `now` is real seconds since start-up.
    void Update(double now);

    // All steps ran (or a quit step did) and nothing is in flight.
    bool Finished() const;
    bool QuitRequested() const { return quit_; }
    // The run has failed: the message names the scenario and the step.
    const std::optional<std::string>& Failure() const { return failure_; }
    // The wait in progress, if any ("step 4 (wait_for scene:scene_night)").
    std::optional<std::string> WaitInProgress() const;
    size_t StepsLeft() const { return scenario_.steps.size() - cursor_; }
    // Ends what is in flight (holds released, the app brought back).
    void Stop();

    // One line per step as it starts, for the console log.
    std::function<void(const std::string&)> onStep;

private:
    struct Hold {
        std::string key;
        double until;  // released at the first update at or after this time
    };

    bool Start(const ScenarioStep& step, double now);
    bool Progress(const ScenarioStep& step, double now);
    bool Holds(const Condition& condition, bool sinceLastWait);
    bool AnyHolds(const std::vector<Condition>& conditions);
    void TapWhatIsShown(const ScenarioStep& step, double now);
    void Fail(const ScenarioStep& step, const std::string& problem);
    void EndWait(double now);

    Scenario scenario_;
    GameDriver& driver_;
    size_t cursor_ = 0;
    bool started_ = false;
    double stepStart_ = 0;
    double anchor_ = 0;  // end of the last wait
    bool inBackground_ = false;
    bool quit_ = false;
    std::optional<std::string> failure_;
    std::vector<Hold> holds_;
    std::vector<double> dragsUntil_;  // end times of the drags in flight
    // tap_shown: since when each tappable object has been so, and the step's last tap.
    std::map<std::string, double> shownSince_;
    std::optional<double> lastTapAt_;
    std::string lastTapped_;
    std::set<std::string> eventsEver_, eventsSinceWait_, scenesEver_, scenesSinceWait_;
};

}  // namespace app
