// A scripted ten-minute session of the whole game at 60 frames a second, run as fast as
// possible: an empty store, the first run played by the runner's built-in scenario (onboarding,
// title screen, the tutorial's opening and bus takedown) up to the first mission, then the night
// scene played by a script that repeats every 40 s: the spider jumps, fights, rolls, throws his
// rope and walks with the stick; the switch button brings the iron hero, who takes off, boosts,
// shoots, fires the laser and lands; the switch brings the spider back. Result screens are
// tapped as they show (a rewarded claim when a video is ready), so missions follow one another.
// Prints wall time and peak resident memory (getrusage), the frames and frame times in the
// night scene after warm-up, and what the game did. A plain program: it reports, it never fails.
//
//   session_bench [--seconds S] [--warmup S]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/src/DefaultScenario.h"
#include "app/src/EngineDriver.h"
#include "app/src/Scenario.h"
#include "app/src/ScenarioPlayer.h"
#include "bench/BenchGame.h"
#include "content/Content.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "world/GameMisison.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScene = content::kGameplayScene;

// The first run as the runner's built-in scenario plays it, without its closing quit: the launch
// (onboarding, title screen), then the tutorial's opening and bus takedown up to the first
// mission.
std::optional<app::Scenario> FirstRun() {
    app::ScenarioParse parse =
        app::ParseScenario(app::DefaultScenarioText(), app::kDefaultScenarioSource);
    if (!parse.scenario) return std::nullopt;
    std::vector<app::ScenarioStep>& steps = parse.scenario->steps;
    while (!steps.empty() && steps.back().action == app::StepAction::Quit) steps.pop_back();
    if (steps.empty()) return std::nullopt;
    return parse.scenario;
}

// One pass of the night scene's script, by seconds into the pass. A tap is made when its
// object can be tapped (the HUD may be hidden by a screen); a key press is down for one
// frame, a hold for `seconds`; a drag moves the stick or the screen for `seconds`.
enum class Act { Tap, Press, Hold, StickDrag, ScreenDrag };
struct Move {
    double at;
    Act act;
    const char* target;
    double seconds = 0.0;
};
constexpr double kPassSeconds = 40.0;
const std::vector<Move> kPass = {
    {0.0, Act::Press, "JUMP"},
    {1.5, Act::Hold, "ATTACK", 1.5},
    {4.0, Act::Press, "ROLL"},
    {5.0, Act::StickDrag, "HUD/Joystick", 3.0},
    {8.5, Act::Press, "SWING"},
    {11.0, Act::Hold, "ATTACK", 1.0},
    {13.0, Act::ScreenDrag, nullptr, 0.5},
    {15.0, Act::Tap, "HUD/*/BtChangeHero"},
    {18.0, Act::Press, "FLY"},
    {20.0, Act::Hold, "SPEED", 2.0},
    {23.0, Act::Press, "SHOOT"},
    {25.0, Act::Hold, "LASER", 1.0},
    {27.0, Act::StickDrag, "HUD/Joystick", 2.0},
    {30.0, Act::Press, "LAND"},
    {33.0, Act::Hold, "ATTACK", 1.0},
    {36.0, Act::Tap, "HUD/*/BtChangeHero"},
};

// The result screens and popups, most wanted first: a player claims the reward when a video
// is ready, else the plain claim, and closes what follows.
const std::vector<const char*> kScreens = {
    "MissionHUD/MissionComplete/ClaimReward",
    "MissionHUD/MissionComplete/Claim",
    "MissionHUD/MissionFailed/ClaimReward",
    "MissionHUD/MissionFailed/Claim",
    "MissionHUD/LevelUp/BtClose",
    "MissionHUD/NewHero/View/Close",
    "MissionHUD/GameOver/View/Revive",
    "MissionHUD/GameOver/View/Replay",
    "PopupCanvas/RewardNotReady/Panel/Body/OkButton",
    "PopupCanvas/ConfirmRewardPopup/Content/ConfirmButton",
};
constexpr double kScreenTapGap = 1.0;
// The ads whose "opened" and "closed" records bound their time on screen.
const std::set<std::string> kFullScreen = {"interstitial", "rewarded", "app_open",
                                           "fullscreen_native"};
