// The summary printed at the end of a run: labelled lines, the runner's own (time, frames,
// scenes, events, ads) from RunStats, then those of the game's contributors.
// Depends on nlohmann-json (trace records) and fmt.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace app {

class RunSummary {
public:
    void Add(std::string label, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Lines() const { return lines_; }
    // "summary" and one indented "label  value" line each.
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

// A part of the game that adds its lines to the summary (heroes, missions, ...).
using SummaryContributor = std::function<void(RunSummary&)>;

// What the runner counts from the trace records of a run.
struct RunStats {
    long frames = 0;
    double gameTime = 0;              // scaled time
    double realTime = 0;              // real time since start-up
    std::vector<std::string> scenes;  // in load order
    long events = 0;
    long adsShown = 0;  // full-screen ads opened, impressions of the others

    void Observe(const nlohmann::json& record);
    void AddTo(RunSummary& summary) const;
};

}  // namespace app
