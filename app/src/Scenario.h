// A scenario: the timed list of steps (taps, key presses, drags, background, waits, checks)
// the runner plays against the game. Parsing and validation only; depends on nlohmann-json.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class StepAction {
    Tap,
    Press,
    Hold,
    Drag,
    DragAt,
    Background,
    WaitFor,
    TapShown,
    Expect,
    Quit
};

// What a wait_for waits for, or what an expect checks.
enum class ConditionKind { Scene, Active, Event };

struct Condition {
    ConditionKind kind = ConditionKind::Scene;
    std::string target;  // scene name, hierarchy path or event name

    std::string Describe() const;  // "scene:scene_night"
};

// "scene:a or event:b"
std::string DescribeAnyOf(const std::vector<Condition>& conditions);

struct ScenarioStep {
    int number = 0;  // 1-based position in the file, for messages
    // Exactly one of the two: seconds of real time since start-up, or seconds since the
    // last completed wait.
    std::optional<double> at;
    std::optional<double> after;

    StepAction action = StepAction::Quit;
    std::string target;             // tap/drag: hierarchy path; press/hold: touch key name
    std::vector<std::string> taps;  // tap_shown: the paths to tap, in order of preference
    double seconds = 0;             // hold, drag, drag_at: "for"; background: time away
    double deltaX = 0;              // drag, drag_at
    double deltaY = 0;              // drag, drag_at
    double pointX = 0;              // drag_at: the screen point the finger goes down at
    double pointY = 0;
    Condition condition;            // expect
    std::vector<Condition> anyOf;   // wait_for: what it waits for; tap_shown: "until"
    std::optional<double> timeout;  // wait_for, tap_shown

    std::string Describe() const;  // "step 3 (tap Canvas/Title/TapToStart)"
};

struct Scenario {
    std::string source;  // file name, or "built-in scenario"
    std::vector<ScenarioStep> steps;
};

struct ScenarioParse {
    std::optional<Scenario> scenario;
    std::string error;  // one line, without the source name; empty when parsed
};

// Parses and validates a scenario's JSON text. Never throws.
ScenarioParse ParseScenario(const std::string& text, const std::string& source);

// The touch keys a press or hold may name, in the key table's order (index = key number).
const std::vector<std::string>& TouchKeyNames();

// True when `path` is a well-formed hierarchy path ("Canvas/Title/TapToStart"; a leading
// "/" anchors it at a scene root; a part "*" stands for any one name).
bool IsValidHierarchyPath(const std::string& path);

}  // namespace app