constexpr double kRetryGap = 5.0;

// Plays the script in the night scene, one call a frame.
class NightScript {
public:
    explicit NightScript(app::GameDriver& driver) : driver_(driver) {}

    // While a full-screen ad is on screen the player waits; the script's clock goes on.
    void Update(double now, bool adOnScreen) {
        if (start_ < 0.0) start_ = now;
        WatchMissions();
        ReleaseHolds(now);
        if (!adOnScreen) TapScreens(now);
        const long pass = long(std::floor((now - start_) / kPassSeconds));
        const double into = now - start_ - double(pass) * kPassSeconds;
        for (;;) {
            if (next_ == kPass.size()) {
                if (donePasses_ >= pass) break;
                next_ = 0;
                ++donePasses_;
            } else if (donePasses_ == pass && kPass[next_].at > into) {
                break;
            } else {
                const Move& move = kPass[next_++];
                if (!adOnScreen) Do(move, now);
            }
        }
    }
    // Counts the missions started.
    void WatchMissions() {
        GameMisison* missions = GameMisison::instance;
        if (!missions) return;
        if (GameObject* mission = missions->currentMission) {
            if (mission != lastMission_) ++missions_[mission->name()];
            lastMission_ = mission;
        }
    }

    void Stop() {
        for (auto& [key, until] : holds_) driver_.KeyUp(key);
        holds_.clear();
    }

    std::map<std::string, int> taps;  // taps of screens and switches, by path
    const std::map<std::string, int>& Missions() const { return missions_; }

private:
    void Do(const Move& move, double now) {
        switch (move.act) {
            case Act::Tap:
                if (auto path = driver_.Tappable(move.target))
                    if (driver_.Tap(*path).empty()) ++taps[*path];
                break;
            case Act::Press:
                if (driver_.KeyDown(move.target).empty()) holds_[move.target] = now;
                break;
            case Act::Hold:
                if (driver_.KeyDown(move.target).empty()) holds_[move.target] = now + move.seconds;
                break;
            case Act::StickDrag:
                if (driver_.IsActive(move.target))
                    driver_.Drag(move.target, 0.0, 120.0, move.seconds);
                break;
            case Act::ScreenDrag:
                driver_.DragAt(700.0, 800.0, 360.0, 0.0, move.seconds);
                break;
        }
    }
    void ReleaseHolds(double now) {
        for (auto it = holds_.begin(); it != holds_.end();) {
            if (it->second > now) {
                ++it;
                continue;
            }
            driver_.KeyUp(it->first);
            it = holds_.erase(it);
        }
    }
    // One tap a second at most; a button still shown kRetryGap after its tap (a rewarded claim
    // whose video did not show) gives way to the next in the list.
    void TapScreens(double now) {
        if (now - lastScreenTap_ < kScreenTapGap) return;
        for (const char* screen : kScreens) {
            auto path = driver_.Tappable(screen);
            if (!path) continue;
            auto last = screenTaps_.find(*path);
            if (last != screenTaps_.end() && now - last->second < kRetryGap) continue;
            if (driver_.Tap(*path).empty()) ++taps[*path];
            screenTaps_[*path] = lastScreenTap_ = now;
            return;
        }
    }

    app::GameDriver& driver_;
    // The mission seen last; none once it is gone, so that a new one made where it was counts.
    Ref<GameObject> lastMission_;
    std::map<std::string, int> missions_;  // missions started, by name
    double start_ = -1.0;
    long donePasses_ = 0;  // passes whose moves have all been made
    size_t next_ = 0;
    double lastScreenTap_ = -1e9;
    std::map<std::string, double> screenTaps_;  // the last tap of each screen's button
    std::map<std::string, double> holds_;       // key to release time
};

