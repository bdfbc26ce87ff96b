// RunGuarded: runs game code and turns an exception it throws into one error line instead of
// letting it leave the frame (or the callback thread). Depends on Debug and fmt.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/system/Debug.h"

// How a failure reads in the log: "<before><what><after>: <exception message>". For a thrown
// value that is no std::exception the message is `unknown`, or left out with its ": " when
// there is none.
struct GuardLine {
    std::string_view before = "Exception in ";
    std::string_view after = "";
    const char* unknown = nullptr;
};

// "<type>.<callback> of '<object>'": a callback of game code, described for its error line.
inline std::string CallbackOf(std::string_view type, std::string_view callback,
                              std::string_view object) {
    return fmt::format("{}.{} of '{}'", type, callback, object);
}

// Runs f; an exception it throws becomes an error line and is not passed on. `what` is text or
// a callable returning it: a callable is only called for the error line, so names are built
// only when something failed. Returns whether f finished without throwing.
template <class What, class F>
bool RunGuarded(const GuardLine& line, What&& what, F&& f) {
    auto fail = [&](const char* message) {
        std::string text;
        if constexpr (std::is_invocable_v<What&>)
            text = what();
        else
            text = std::string_view(what);
        std::string entry = fmt::format("{}{}{}", line.before, text, line.after);
        if (message) entry += fmt::format(": {}", message);
        Debug::LogError(entry);
    };
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail(line.unknown);
    }
    return false;
}

// The engine's form: "Exception in <what>: <message>".
template <class What, class F>
bool RunGuarded(What&& what, F&& f) {
    return RunGuarded(GuardLine{}, std::forward<What>(what), std::forward<F>(f));
}
