/*
 * Sends each log message to the console, a log file, a capture list, the trace and registered
 * listeners. Everything passes through Write, which does the shared-state work under one mutex and
 * then calls the trace and the listeners with it released. The on/off switch is a separate atomic,
 * so a disabled log costs no lock.
 */
#include "engine/system/Debug.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/system/ProcessReset.h"
#include "engine/system/Trace.h"

namespace {

struct LogState {
    std::mutex mutex;
    bool console = true;
    std::ofstream file;
    bool capture = false;
    std::vector<LogEntry> captured;
    std::map<int, Debug::Listener> listeners;
    int nextListener = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

std::atomic<bool> g_enabled{true};
// Set while this thread is running listeners. A message logged by a listener still reaches the
// other outputs but no listener, which stops endless recursion; other threads are unaffected.
thread_local bool t_inListener = false;

// Used only for console and file lines. Captured entries and listeners get the bare text with the
// type beside it.
const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log:
            return "";
        case LogType::Warning:
            return "Warning: ";
        case LogType::Error:
            return "Error: ";
        case LogType::Assert:
            return "Assert: ";
        case LogType::Exception:
            return "Exception: ";
    }
    return "";
}

const char* TraceLevel(LogType type) {
    switch (type) {
        case LogType::Log:
            return "log";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

}  // namespace

const char* Debug::TypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

// A failed condition is only logged; execution continues after the call.
void Debug::Assert(bool condition, std::string_view message) {
    if (condition) return;
    if (message.empty())
        Write(LogType::Assert, "Assertion failed");
    else
        Write(LogType::Assert, fmt::format("Assertion failed: {}", message));
}

void Debug::Write(LogType type, std::string_view message) {
    // Checked before anything else, so a disabled log also captures nothing, traces nothing and
    // calls no listener.
    if (!g_enabled.load(std::memory_order_relaxed)) return;
    LogState& s = State();
    std::string text(message);
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // The line is built once for both outputs, and not at all when neither is on.
        if (s.console || s.file.is_open()) {
            std::string line = fmt::format("{}{}\n", Prefix(type), text);
            if (s.console) {
                std::fwrite(line.data(), 1, line.size(), stderr);
                // Flushed per message, so the last lines are not left in a buffer if the process
                // dies.
                std::fflush(stderr);
            }
            if (s.file.is_open()) {
                s.file << line;
                s.file.flush();
            }
        }
        if (s.capture) s.captured.push_back({type, text});
        // Copied in id order, which is the order of registration, and called after the lock is
        // released, so a listener may log or add and remove listeners without deadlocking. One
        // removed by another thread meanwhile can still get this message.
        if (!t_inListener)
            for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    if (Trace::IncludesLog()) Trace::Write("log", {{"level", TraceLevel(type)}, {"text", text}});
    if (!listeners.empty()) {
        t_inListener = true;
        for (auto& fn : listeners) fn(type, text);
        t_inListener = false;
    }
}

void Debug::SetLogEnabled(bool on) {
    g_enabled.store(on);
}
bool Debug::IsLogEnabled() {
    return g_enabled.load();
}

void Debug::SetConsoleEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

bool Debug::OpenLogFile(const std::string& path) {
    {
        std::lock_guard lock(State().mutex);
        State().file.close();
        // Closing a stream with no open file sets its fail bit; this wipes it before the next
        // open. The previous file is closed even if the new one then fails to open.
        State().file.clear();
        State().file.open(path, std::ios::out | std::ios::app);
        if (State().file.is_open()) return true;
    }
    // Outside the block on purpose: the lock must be free here, because Write takes the same
    // mutex.
    LogError("Cannot open log file {}", path);
    return false;
}

void Debug::CloseLogFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Debug::SetCapture(bool on) {
    std::lock_guard lock(State().mutex);
    // Turning capture off keeps what was collected; ClearCaptured or Reset empties it.
    State().capture = on;
}

std::vector<LogEntry> Debug::Captured() {
    std::lock_guard lock(State().mutex);
    return State().captured;
}

std::vector<std::string> Debug::CapturedText(LogType type) {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (const auto& e : State().captured)
        if (e.type == type) out.push_back(e.text);
    return out;
}

// Case-sensitive search of the text without its type prefix. An empty fragment matches as soon as
// one entry exists.
bool Debug::CapturedContains(std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const auto& e : State().captured)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Debug::CapturedContains(LogType type, std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const auto& e : State().captured)
        if (e.type == type && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

int Debug::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Ids start at 1 and are not reused. Reset leaves the counter alone, so an id kept from before
    // a reset cannot remove a newer listener.
    int id = State().nextListener++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    // An unknown or already removed id has no effect.
    State().listeners.erase(id);
}

void Debug::Reset() {
    // The switch is atomic and needs no lock; the remaining fields are restored under the mutex.
    g_enabled.store(true);
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    s.console = true;
    s.file.close();
    s.capture = false;
    s.captured.clear();
    s.listeners.clear();
}

namespace {
const ProcessReset::Entry kProcessReset{"Debug", Debug::Reset};
}  // namespace
