// The whole game booted as the runner boots it, for the benchmarks that play it: the engine with
// an in-memory preference store, the content, the simulated services and the first scene, one
// frame at a time at 60 frames a second. Depends on the runner's library (app_runner).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/src/SceneOverride.h"
#include "engine/system/Debug.h"
#include "platform/Services.h"

namespace bench {

// The log lines of a run by kind, and the errors and warnings by text: a line logged every
// frame shows here as a count near the number of frames.
struct LogTally {
    std::map<LogType, long> lines;
    std::map<std::string, long> errors, warnings;

    // "12 errors, 3 warnings, 900 lines" and the most frequent error and warning.
    std::string Text() const;
};

class BenchGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // The store the game starts from: empty (a first run, which plays the tutorial), or holding
    // "FirstTut" = 1, as a player's store after the tutorial (no mission starts before it).
    enum class Store { FirstRun, LaterRun };

    // With `scene`, that scene is loaded in place of the menu once the remote configuration has
    // handed over.
    explicit BenchGame(std::optional<std::string> scene = std::nullopt,
                       Store store = Store::LaterRun);
    // Quits, stops the services, shuts the engine down and runs the process-wide resets, so
    // another game can boot in the same process.
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // The trace records written since the last call.
    std::vector<nlohmann::json> Drain();
    // One frame; its wall time in microseconds.
    double Step();
    // The log since boot.
    LogTally Log() const;

private:
    mutable std::mutex logMutex_;
    LogTally log_;
    int logListener_ = 0;
    std::unique_ptr<platform::Services> services_;
    std::optional<app::SceneOverride> sceneOverride_;
};

// Seconds of real time since start-up, as the scenario player reads it.
double Now();
// Peak resident memory of the process so far (getrusage), in MiB.
double PeakResidentMiB();

// Mean and worst of a series of frame times.
struct FrameStats {
    long frames = 0;
    double sumMicros = 0.0;
    double worstMicros = 0.0;

    void Add(double micros);
    double MeanMicros() const { return frames ? sumMicros / double(frames) : 0.0; }
};

}  // namespace bench
