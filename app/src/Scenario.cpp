/*
 * Turns a scenario's JSON text into checked steps, and words steps and conditions for messages.
 * ParseScenario walks the array and hands each element to ParseStep, which picks the action,
 * rejects keys that do not fit it and reads the values through small helpers. A helper reports a
 * bad value by throwing StepError; ParseScenario turns the first one into an error text with the
 * step's number, so a scenario comes back whole or not at all.
 */
#include "app/src/Scenario.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>
#include <utility>

#include "engine/system/JsonText.h"

namespace app {
namespace {

using nlohmann::json;

// Carries a message up to ParseScenario, which adds "step N: " in front, so the text itself leaves
// the number out. nlohmann's own exceptions are not StepErrors and would pass that catch, which is
// why the helpers check a value's type before they call get.
struct StepError {
    std::string text;
};

// The returned text is both the key looked up in a step's object and the name used in error
// messages. A new action needs an entry here, one in kActions and a case in ParseStep.
const char* ActionKey(StepAction action) {
    switch (action) {
        case StepAction::Tap:
            return "tap";
        case StepAction::Press:
            return "press";
        case StepAction::Hold:
            return "hold";
        case StepAction::Drag:
            return "drag";
        case StepAction::DragAt:
            return "drag_at";
        case StepAction::Background:
            return "background";
        case StepAction::WaitFor:
            return "wait_for";
        case StepAction::TapShown:
            return "tap_shown";
        case StepAction::Expect:
            return "expect";
        case StepAction::Quit:
            return "quit";
    }
    return "?";
}

// ParseStep looks for these keys only, so an action left out of the list is never recognised. The
// order decides which key a "has both" message names first.
constexpr StepAction kActions[] = {
    StepAction::Tap,    StepAction::Press,      StepAction::Hold,    StepAction::Drag,
    StepAction::DragAt, StepAction::Background, StepAction::WaitFor, StepAction::TapShown,
    StepAction::Expect, StepAction::Quit};

// Keys each action accepts besides its own key and "at"/"after".
std::set<std::string> ExtraKeys(StepAction action) {
    // Being listed here only gets a key past the unknown-key check. Whether it is required is
    // settled in ParseStep: a hold must have "for", while a drag may leave it out.
    switch (action) {
        case StepAction::Hold:
            return {"for"};
        case StepAction::Drag:
        case StepAction::DragAt:
            return {"delta", "for"};
        case StepAction::WaitFor:
            return {"timeout"};
        case StepAction::TapShown:
            return {"until", "timeout"};
        default:
            return {};
    }
}

// Zero is allowed for "at", "after" and a drag's "for", where it means at once. A hold, a
// background or a timeout of zero length is rejected.
double Seconds(const json& value, const std::string& key, bool allowZero) {
    if (!value.is_number()) throw StepError{fmt::format("\"{}\" must be a number of seconds", key)};
    double s = value.get<double>();
    if (!std::isfinite(s) || s < 0 || (!allowZero && s == 0))
        throw StepError{fmt::format("\"{}\" must be {} seconds", key,
                                    allowZero ? "zero or more" : "more than zero")};
    return s;
}

// [x, y]: two finite numbers.
std::pair<double, double> Pair(const json* value, const std::string& key, const char* what) {
    // A null `value` stands for a missing key and gets the same message as a wrong shape. `what`
    // opens that message, as in: a drag needs "delta": [x, y] (two numbers).
    if (!value || !value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
        !(*value)[1].is_number())
        throw StepError{fmt::format("{} \"{}\": [x, y] (two numbers)", what, key)};
    const double x = (*value)[0].get<double>(), y = (*value)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y))
        throw StepError{fmt::format("\"{}\" must hold finite numbers", key)};
    return {x, y};
}

// "delta" and the optional "for" of a drag.
void DragMotion(const json& object, ScenarioStep& step) {
    // The contains() test has to come first, because operator[] on a const json object is
    // undefined for a missing key. Without "for", step.seconds keeps its default of 0.
    std::tie(step.deltaX, step.deltaY) =
        Pair(object.contains("delta") ? &object["delta"] : nullptr, "delta", "a drag needs");
    if (object.contains("for")) step.seconds = Seconds(object["for"], "for", true);
}

