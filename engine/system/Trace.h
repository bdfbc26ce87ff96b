// One sink for the JSON-lines trace that tests and the runner read (analytics events, ads,
// scene loads, preference writes, ...); thread-safe. Declares nlohmann::json only: callers that
// build or read records include <nlohmann/json.hpp> themselves.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Trace {
public:
    // Adds "t", "frame" and "kind" to the fields and writes one record; no-op when no sink is on.
    static void Write(const std::string& kind, nlohmann::json fields);
    // The engine calls this at each frame start.
    static void SetNow(double realtimeSinceStartup, long frame);
    // "-" = stdout. False (and an error line) when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // In-memory capture for tests.
    static void SetCapture(bool on);
    // All captured records, or those of one kind.
    static std::vector<nlohmann::json> Captured(const std::string& kind = "");
    static void Clear();
    // Adds "log" records (level, text) for every Debug line.
    static void SetIncludeLog(bool on);

    // True when a sink (file or capture) is on, so callers can skip building fields.
    static bool Enabled();
    static bool IncludesLog();
    // Closes the file, stops and empties the capture, log lines off, time back to zero.
    static void Reset();
};
