// The runner's readable console: engine log lines at or above the chosen level, one line per
// scene load and per analytics event, and the scenario's steps; the game's colour tags as
// terminal colours, or removed. Thread-safe (SDK threads log too). Depends on Debug.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "app/src/RunOptions.h"

namespace app {

class ConsoleLog {
public:
    // Writes to `out`; lines below `level` (and all with LogLevel::Off) are dropped. Rich-text
    // colour and bold tags become terminal colours with `colour`, else they are removed.
    ConsoleLog(LogLevel level, std::FILE* out, bool colour = false);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // A line of the runner's own, at info level.
    void Info(const std::string& line);
    // Scene and event records of the trace become lines; other kinds are not shown.
    void Record(const nlohmann::json& record);

    // The line an engine log entry gets ("Warning: ..." for warnings and errors).
    static std::string Format(LogLevel level, const std::string& text);

private:
    // Shared with the log listener: a thread may still be in it after the console is gone.
    struct Sink {
        LogLevel level;
        std::FILE* out;
        bool colour;
        std::mutex mutex;
        void Write(LogLevel lineLevel, const std::string& text);
    };

    std::shared_ptr<Sink> sink_;
    int listener_ = -1;
};

}  // namespace app