std::string Text(const json& value, const std::string& key) {
    if (!value.is_string() || value.get<std::string>().empty())
        throw StepError{fmt::format("\"{}\" must be a non-empty text", key)};
    return value.get<std::string>();
}

std::string Path(const json& value, const std::string& key) {
    std::string path = Text(value, key);
    // Only the form of the path is checked. Whether an object exists there is not known until the
    // step is played.
    if (!IsValidHierarchyPath(path))
        throw StepError{fmt::format(
            "\"{}\" is not a hierarchy path like \"Canvas/Title/Button\": \"{}\"", key, path)};
    return path;
}

std::string TouchKey(const json& value, const std::string& key) {
    std::string name = Text(value, key);
    const auto& names = TouchKeyNames();
    // The match is exact, including case: "JUMP" passes, "jump" fails with the list of accepted
    // names.
    if (std::find(names.begin(), names.end(), name) != names.end()) return name;
    throw StepError{fmt::format("\"{}\": unknown touch key \"{}\" (keys: {})", key, name,
                                fmt::join(names, ", "))};
}

// `key` only tells the message where the text stood, for example "until" or "expect.active". Scene
// and event names may be any non-empty text; an active target must also be a well-formed path.
Condition ParseCondition(ConditionKind kind, const std::string& target, const std::string& key) {
    if (target.empty()) throw StepError{fmt::format("\"{}\" names nothing to wait for", key)};
    if (kind == ConditionKind::Active && !IsValidHierarchyPath(target))
        throw StepError{fmt::format("\"{}\": \"{}\" is not a hierarchy path", key, target)};
    return Condition{kind, target};
}

// Returns nullopt instead of throwing because its two callers word the error differently: one
// reads the name from before a colon, the other from an object key.
std::optional<ConditionKind> KindByName(const std::string& name) {
    if (name == "scene") return ConditionKind::Scene;
    if (name == "active") return ConditionKind::Active;
    if (name == "event") return ConditionKind::Event;
    return std::nullopt;
}

Condition WaitCondition(const json& value, const std::string& key) {
    std::string text = Text(value, key);
    // The first colon splits the text, so later ones belong to the target: "event:a:b" gives kind
    // Event and target "a:b". A text without a colon ends in the same error as an unknown kind.
    auto colon = text.find(':');
    auto kind = colon == std::string::npos ? std::nullopt : KindByName(text.substr(0, colon));
    if (!kind)
        throw StepError{fmt::format(
            "\"{}\" must be \"scene:NAME\", \"active:PATH\" or \"event:NAME\", not \"{}\"", key,
            text)};
    // With nothing after the colon, as in "scene:", substr yields an empty string, which
    // ParseCondition rejects.
    return ParseCondition(*kind, text.substr(colon + 1), key);
}

// One text, or a non-empty array of them.
std::vector<json> OneOrMore(const json& value, const std::string& key) {
    // A value that is not a list is wrapped without a look at its type; the caller checks each
    // item as text, so a number here still fails there.
    if (!value.is_array()) return {value};
    if (value.empty()) throw StepError{fmt::format("\"{}\" must not be an empty list", key)};
    return std::vector<json>(value.begin(), value.end());
}

// "scene:NAME", or a list of such texts of which any one will do.
std::vector<Condition> AnyOf(const json& value, const std::string& key) {
    std::vector<Condition> conditions;
    for (const json& item : OneOrMore(value, key)) conditions.push_back(WaitCondition(item, key));
    return conditions;
}

Condition ExpectCondition(const json& value) {
    if (!value.is_object() || value.size() != 1)
        throw StepError{
            "\"expect\" must be an object with one of \"event\", \"scene\" or \"active\""};
    // The object has exactly one member at this point, so begin() is that member. {"event": "x"}
    // becomes kind Event with target "x", and errors about its value name "expect.event".
    auto it = value.begin();
    auto kind = KindByName(it.key());
    if (!kind)
        throw StepError{fmt::format(
            "\"expect\" has unknown key \"{}\" (use \"event\", \"scene\" or \"active\")",
            it.key())};
    return ParseCondition(*kind, Text(it.value(), "expect." + it.key()), "expect." + it.key());
}

