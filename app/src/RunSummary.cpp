/*
 * Counts events, scenes and ads from trace records, and lays out the summary as aligned lines.
 * RunStats takes in records one by one during the run, then adds its totals to a RunSummary, which
 * keeps lines in the order they were added.
 */
#include "app/src/RunSummary.h"

#include <fmt/format.h>

namespace app {
namespace {
// A missing field and one that is not a string both give "", so an odd record does not throw.
std::string TextField(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void RunSummary::Add(std::string label, std::string value) {
    lines_.emplace_back(std::move(label), std::move(value));
}

std::string RunSummary::Text() const {
    size_t width = 0;
    // The longest label sets the column: with "frames" and "events sent" the width is 11, and both
    // values start after 15 characters.
    for (const auto& [label, value] : lines_) width = std::max(width, label.size());
    std::string text = "summary\n";
    for (const auto& [label, value] : lines_)
        text += fmt::format("  {:<{}}  {}\n", label, width, value);
    return text;
}

void RunStats::Observe(const nlohmann::json& record) {
    auto kind = record.find("kind");
    if (kind == record.end()) return;
    if (*kind == "event") {
        ++events;
    } else if (*kind == "scene") {
        std::string name = TextField(record, "name");
        // The placeholder keeps a nameless load in the list, and keeps names from being empty,
        // which the joining in AddTo relies on.
        scenes.push_back(name.empty() ? "?" : name);
    } else if (*kind == "ad") {
        // A full-screen ad counts when it opens; banners, medium rectangles and native
        // panels at each impression.
        std::string op = TextField(record, "op"), format = TextField(record, "format");
        bool inline_ = format == "banner" || format == "mrec" || format == "native";
        if (inline_ ? op == "impression" : op == "opened") ++adsShown;
    }
}

// Observe does not fill the frame count or the two times; the run loop sets them before this is
// called.
void RunStats::AddTo(RunSummary& summary) const {
    summary.Add("game time", fmt::format("{:.2f} s (real {:.2f} s)", gameTime, realTime));
    summary.Add("frames", std::to_string(frames));
    std::string visited;
    for (const std::string& scene : scenes) visited += (visited.empty() ? "" : ", ") + scene;
    summary.Add("scenes visited", visited.empty() ? "none" : visited);
    summary.Add("events sent", std::to_string(events));
    summary.Add("ads shown", std::to_string(adsShown));
}

}  // namespace app
