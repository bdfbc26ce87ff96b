// One gameplay frame of the night scene: the iron hero in flight, the citizens and the traffic's
// cars out, a mission running (always the pizza delivery), the ads services live and the HUD
// updating. Boots the game (the night scene in place of the menu, "FirstTut" stored), switches to
// the iron hero with the HUD's button, takes off, lets the dispatcher start its mission, then
// times 1,000 frames after 300 warm-up frames. With --runs N the game boots N times in the
// process. A plain program: it reports, it never fails.
//
//   gameplay_frame_bench [--runs N] [--warmup FRAMES] [--frames FRAMES]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/src/EngineDriver.h"
#include "app/src/MissionsOverride.h"
#include "bench/BenchGame.h"
#include "content/Content.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vFreeFlying.h"
#include "hero/input/TouchKeyFeed.h"
#include "hero/vPlayerController.h"
#include "packages/tpc/ThirdPersonController.h"
#include "packages/traffic/TrafficSystem.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/city/CitizenManager.h"

namespace {

using bench::BenchGame;

// What the measured frames hold, read at their end.
struct Snapshot {
    bool flying = false;
    size_t citizens = 0;
    int cars = 0;
    std::string mission;
    float timeScale = 0.0f;
};

struct RunResult {
    bench::FrameStats stats;
    Snapshot before, after;
    bench::LogTally log;
    std::string problem;  // why the set-up did not reach the wanted state, if it did not
};

vFreeFlying* HeroFlight() {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->player) return nullptr;
    return hub->player->GetComponent<vFreeFlying>();
}

Snapshot Take() {
    Snapshot s;
    if (vFreeFlying* flight = HeroFlight())
        s.flying = flight->FlyingState() == vFreeFlying::FreeFlyingState::Flying;
    if (CitizenManager* citizens = CitizenManager::instance) s.citizens = citizens->citizens.size();
    if (GameObject* traffic = GameObject::Find("Traffic"))
        if (auto* system = traffic->GetComponent<TrafficSystem>()) s.cars = system->CarsOut();
    if (GameMisison* missions = GameMisison::instance; missions && missions->currentMission)
        s.mission = missions->currentMission->name();
    s.timeScale = Time::timeScale();
    return s;
}

RunResult Run(int warmup, int frames) {
    RunResult out;
    BenchGame game(std::string(content::kGameplayScene));
    // One stated mission, so that every run measures the same frame whatever the random draws.
    app::MissionsOverride mission({"Missions/Pizza"}, {});
    mission.Arm();
    app::EngineDriver driver;
    // Steps until `done` holds, at most `seconds` of frames; false when it never did.
    auto stepUntil = [&](const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < int(seconds * 60.0); ++i) {
            game.Drain();
            if (done()) return true;
            game.Step();
        }
        return done();
    };
    auto fail = [&](std::string why) {
        out.problem = std::move(why);
        return out;
    };

    if (!stepUntil(
            [] {
                return SceneManager::GetActiveScene().name() == content::kGameplayScene &&
                       GameManager::Instance && GameManager::Instance->player;
            },
            60))
        return fail("the night scene never came");
    // The launch's app-open ad and the scene's start settle first.
    stepUntil([] { return false; }, 6);
    if (std::string problem = driver.Tap("HUD/*/BtChangeHero"); !problem.empty())
        return fail("switch button: " + problem);
    if (!stepUntil(
            [&] {
                return driver.IsActive("HUD/uiIron") && HeroFlight() && HeroFlight()->IsAvailable();
            },
            20))
        return fail("the iron hero never came");
    stepUntil([] { return GameManager::Instance->player->cc->isGrounded; }, 5);
    TouchKeyFeed::Down(GameInput::LISTKEY::FLY);
    game.Step();
    TouchKeyFeed::Up(GameInput::LISTKEY::FLY);
    if (!stepUntil([] { return Take().flying; }, 2)) return fail("the iron hero never took off");
    // The dispatcher starts a mission a few seconds after the scene's start.
    if (!stepUntil([] { return !Take().mission.empty() && Take().citizens > 0; }, 18))
        return fail("no mission or no citizens");

    for (int i = 0; i < warmup; ++i) {
        game.Drain();
        game.Step();
    }
    out.before = Take();
    for (int i = 0; i < frames; ++i) {
        game.Drain();
        out.stats.Add(game.Step());
    }
    out.after = Take();
    out.log = game.Log();
    return out;
}

void Print(const char* when, const Snapshot& s) {
    std::printf("  %-6s hero %s, %zu citizens, %d cars, mission %s, time scale %.2f\n", when,
                s.flying ? "flying" : "NOT flying", s.citizens, s.cars,
                s.mission.empty() ? "none" : s.mission.c_str(), double(s.timeScale));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1, warmup = 300, frames = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--warmup") == 0) warmup = std::max(0, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    }
    std::printf("gameplay frame: %s, %d frames after %d warm-up frames\n", content::kGameplayScene,
                frames, warmup);
    for (int run = 1; run <= runs; ++run) {
        RunResult r = Run(warmup, frames);
        std::printf("run %d\n", run);
        if (!r.problem.empty()) {
            std::printf("  not measured: %s\n", r.problem.c_str());
            continue;
        }
        Print("start", r.before);
        Print("end", r.after);
        std::printf("  mean frame   %10.2f us\n", r.stats.MeanMicros());
        std::printf("  worst frame  %10.2f us\n", r.stats.worstMicros);
        std::printf("  log since boot: %s\n", r.log.Text().c_str());
    }
    std::printf("peak resident memory %.1f MiB\n", bench::PeakResidentMiB());
    return 0;
}