// The action is found first, since it decides which other keys are allowed and how they are read.
// Throws StepError at the first problem; the caller fills in step.number.
ScenarioStep ParseStep(const json& object) {
    if (!object.is_object()) throw StepError{"must be an object"};
    ScenarioStep step;
    std::optional<StepAction> action;
    // The scan goes on after a match so that a second action key in the same step is caught rather
    // than ignored.
    for (StepAction candidate : kActions) {
        if (!object.contains(ActionKey(candidate))) continue;
        if (action)
            throw StepError{fmt::format("has both \"{}\" and \"{}\"; one action per step",
                                        ActionKey(*action), ActionKey(candidate))};
        action = candidate;
    }
    if (!action)
        throw StepError{
            "has no action (tap, press, hold, drag, drag_at, background, wait_for, tap_shown, "
            "expect or quit)"};
    step.action = *action;

    std::set<std::string> allowed = ExtraKeys(step.action);
    // Stray keys are errors, so a misspelled optional key such as "timout" stops the parse instead
    // of quietly leaving the step without a timeout.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key == "at" || key == "after" || key == ActionKey(step.action) || allowed.count(key))
            continue;
        throw StepError{
            fmt::format("unknown key \"{}\" for a {} step", key, ActionKey(step.action))};
    }

    // After this block exactly one of step.at and step.after is set, and the player picks a step's
    // start time by which one it is.
    if (object.contains("at") && object.contains("after"))
        throw StepError{"has both \"at\" and \"after\"; give one"};
    if (object.contains("at"))
        step.at = Seconds(object["at"], "at", true);
    else if (object.contains("after"))
        step.after = Seconds(object["after"], "after", true);
    else
        throw StepError{"needs \"at\" or \"after\""};

    // The scan above found this key, so the const operator[] has a member to return.
    const json& value = object[ActionKey(step.action)];
    switch (step.action) {
        case StepAction::Tap:
            step.target = Path(value, "tap");
            break;
        case StepAction::Press:
            step.target = TouchKey(value, "press");
            break;
        case StepAction::Hold:
            step.target = TouchKey(value, "hold");
            if (!object.contains("for")) throw StepError{"a hold needs \"for\" (seconds)"};
            step.seconds = Seconds(object["for"], "for", false);
            break;
        case StepAction::Drag:
            step.target = Path(value, "drag");
            DragMotion(object, step);
            break;
        case StepAction::DragAt:
            std::tie(step.pointX, step.pointY) = Pair(&value, "drag_at", "a drag_at is");
            // Only the starting point must not be negative. The delta may be, as in a drag to the
            // left or down.
            if (step.pointX < 0 || step.pointY < 0)
                throw StepError{
                    "\"drag_at\" is a screen point: pixels from the bottom-left, zero or more"};
            DragMotion(object, step);
            break;
        case StepAction::Background:
            step.seconds = Seconds(value, "background", false);
            break;
        case StepAction::WaitFor:
            step.anyOf = AnyOf(value, "wait_for");
            // Without "timeout" the optional stays empty, and the player then waits with no limit
            // of its own.
            if (object.contains("timeout"))
                step.timeout = Seconds(object["timeout"], "timeout", false);
            break;
        case StepAction::TapShown:
            // The order of the file is kept because the player prefers earlier paths over later
            // ones.
            for (const json& item : OneOrMore(value, "tap_shown"))
                step.taps.push_back(Path(item, "tap_shown"));
            if (!object.contains("until"))
                throw StepError{"a tap_shown needs \"until\" (what ends it, like \"scene:NAME\")"};
            step.anyOf = AnyOf(object["until"], "until");
            if (object.contains("timeout"))
                step.timeout = Seconds(object["timeout"], "timeout", false);
            break;
        case StepAction::Expect:
            step.condition = ExpectCondition(value);
            break;
        case StepAction::Quit:
            // The comparison looks at the JSON type too, so 1 and "true" are rejected along with
            // false.
            if (value != true) throw StepError{"\"quit\" must be true"};
            break;
    }
    return step;
}

}  // namespace

// Gives the same form that WaitCondition reads, so a condition in a message can be copied back
// into a wait_for or an "until".
std::string Condition::Describe() const {
    const char* name = kind == ConditionKind::Scene    ? "scene"
                       : kind == ConditionKind::Active ? "active"
                                                       : "event";
    return fmt::format("{}:{}", name, target);
}

