/*
 * Turns engine log entries, trace records and the runner's own lines into console text through one
 * shared sink. All paths end in Sink::Write, which filters by level, renders the tags and writes
 * under a lock. The listener holds its own reference to the sink, so the sink can outlive the
 * console; the stream is not closed here and must stay open as long as either may write.
 */
#include "app/src/ConsoleLog.h"

#include <fmt/format.h>

#include "app/src/RichText.h"
#include "engine/system/Debug.h"

namespace app {
namespace {

LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Log:
            return LogLevel::Info;
        case LogType::Warning:
            return LogLevel::Warning;
        // Any type other than Log and Warning counts as an error.
        default:
            return LogLevel::Error;
    }
}

std::string TextField(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ConsoleLog::ConsoleLog(LogLevel level, std::FILE* out, bool colour)
    : sink_(new Sink{level, out, colour, {}}) {
    // With logging off no listener is registered, and listener_ stays at -1, which the destructor
    // checks.
    if (level == LogLevel::Off) return;
    listener_ = Debug::AddListener([sink = sink_](LogType type, const std::string& text) {
        sink->Write(LevelOf(type), text);
    });
}

ConsoleLog::~ConsoleLog() {
    if (listener_ >= 0) Debug::RemoveListener(listener_);
}

std::string ConsoleLog::Format(LogLevel level, const std::string& text) {
    switch (level) {
        case LogLevel::Warning:
            return "Warning: " + text;
        case LogLevel::Error:
            return "Error: " + text;
        default:
            return text;
    }
}

void ConsoleLog::Info(const std::string& line) {
    sink_->Write(LogLevel::Info, line);
}

void ConsoleLog::Record(const nlohmann::json& record) {
    std::string kind = TextField(record, "kind");
    // An absent time reads as 0; the record must be a JSON object, since value() throws on other
    // types.
    double t = record.value("t", 0.0);
    if (kind == "scene") {
        Info(fmt::format("scene {} loaded ({}) at {:.2f} s", TextField(record, "name"),
                         TextField(record, "mode"), t));
    } else if (kind == "event") {
        auto params = record.find("params");
        // Empty parameters add nothing: event "start" at 1.5 gives "event start at 1.50 s". The
        // replace handler substitutes invalid UTF-8 instead of throwing.
        std::string shown =
            params != record.end() && !params->empty() && !params->is_null()
                ? " " + params->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                : "";
        Info(fmt::format("event {}{} at {:.2f} s", TextField(record, "name"), shown, t));
    }
}

void ConsoleLog::Sink::Write(LogLevel lineLevel, const std::string& text) {
    // The comparison relies on the enum's order running from Info through Warning to Error.
    if (level == LogLevel::Off || lineLevel < level) return;
    std::string line = RenderRichText(Format(lineLevel, text), colour) + "\n";
    // Formatting is done before locking, so threads wait only for the write and flush.
    std::lock_guard lock(mutex);
    std::fputs(line.c_str(), out);
    std::fflush(out);
}

}  // namespace app
