/*
 * Turns events into JSON records and sends them to a file, an in-memory list or both. One mutex
 * guards the sinks and the current time and frame; two atomics outside it let callers skip work
 * when nothing listens. SetNow supplies the stamp that later records carry and passes the time on
 * to the system clock.
 */
#include "engine/system/Trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/SystemClock.h"

namespace {

struct TraceState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool ownsFile = false;
    bool capture = false;
    std::vector<nlohmann::json> captured;
    double now = 0.0;
    long frame = 0;
};

TraceState& State() {
    static TraceState state;
    return state;
}

// Fast checks without the lock: is any sink on, are log lines wanted.
std::atomic<bool> g_anySink{false};
std::atomic<bool> g_includeLog{false};

// Call with the mutex held after each change to file or capture; with a stale flag Write would
// drop records although a sink is on.
void UpdateAnySink(TraceState& s) {
    g_anySink.store(s.file != nullptr || s.capture);
}

// Flushes stdout but leaves it open, as ownsFile is false for it. Callers hold the mutex and
// refresh the sink flag afterwards.
void CloseLocked(TraceState& s) {
    if (s.file) {
        std::fflush(s.file);
        if (s.ownsFile) std::fclose(s.file);
    }
    s.file = nullptr;
    s.ownsFile = false;
}

}  // namespace

void Trace::Write(const std::string& kind, nlohmann::json fields) {
    if (!g_anySink.load(std::memory_order_relaxed)) return;
    if (!fields.is_object()) {
        nlohmann::json wrapped = nlohmann::json::object();
        // A bare value needs an object around it to take the stamps: 5 becomes {"value": 5}, and
        // null an empty object.
        if (!fields.is_null()) wrapped["value"] = std::move(fields);
        fields = std::move(wrapped);
    }
    TraceState& s = State();
    std::lock_guard lock(s.mutex);
    // The three stamps replace any fields of the same name that the caller passed.
    fields["t"] = s.now;
    fields["frame"] = s.frame;
    fields["kind"] = kind;
    if (s.file) {
        // Invalid UTF-8 in a text is replaced rather than failing the record.
        std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), s.file);
        // Flushed per record, so lines already written survive if the process dies.
        std::fflush(s.file);
    }
    // Comes last because it moves the record away, after the file branch has read it.
    if (s.capture) s.captured.push_back(std::move(fields));
}

void Trace::SetNow(double realtimeSinceStartup, long frame) {
    engine::detail::SetSystemNow(realtimeSinceStartup);
    std::lock_guard lock(State().mutex);
    State().now = realtimeSinceStartup;
    State().frame = frame;
}

bool Trace::OpenFile(const std::string& path) {
    {
        TraceState& s = State();
        std::lock_guard lock(s.mutex);
        CloseLocked(s);
        if (path == "-") {
            s.file = stdout;
            s.ownsFile = false;
        } else {
            s.file = std::fopen(path.c_str(), "w");
            s.ownsFile = s.file != nullptr;
        }
        // Needed on failure too: the previous file is already closed, so only capture may keep the
        // flag on.
        UpdateAnySink(s);
        if (s.file) return true;
    }
    // Logged after the lock is released: a Debug line can come back as a "log" record through
    // Write, which takes the same mutex.
    Debug::LogError("Cannot open trace file {}", path);
    return false;
}

void Trace::CloseFile() {
    std::lock_guard lock(State().mutex);
    CloseLocked(State());
    UpdateAnySink(State());
}

void Trace::SetCapture(bool on) {
    std::lock_guard lock(State().mutex);
    State().capture = on;
    UpdateAnySink(State());
}

std::vector<nlohmann::json> Trace::Captured(const std::string& kind) {
    std::lock_guard lock(State().mutex);
    if (kind.empty()) return State().captured;
    std::vector<nlohmann::json> out;
    for (const auto& r : State().captured)
        if (r["kind"] == kind) out.push_back(r);
    return out;
}

void Trace::Clear() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

void Trace::SetIncludeLog(bool on) {
    g_includeLog.store(on);
}

bool Trace::Enabled() {
    return g_anySink.load(std::memory_order_relaxed);
}

bool Trace::IncludesLog() {
    return g_includeLog.load(std::memory_order_relaxed) &&
           g_anySink.load(std::memory_order_relaxed);
}

void Trace::Reset() {
    g_includeLog.store(false);
    std::lock_guard lock(State().mutex);
    TraceState& s = State();
    CloseLocked(s);
    s.capture = false;
    s.captured.clear();
    s.now = 0.0;
    s.frame = 0;
    UpdateAnySink(s);
}

namespace {
const ProcessReset::Entry kProcessReset{"Trace", Trace::Reset};
}  // namespace
