// A scripted session of the game as the runner plays it (boot, the first run's launch with
// fresh preferences, then the night scene in place of the menu), run as fast as possible for
// ten simulated minutes at 60 frames a second. Prints wall time, frames, mean and worst frame
// time after warm-up, and peak resident memory. A plain program: it reports, it never fails.
//
//   session_bench [--seconds S] [--warmup S]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/src/EngineDriver.h"
#include "app/src/Scenario.h"
#include "app/src/ScenarioPlayer.h"
#include "app/src/SceneOverride.h"
#include "content/Content.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Trace.h"
#include "platform/Services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScene = "scene_night";

struct Figures {
    double wallSeconds = 0.0;
    long frames = 0;
    long measuredFrames = 0;
    double meanFrameMicros = 0.0;
    double worstFrameMicros = 0.0;
    long peakResidentKiB = 0;
    bool reachedScene = false;
};

// Plays the session: the scenario waits for the night scene, then plays `seconds` more of it.
Figures Play(double seconds, double warmup) {
    const std::string scenarioText =
        R"([{"at": 0, "wait_for": "scene:scene_night", "timeout": 60}, {"after": )" +
        std::to_string(seconds) + R"(, "quit": true}])";
    app::ScenarioParse parse = app::ParseScenario(scenarioText, "session");
    if (!parse.scenario) {
        std::fprintf(stderr, "session_bench: bad scenario: %s\n", parse.error.c_str());
        std::exit(2);
    }

    Figures out;
    const Clock::time_point wallStart = Clock::now();
    Debug::SetConsoleEnabled(false);
    Trace::SetCapture(true);
    Engine::Boot();  // preferences in memory: the fresh store of a first run
    Random::InitState(1);
    Preferences::DeleteAll();
    content::RegisterContent();
    auto services = std::make_unique<platform::Services>(platform::Profile{});
    SceneManager::LoadScene(content::kFirstScene);

    app::EngineDriver driver;
    app::ScenarioPlayer player(std::move(*parse.scenario), driver);
    app::SceneOverride sceneOverride(kScene, nullptr);
    sceneOverride.Arm();

    const float dt = 1.0f / 60.0f;
    double sumMicros = 0.0;
    double sceneSince = -1.0;
    for (;;) {
        for (const nlohmann::json& record : Trace::Captured()) player.Observe(record);
        Trace::Clear();
        const double now = Time::realtimeSinceStartupAsDouble();
        player.Update(now);
        if (player.Failure() || player.Finished() || Engine::IsQuitting() ||
            Application::QuitRequested() || now > seconds + 120.0)
            break;
        const Clock::time_point frameStart = Clock::now();
        Engine::Step(dt);
        sceneOverride.AfterFrame();
        const double micros =
            std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
        ++out.frames;
        if (sceneSince < 0.0 && SceneManager::GetActiveScene().name() == kScene) sceneSince = now;
        if (sceneSince >= 0.0 && now - sceneSince >= warmup) {
            ++out.measuredFrames;
            sumMicros += micros;
            out.worstFrameMicros = std::max(out.worstFrameMicros, micros);
        }
    }
    out.reachedScene = sceneSince >= 0.0;
    if (player.Failure()) std::fprintf(stderr, "session_bench: %s\n", player.Failure()->c_str());
    player.Stop();
    Engine::Quit();
    services.reset();
    Engine::Shutdown();
    Trace::SetCapture(false);
    out.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    if (out.measuredFrames > 0) out.meanFrameMicros = sumMicros / double(out.measuredFrames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out.peakResidentKiB = usage.ru_maxrss;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 600.0, warmup = 5.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--warmup") == 0) warmup = std::atof(argv[i + 1]);
    }
    Figures f = Play(seconds, warmup);
    std::printf("session: %s for %.0f s at 60 fps%s\n", kScene, seconds,
                f.reachedScene ? "" : " (the scene was never reached)");
    std::printf("  wall time            %10.3f s\n", f.wallSeconds);
    std::printf("  frames               %10ld\n", f.frames);
    std::printf("  mean frame (in %s, after %.0f s) %8.2f us over %ld frames\n", kScene, warmup,
                f.meanFrameMicros, f.measuredFrames);
    std::printf("  worst frame (same)   %10.2f us\n", f.worstFrameMicros);
    std::printf("  peak resident memory %10.1f MiB\n", double(f.peakResidentKiB) / 1024.0);
    return 0;
}
