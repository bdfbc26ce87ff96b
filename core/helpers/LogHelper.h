// Colour-tagged lines for the engine log (rich-text tags the console renders): "[LOG]",
// "[CHECK POINT]", "[CHECK LINE]", "[TODO]", "[COMMENT CODE]", "[Return true]".
// Depends on the engine log (Debug).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

// A text argument of the log calls; a null text prints as empty.
struct LogText {
    std::string_view text;
    LogText(const char* s) : text(s ? s : "") {}
    LogText(std::string_view s) : text(s) {}
    LogText(const std::string& s) : text(s) {}
};

// Every call writes one line at information level. Where a call takes a caller (`where`), its
// method name and line are the call site's unless given as texts; a single text passed to
// CheckPoint or LogError is the member name.
class LogHelper {
public:
    LogHelper() = default;

    static void LogYellow(LogText mess);
    static void LogPurple(LogText mess);

    static void LogError(std::source_location where = std::source_location::current());
    static void LogError(LogText memberName);

    static void CheckPoint(std::source_location where = std::source_location::current());
    static void CheckPoint(LogText memberName);
    static void CheckPoint(LogText mess, LogText memberName);
    static void CheckPoint(LogText mess, std::source_location where);

    static void LogLine(LogText value = "",
                        std::source_location where = std::source_location::current());
    static void LogLine(LogText value, LogText memberName, int lineNumber);

    static void Todo(LogText todo, std::source_location where = std::source_location::current());
    static void Todo(LogText todo, LogText memberName);

    static void CheckPointRemove(std::source_location where = std::source_location::current());
    static void CheckPointRemove(LogText memberName);

    static void CheckPointBoolRemove(std::source_location where = std::source_location::current());
    static void CheckPointBoolRemove(LogText memberName);

    // The bare method name of a call site: "Load" for "void Splash::Load(int)".
    static std::string MemberName(const std::source_location& where);
};
