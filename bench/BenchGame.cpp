/*
 * Runs the game for benchmarks and tallies what it logs. The constructor silences the console,
 * captures the trace in memory and listens to the log before any content is registered; Step then
 * advances and times one frame, while Drain and Log hand out what has gathered. The destructor
 * undoes this in an order that keeps the listener until the engine is down.
 */
#include "bench/BenchGame.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "content/Content.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Random.h"
#include "engine/system/Trace.h"
#include "world/GameMisison.h"

namespace bench {

BenchGame::BenchGame(std::optional<std::string> scene, Store store) {
    Debug::SetConsoleEnabled(false);
    Trace::SetCapture(true);
    Engine::Boot();  // preferences in memory
    logListener_ = Debug::AddListener([this](LogType type, const std::string& text) {
        // Log copies the tally under this same mutex, so a line arriving from another thread
        // cannot change the maps in the middle of the copy.
        std::lock_guard lock(logMutex_);
        ++log_.lines[type];
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert)
            ++log_.errors[text];
        else if (type == LogType::Warning)
            ++log_.warnings[text];
    });
    Random::InitState(1);
    Preferences::DeleteAll();
    // Has to follow DeleteAll, which would wipe the key again.
    if (store == Store::LaterRun) Preferences::SetInt(GameMisison::kFirstTutKey, 1);
    content::RegisterContent();
    services_ = std::make_unique<platform::Services>(platform::Profile{});
    SceneManager::LoadScene(content::kFirstScene);
    if (scene) {
        sceneOverride_.emplace(*scene, nullptr);
        sceneOverride_->Arm();
    }
}

BenchGame::~BenchGame() {
    Engine::Quit();
    sceneOverride_.reset();
    services_.reset();
    Engine::Shutdown();
    // Removed after Shutdown so that lines logged while stopping still reach the listener, but
    // before the members it writes to are destroyed.
    Debug::RemoveListener(logListener_);
    Trace::SetCapture(false);
    ProcessReset::RunAll();
}

std::vector<nlohmann::json> BenchGame::Drain() {
    std::vector<nlohmann::json> records = Trace::Captured();
    Trace::Clear();
    return records;
}

LogTally BenchGame::Log() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

namespace {

long Sum(const std::map<std::string, long>& counts) {
    long n = 0;
    for (const auto& [text, count] : counts) n += count;
    return n;
}

std::string MostFrequent(const std::map<std::string, long>& counts, const char* what) {
    // An empty map yields end() and so no text. On a tie the first in map order wins, which is the
    // alphabetically smaller message.
    auto top = std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; });
    if (top == counts.end()) return "";
    return fmt::format("\n    most frequent {} ({} times): {}", what, top->second,
                       top->first.substr(0, 160));
}

}  // namespace

std::string LogTally::Text() const {
    // Counts lines of each type, plain ones included, so the total can exceed errors plus
    // warnings.
    long all = 0;
    for (const auto& [type, count] : lines) all += count;
    return fmt::format("{} errors, {} warnings, {} lines", Sum(errors), Sum(warnings), all) +
           MostFrequent(errors, "error") + MostFrequent(warnings, "warning");
}

double BenchGame::Step() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Engine::Step(kFrameSeconds);
    // Inside the timed span: the frame that triggers the scene override also carries the cost of
    // that call.
    if (sceneOverride_) sceneOverride_->AfterFrame();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 524288 becomes 512.
    return double(usage.ru_maxrss) / 1024.0;
}

void FrameStats::Add(double micros) {
    ++frames;
    sumMicros += micros;
    worstMicros = std::max(worstMicros, micros);
}

}  // namespace bench
