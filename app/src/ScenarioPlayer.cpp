/*
 * Plays the steps of a scenario in file order, driven by one Update call per frame. Update first
 * ends holds and drags that have run out, then starts each due step through Start and asks
 * Progress whether it still blocks the ones behind it. Observe collects event and scene names from
 * trace records, and conditions are checked against them or against the driver. A failed step
 * records its message and stops whatever is in flight, after which Update does nothing more.
 */
#include "app/src/ScenarioPlayer.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {
// Frame times are sums of 1/fps; a step at 3.5 s must not slip a frame for rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The driver is kept by reference and must outlive the player.
ScenarioPlayer::ScenarioPlayer(Scenario scenario, GameDriver& driver)
    : scenario_(std::move(scenario)), driver_(driver) {}

void ScenarioPlayer::Observe(const nlohmann::json& record) {
    auto kind = record.find("kind");
    auto name = record.find("name");
    if (kind == record.end() || name == record.end() || !name->is_string()) return;
    if (*kind == "event") {
        // Each name goes into two sets: the "ever" set answers expect steps, and the "since wait"
        // set, emptied by EndWait, answers waits.
        eventsEver_.insert(name->get<std::string>());
        eventsSinceWait_.insert(name->get<std::string>());
    } else if (*kind == "scene") {
        scenesEver_.insert(name->get<std::string>());
        scenesSinceWait_.insert(name->get<std::string>());
    }
}