std::string DescribeAnyOf(const std::vector<Condition>& conditions) {
    std::vector<std::string> texts;
    for (const Condition& condition : conditions) texts.push_back(condition.Describe());
    return fmt::format("{}", fmt::join(texts, " or "));
}

std::string ScenarioStep::Describe() const {
    std::string what;
    switch (action) {
        case StepAction::Tap:
            what = "tap " + target;
            break;
        case StepAction::Press:
            what = "press " + target;
            break;
        case StepAction::Hold:
            what = fmt::format("hold {} for {} s", target, seconds);
            break;
        case StepAction::Drag:
            what = fmt::format("drag {} by [{}, {}]", target, deltaX, deltaY);
            break;
        case StepAction::DragAt:
            what = fmt::format("drag_at [{}, {}] by [{}, {}]", pointX, pointY, deltaX, deltaY);
            break;
        case StepAction::Background:
            what = fmt::format("background for {} s", seconds);
            break;
        case StepAction::WaitFor:
            what = "wait_for " + DescribeAnyOf(anyOf);
            break;
        case StepAction::TapShown:
            // A single path is spelled out, several are only counted: "tap_shown 3 paths until
            // scene:a".
            what = taps.size() == 1 ? "tap_shown " + taps.front()
                                    : fmt::format("tap_shown {} paths", taps.size());
            what += " until " + DescribeAnyOf(anyOf);
            break;
        case StepAction::Expect:
            what = "expect " + condition.Describe();
            break;
        case StepAction::Quit:
            what = "quit";
            break;
    }
    return fmt::format("step {} ({})", number, what);
}

const std::vector<std::string>& TouchKeyNames() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // name's position is its key number, so new names must not shift the existing ones.
    static const std::vector<std::string> names{"ATTACK", "JUMP",  "SWING",      "HOOK",   "ROLL",
                                                "CROUCH", "KICK",  "EXIT_CLIMB", "SKILL1", "SKILL2",
                                                "FLY",    "LAND",  "SPEED",      "SLOW",   "ESCAPE",
                                                "SHOOT",  "LASER", "LEFT",       "RIGHT",  "UP"};
    return names;
}

bool IsValidHierarchyPath(const std::string& path) {
    // A leading "/" anchors the path at a scene root.
    std::string rest = !path.empty() && path.front() == '/' ? path.substr(1) : path;
    // Refuses empty parts at either end; the next line refuses them in the middle. "/Canvas/Title"
    // passes, since one leading slash has been cut off, while "", "/", "//A", "A/" and "A//B"
    // fail. A "*" part passes like any other name.
    if (rest.empty() || rest.front() == '/' || rest.back() == '/') return false;
    return rest.find("//") == std::string::npos;
}

// On failure `scenario` stays empty and `error` says why; on success it is the other way round. An
// empty array is valid and gives a scenario with no steps.
ScenarioParse ParseScenario(const std::string& text, const std::string& source) {
    ScenarioParse result;
    std::string problem;
    std::optional<json> parsed = JsonText::Parse(text, &problem);
    if (!parsed) {
        result.error = problem;
        return result;
    }
    const json& document = *parsed;
    if (!document.is_array()) {
        result.error = "a scenario must be a JSON array of steps";
        return result;
    }
    Scenario scenario;
    scenario.source = source;
    // Only steps with "at" take part in the order check. With at 2, after 1, at 1.5, the third
    // step is compared with step 1 and rejected; equal times are accepted.
    std::optional<double> lastAt;
    int lastAtStep = 0;
    for (size_t i = 0; i < document.size(); ++i) {
        int number = static_cast<int>(i) + 1;
        try {
            ScenarioStep step = ParseStep(document[i]);
            step.number = number;
            if (step.at) {
                if (lastAt && *step.at < *lastAt)
                    throw StepError{fmt::format(
                        "\"at\": {} is earlier than step {}'s {}; steps go in order of \"at\"",
                        *step.at, lastAtStep, *lastAt)};
                lastAt = step.at;
                lastAtStep = number;
            }
            scenario.steps.push_back(std::move(step));
        } catch (const StepError& e) {
            // The first bad step ends the parse. The steps gathered so far are in the local
            // `scenario` and are dropped with it.
            result.error = fmt::format("step {}: {}", number, e.text);
            return result;
        }
    }
    result.scenario = std::move(scenario);
    return result;
}

}  // namespace app