struct Figures {
    double wallSeconds = 0.0;
    long frames = 0;
    bench::FrameStats night;
    double peakResidentMiB = 0.0;
    double sceneAt = -1.0;   // the night scene first active
    double scriptAt = -1.0;  // the built-in run's steps done: the first mission is on
    std::optional<std::string> failure;
    std::map<std::string, int> taps;
    std::map<std::string, int> missions;
    std::map<std::string, int> adsOpened;  // full-screen ads that opened, by format
    bench::LogTally log;
    int money = 0;
    int spiderLevel = 0, ironLevel = 0;
};

Figures Play(double seconds, double warmup) {
    Figures out;
    const Clock::time_point wallStart = Clock::now();
    {
        bench::BenchGame game(std::nullopt, bench::BenchGame::Store::FirstRun);
        app::EngineDriver driver;
        std::optional<app::Scenario> launchSteps = FirstRun();
        if (!launchSteps) {
            std::fprintf(stderr, "session_bench: the built-in scenario has no steps\n");
            std::exit(2);
        }
        app::ScenarioPlayer launch(std::move(*launchSteps), driver);
        NightScript night(driver);
        bool adOnScreen = false;
        for (;;) {
            const double now = bench::Now();
            for (const nlohmann::json& record : game.Drain()) {
                launch.Observe(record);
                if (record.value("kind", "") != "ad") continue;
                const std::string op = record.value("op", "");
                const std::string format = record.value("format", "");
                if (op == "opened") ++out.adsOpened[format];
                if (kFullScreen.count(format) && (op == "opened" || op == "closed"))
                    adOnScreen = op == "opened";
            }
            if (out.sceneAt < 0.0 && SceneManager::GetActiveScene().name() == kScene)
                out.sceneAt = now;
            if (out.scriptAt < 0.0) {
                launch.Update(now);
                if (launch.Failure()) {
                    out.failure = *launch.Failure();
                    break;
                }
                if (launch.Finished()) out.scriptAt = now;
            } else {
                night.Update(now, adOnScreen);
            }
            if (Engine::IsQuitting() || Application::QuitRequested() || now + 1e-6 >= seconds)
                break;
            const double micros = game.Step();
            ++out.frames;
            if (out.sceneAt >= 0.0 && now - out.sceneAt >= warmup) out.night.Add(micros);
        }
        launch.Stop();
        night.Stop();
        out.taps = night.taps;
        out.missions = night.Missions();
        out.log = game.Log();
        out.money = Preferences::GetInt("money_spider", 0);
        out.spiderLevel = Preferences::GetInt("level_spider", 0);
        out.ironLevel = Preferences::GetInt("level_iron", 0);
    }
    out.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    out.peakResidentMiB = bench::PeakResidentMiB();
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
    std::printf("session: the whole game for %.0f s at 60 fps\n", seconds);
    if (f.failure) std::printf("  the launch failed: %s\n", f.failure->c_str());
    if (f.sceneAt >= 0.0) std::printf("  %s loaded at %.2f s\n", kScene, f.sceneAt);
    if (f.scriptAt >= 0.0) std::printf("  tutorial done, first mission at %.2f s\n", f.scriptAt);
    std::printf("  wall time            %10.3f s\n", f.wallSeconds);
    std::printf("  peak resident memory %10.1f MiB\n", f.peakResidentMiB);
    std::printf("  frames               %10ld\n", f.frames);
    std::printf("  mean frame (in %s, after %.0f s) %8.2f us over %ld frames\n", kScene, warmup,
                f.night.MeanMicros(), f.night.frames);
    std::printf("  worst frame (same)   %10.2f us\n", f.night.worstMicros);
    for (const auto& [format, n] : f.adsOpened)
        std::printf("  %-20s %10d opened\n", format.c_str(), n);
    for (const auto& [name, n] : f.missions)
        std::printf("  mission %-39s %4d started\n", name.c_str(), n);
    for (const auto& [path, n] : f.taps) std::printf("  tapped %-40s %4d\n", path.c_str(), n);
    std::printf("  money %d, spider level %d, iron level %d\n", f.money, f.spiderLevel,
                f.ironLevel);
    std::printf("  log: %s\n", f.log.Text().c_str());
    return 0;
}