void ScenarioPlayer::Update(double now) {
    // Holds are no longer timed after a quit step, so one still down is released by Stop.
    if (failure_ || quit_) return;

    // Actions in flight first, so a press started last frame is released now.
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (now + kTimeSlack >= it->until) {
            driver_.KeyUp(it->key);
            it = holds_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(dragsUntil_, [&](double until) { return now + kTimeSlack >= until; });

    // One call may run several steps. A blocking step leaves the loop with started_ set, so the
    // next frame goes straight to Progress and does not start it twice.
    while (cursor_ < scenario_.steps.size()) {
        const ScenarioStep& step = scenario_.steps[cursor_];
        if (!started_) {
            // "after" counts from the last wait, not from the previous step: with anchor_ at 10,
            // after 1 and after 3 start at 11 and 13. An "at" already past when a wait ends starts
            // at once.
            double due = step.at ? *step.at : anchor_ + step.after.value_or(0);
            if (now + kTimeSlack < due) return;
            if (onStep) onStep(fmt::format("{} at {:.2f} s", step.Describe(), now));
            stepStart_ = now;
            started_ = true;
            if (!Start(step, now)) return;
        }
        if (!Progress(step, now)) return;
        started_ = false;
        ++cursor_;
        if (quit_) return;
    }
}

bool ScenarioPlayer::Start(const ScenarioStep& step, double now) {
    std::string problem;
    switch (step.action) {
        case StepAction::Tap:
            problem = driver_.Tap(step.target);
            break;
        case StepAction::Press:
            problem = driver_.KeyDown(step.target);
            // The end time is now, but this frame's releases are already done, so the key stays
            // down until the next Update.
            if (problem.empty()) holds_.push_back({step.target, now});
            break;
        case StepAction::Hold:
            problem = driver_.KeyDown(step.target);
            if (problem.empty()) holds_.push_back({step.target, now + step.seconds});
            break;
        case StepAction::Drag:
            problem = driver_.Drag(step.target, step.deltaX, step.deltaY, step.seconds);
            if (problem.empty()) dragsUntil_.push_back(now + step.seconds);
            break;
        case StepAction::DragAt:
            problem =
                driver_.DragAt(step.pointX, step.pointY, step.deltaX, step.deltaY, step.seconds);
            if (problem.empty()) dragsUntil_.push_back(now + step.seconds);
            break;
        case StepAction::Background:
            driver_.SetBackground(true);
            inBackground_ = true;
            break;
        case StepAction::WaitFor:
            break;
        case StepAction::TapShown:
            // Settling times and the last tap belong to one tap_shown step; left over, they would
            // delay or hasten the next one's first tap.
            shownSince_.clear();
            lastTapAt_.reset();
            lastTapped_.clear();
            break;
        case StepAction::Expect:
            // An expect looks back over the whole run for events and scenes, but an active
            // condition must be true at this moment.
            if (!Holds(step.condition, false)) {
                problem = step.condition.kind == ConditionKind::Active
                              ? fmt::format("not active at {:.2f} s", now)
                              : fmt::format("not seen by {:.2f} s", now);
            }
            break;
        case StepAction::Quit:
            quit_ = true;
            break;
    }
    if (!problem.empty()) {
        Fail(step, problem);
        return false;
    }
    return true;
}

bool ScenarioPlayer::Progress(const ScenarioStep& step, double now) {
    if (step.action == StepAction::Background) {
        if (now + kTimeSlack < stepStart_ + step.seconds) return false;
        driver_.SetBackground(false);
        inBackground_ = false;
        EndWait(now);
        return true;
    }
    if (step.action != StepAction::WaitFor && step.action != StepAction::TapShown) return true;
    // Checked before the timeout, so a condition that comes true on the deadline frame still
    // counts. It is also checked in the frame the step starts, so a wait may end without waiting.
    if (AnyHolds(step.anyOf)) {
        EndWait(now);
        return true;
    }
    if (step.timeout && now + kTimeSlack >= stepStart_ + *step.timeout) {
        std::string problem = fmt::format("timed out after {} s", *step.timeout);
        if (step.action == StepAction::TapShown)
            problem += lastTapAt_
                           ? fmt::format(" (last tap: {} at {:.2f} s)", lastTapped_, *lastTapAt_)
                           : " (nothing was tapped)";
        Fail(step, problem);
        return false;
    }
    if (step.action == StepAction::TapShown) TapWhatIsShown(step, now);
    return false;
}

// Makes at most one tap per call. A tap does not reset an object's settling time, so one that
// stays tappable from 4.0 s is tapped at about 4.5 s and again at about 5.0 s.
void ScenarioPlayer::TapWhatIsShown(const ScenarioStep& step, double now) {
    std::map<std::string, double> shown;
    std::optional<std::string> due;  // the first in the step's order that has settled
    for (const std::string& path : step.taps) {
        std::optional<std::string> object = driver_.Tappable(path);
        // Two paths may lead to the same object; it is counted once, at its earlier place in the
        // order.
        if (!object || shown.count(*object)) continue;
        auto seen = shownSince_.find(*object);
        double since = seen != shownSince_.end() ? seen->second : now;
        shown[*object] = since;
        if (!due && now + kTimeSlack >= since + kSettle) due = *object;
    }
    // Objects not seen in this call drop out here, so one that vanishes for a frame has to settle
    // anew.
    shownSince_ = std::move(shown);
    if (!due || (lastTapAt_ && now + kTimeSlack < *lastTapAt_ + kTapGap)) return;
    if (onStep) onStep(fmt::format("step {}: tap {} at {:.2f} s", step.number, *due, now));
    std::string problem = driver_.Tap(*due);
    if (!problem.empty()) {
        Fail(step, fmt::format("tap {}: {}", *due, problem));
        return;
    }
    lastTapAt_ = now;
    lastTapped_ = *due;
}

bool ScenarioPlayer::Holds(const Condition& condition, bool sinceLastWait) {
    switch (condition.kind) {
        case ConditionKind::Active:
            return driver_.IsActive(condition.target);
        case ConditionKind::Scene:
            // A scene that is active now satisfies a wait even if it was loaded before the last
            // wait ended.
            return driver_.ActiveScene() == condition.target ||
                   (sinceLastWait ? scenesSinceWait_ : scenesEver_).count(condition.target) > 0;
        case ConditionKind::Event:
            return (sinceLastWait ? eventsSinceWait_ : eventsEver_).count(condition.target) > 0;
    }
    return false;
}

bool ScenarioPlayer::AnyHolds(const std::vector<Condition>& conditions) {
    for (const Condition& condition : conditions)
        if (Holds(condition, true)) return true;
    return false;
}

void ScenarioPlayer::EndWait(double now) {
    // Later "after" times count from the frame that noticed the end. Emptying the sets keeps an
    // event that ended this wait from ending the next one too.
    anchor_ = now;
    eventsSinceWait_.clear();
    scenesSinceWait_.clear();
}

void ScenarioPlayer::Fail(const ScenarioStep& step, const std::string& problem) {
    // The message must be set before anything else can run, since Update and Finished both test
    // failure_ first.
    failure_ = fmt::format("{}: {}: {}", scenario_.source, step.Describe(), problem);
    Stop();
}

bool ScenarioPlayer::Finished() const {
    if (failure_) return false;
    if (quit_) return true;
    // A final press or drag keeps the run unfinished until an Update has seen its end time pass.
    return cursor_ >= scenario_.steps.size() && holds_.empty() && dragsUntil_.empty();
}

std::optional<std::string> ScenarioPlayer::WaitInProgress() const {
    if (!started_ || cursor_ >= scenario_.steps.size()) return std::nullopt;
    const ScenarioStep& step = scenario_.steps[cursor_];
    // A background step blocks as well, but is not reported as a wait.
    if (step.action != StepAction::WaitFor && step.action != StepAction::TapShown)
        return std::nullopt;
    return step.Describe();
}

// Clearing the lists and the flag makes a second call do nothing, so it may follow a failure that
// has already stopped everything.
void ScenarioPlayer::Stop() {
    for (const Hold& hold : holds_) driver_.KeyUp(hold.key);
    holds_.clear();
    dragsUntil_.clear();
    if (inBackground_) {
        driver_.SetBackground(false);
        inBackground_ = false;
    }
}

}  // namespace app
