// The engine log: Debug::Log/LogWarning/LogError (fmt formatting), a global on/off switch and
// sinks for the console (stderr), a file, an in-memory capture and listeners. Thread-safe.
// Depends on fmt (fmt::join and the like need <fmt/format.h> besides); also copies lines into
// the trace when the trace asks for them.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type = LogType::Log;
    std::string text;
};

class Debug {
public:
    // A single text is logged as it stands; with arguments it is an fmt format string.
    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    template <class... A>
    static void Log(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarning(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogError(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogFormat(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarningFormat(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogErrorFormat(fmt::format_string<A...> format, A&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<A>(args)...));
    }
    static void LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
    // Logs "Assertion failed" (plus the message) when the condition is false.
    static void Assert(bool condition, std::string_view message = {});

    // Sends one line of the given type to every sink (when the log is enabled).
    static void Write(LogType type, std::string_view message);

    // The global switch: when off, no line reaches any sink, the capture included.
    static void SetLogEnabled(bool on);
    static bool IsLogEnabled();
    static void SetConsoleEnabled(bool on);
    // Appends lines to a file; false (and an error line) when it cannot be opened.
    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();

    // In-memory capture for tests.
    static void SetCapture(bool on);
    static std::vector<LogEntry> Captured();
    // Captured texts of one type.
    static std::vector<std::string> CapturedText(LogType type);
    // True when a captured line of the type (any type when none given) contains the fragment.
    static bool CapturedContains(std::string_view fragment);
    static bool CapturedContains(LogType type, std::string_view fragment);
    static void ClearCaptured();

    // Called for every line that passes the switch, on the thread that logged it. Lines logged
    // from inside a listener do not reach listeners again.
    using Listener = std::function<void(LogType, const std::string&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Back to the start-up state: enabled, console on, no file, capture off and empty, no
    // listeners.
    static void Reset();

    // "Log", "Warning", "Error", "Assert", "Exception".
    static const char* TypeName(LogType type);
};
