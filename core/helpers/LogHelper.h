// Colour-tagged lines for the engine log (rich-text tags the console renders): "[LOG]",
// "[CHECK POINT]", "[CHECK LINE]", "[TODO]", "[COMMENT CODE]", "[Return true]".
// Depends on the engine log (Debug).
#pragma once

#include <string>
#include <string_view>

// A text argument of the log calls; a null text prints as empty.
struct LogText {
    std::string_view text;
    LogText(const char* s) : text(s ? s : "") {}
    LogText(std::string_view s) : text(s) {}
    LogText(const std::string& s) : text(s) {}
};

// Where a log call was made: the calling function's name and the line. Left to its default, it
// is the call site's: g++ and clang both evaluate these builtins where the call is written (clang
// 15 evaluates std::source_location::current() in a default argument where the function is
// declared, and clang 14 has no std::source_location with this standard library).
struct CallSite {
    const char* function = "";
    int line = 0;
    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   int line = __builtin_LINE()) {
        return {function, line};
    }
};

// Every call writes one line at information level. Where a call takes a caller (`where`), its
// method name and line are the call site's unless given as texts; a single text passed to
// CheckPoint or LogError is the member name.
class LogHelper {
public:
    LogHelper() = default;

    static void LogYellow(LogText mess);
    static void LogPurple(LogText mess);

    static void LogError(CallSite where = CallSite::Here());
    static void LogError(LogText memberName);

    static void CheckPoint(CallSite where = CallSite::Here());
    static void CheckPoint(LogText memberName);
    static void CheckPoint(LogText mess, LogText memberName);
    static void CheckPoint(LogText mess, CallSite where);

    static void LogLine(LogText value = "", CallSite where = CallSite::Here());
    static void LogLine(LogText value, LogText memberName, int lineNumber);

    static void Todo(LogText todo, CallSite where = CallSite::Here());
    static void Todo(LogText todo, LogText memberName);

    static void CheckPointRemove(CallSite where = CallSite::Here());
    static void CheckPointRemove(LogText memberName);

    static void CheckPointBoolRemove(CallSite where = CallSite::Here());
    static void CheckPointBoolRemove(LogText memberName);

    // The bare method name of a call site: "Load" for "Load" or "void Splash::Load(int)".
    static std::string MemberName(const CallSite& where);
};
