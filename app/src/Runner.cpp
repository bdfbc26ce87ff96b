/*
 * Carries a run from the command line to the exit code. Main parses the options and checks names
 * and files before the engine boots, so bad input ends with one line and kExitBadInput. Run then
 * boots the engine, loads the first scene and hands over to RunLoop, which alternates between
 * scenario steps and engine frames. Trace records link the parts: the engine's capture is drained
 * once per frame into the scenario player, the counts and the console. Shutting down follows a
 * fixed order, so that late records and save failures still count.
 */
#include "app/src/Runner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "app/src/ConsoleLog.h"
#include "app/src/DefaultScenario.h"
#include "app/src/EngineDriver.h"
#include "app/src/GameSummary.h"
#include "app/src/InputFiles.h"
#include "app/src/MissionsOverride.h"
#include "app/src/RichText.h"
#include "app/src/RunSummary.h"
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
#include "platform/device/LocalDateTime.h"

namespace app {
namespace {

// Everything read from the command line's files, checked before anything runs.
struct RunInputs {
    Scenario scenario;
    // Without a value no file was named; an empty map means a file that holds no texts.
    std::optional<std::map<std::string, std::string>> remoteConfig;
    platform::Profile profile;
};

// Stops at the first problem, with error naming the file and the reason. The preference file is
// checked last and not loaded, and the command line's settings are laid over the profile once the
// files have passed.
std::optional<RunInputs> LoadInputs(const RunOptions& options, InputError* error) {
    RunInputs inputs;
    if (options.scenarioFile.empty()) {
        ScenarioParse parse = ParseScenario(DefaultScenarioText(), kDefaultScenarioSource);
        if (!parse.scenario) {
            *error = {kDefaultScenarioSource, parse.error};
            return std::nullopt;
        }
        inputs.scenario = std::move(*parse.scenario);
    } else {
        auto scenario = LoadScenarioFile(options.scenarioFile, error);
        if (!scenario) return std::nullopt;
        inputs.scenario = std::move(*scenario);
    }
    if (!options.remoteConfigFile.empty()) {
        inputs.remoteConfig = LoadRemoteConfigFile(options.remoteConfigFile, error);
        if (!inputs.remoteConfig) return std::nullopt;
    }
    if (!options.profileFile.empty()) {
        // Set here because the two calls below fill in the problem text alone.
        error->file = options.profileFile;
        auto document = ReadJsonFile(options.profileFile, &error->problem);
        if (!document) return std::nullopt;
        // Passed on as the profile's base folder: "conf/p.json" gives "conf", and a bare "p.json"
        // gives an empty text.
        std::string baseDir = std::filesystem::path(options.profileFile).parent_path().string();
        auto profile = platform::Profile::FromJson(*document, &error->problem, baseDir);
        if (!profile) return std::nullopt;
        inputs.profile = std::move(*profile);
    }
    if (!options.prefsFile.empty() &&
        !CheckPreferencesFile(options.prefsFile, options.fresh, error))
        return std::nullopt;
    // The command line's clock over the profile's (both checked when parsed).
    if (auto start = platform::device::LocalDateTime::Parse(options.startTime))
        inputs.profile.device.localTimeAtStart = *start;
    if (!options.timeZone.empty()) inputs.profile.device.timeZone = options.timeZone;
    // The remote server's texts: the file's, else the profile's own, else the content's.
    if (inputs.remoteConfig)
        inputs.profile.remoteConfig.server = *inputs.remoteConfig;
    else if (inputs.profile.remoteConfig.server.empty())
        inputs.profile.remoteConfig.server = content::DefaultRemoteConfig();
    return inputs;
}

// Opens the trace sink; the probe gives the system's reason when the file cannot be made.
bool OpenTrace(const std::string& path, InputError* error) {
    error->file = path;
    if (path != "-") {
        // Append mode creates a missing file but leaves the contents of an existing one alone, so
        // the probe itself destroys nothing.
        std::FILE* probe = std::fopen(path.c_str(), "a");
        if (!probe) {
            error->problem = std::string("cannot be opened for writing: ") + std::strerror(errno);
            return false;
        }
        std::fclose(probe);
    }
    if (!Trace::OpenFile(path)) {
        error->problem = "cannot be opened for writing";
        return false;
    }
    return true;
}

// The app's data folder on this machine: $XDG_DATA_HOME/herocity, else
// ~/.local/share/herocity; the engine's own default when neither is known.
void UseUserDataFolder() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg)
        Application::SetRootPath((fs::path(xdg) / "herocity").string());
    else if (home && *home)
        Application::SetRootPath((fs::path(home) / ".local" / "share" / "herocity").string());
}

// A store named on the command line is used as it stands, and the root path is then not changed.
// Otherwise the root must be set before persistentDataPath is asked, since the default path is
// built from it.
std::string PreferencesPath(const RunOptions& options) {
    if (!options.prefsFile.empty()) return options.prefsFile;
    UseUserDataFolder();
    return (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
}

// One run of the scenario: construct, Play, Finish, then Summary. Its callbacks capture this, so
// the object has to stay where it was built until they are no longer called.
class RunLoop {
public:
    // Members are initialised in the order they are declared. source_ stands before player_ there,
    // so the name is copied before the scenario is moved away, and driver_ exists before the
    // player receives it.
    RunLoop(const RunOptions& options, RunInputs& inputs, ConsoleLog* console)
        : options_(options),
          console_(console),
          source_(inputs.scenario.source),
          player_(std::move(inputs.scenario), driver_) {
        if (console_) player_.onStep = [this](const std::string& line) { console_->Info(line); };
        if (!options_.scene.empty()) {
            sceneOverride_.emplace(options_.scene, [this](const std::string& line) { Info(line); });
            sceneOverride_->Arm();
        }
        if (!options_.missions.empty()) {
            missionsOverride_.emplace(options_.missions,
                                      [this](const std::string& line) { Info(line); });
            missionsOverride_->Arm();
        }
    }

    // Frames until the scenario ends, fails or the time limit passes; the exit code.
    int Play() {
        // The game advances by the same step in each frame, however long the frame really took:
        // 0.02 s at 50 frames per second.
        const float dt = 1.0f / static_cast<float>(options_.fps);
        auto wallStart = std::chrono::steady_clock::now();
        for (long frame = 0;; ++frame) {
            // Records of the previous frame are delivered first, so that a wait they fulfil can
            // end in this update.
            Drain();
            double now = Time::realtimeSinceStartupAsDouble();
            player_.Update(now);
            // The order of these tests decides the result. A failed step wins over the rest, and a
            // scenario that finishes just as the time limit passes still ends well.
            if (player_.Failure()) return Fail(*player_.Failure());
            if (player_.Finished()) break;
            if (Engine::IsQuitting() || Application::QuitRequested()) {
                Info("the game quit");
                break;
            }
            // The small margin absorbs rounding: with a limit of 120, a clock at 119.9999995
            // counts as having reached it.
            if (now + 1e-6 >= options_.seconds) {
                // A wait still in progress makes the time limit a failure. Without one the run
                // ends well, and the steps left over are just reported.
                if (auto wait = player_.WaitInProgress())
                    return Fail(
                        fmt::format("{}: {}: still waiting when the time limit of {} s "
                                    "was reached",
                                    source_, *wait, options_.seconds));
                Info(fmt::format("time limit of {} s reached; {} scenario steps not run",
                                 options_.seconds, player_.StepsLeft()));
                break;
            }
            Engine::Step(dt);
            if (sceneOverride_) sceneOverride_->AfterFrame();
            // Deadlines are counted from the start, not from the previous frame, so delays do not
            // add up. At 50 frames per second frame 49 is held until 1 s after the start, and
            // after a slow frame the next ones do not sleep until they have caught up.
            if (options_.realtime)
                std::this_thread::sleep_until(
                    wallStart + std::chrono::duration<double>((frame + 1) * double(dt)));
        }
        return kExitOk;
    }

    // Ends the run: held input released, quit callbacks, the store saved, last records read.
    void Finish() {
        // Called after Play whatever its result. The player stops first, while the engine still
        // runs.
        player_.Stop();
        Drain();
        // Read before Engine::Quit, so the summary describes the run up to this point.
        stats_.frames = Time::frameCount();
        stats_.gameTime = Time::timeAsDouble();
        stats_.realTime = Time::realtimeSinceStartupAsDouble();
        Engine::Quit();
        // Follows the quit callbacks, so that what they store is saved too. The last drain then
        // picks up the records of both.
        Preferences::Flush();
        Drain();
    }

    // Why the run failed, naming the scenario and the step; none when it did not.
    const std::optional<std::string>& failure() const { return failure_; }

    RunSummary Summary() const {
        RunSummary summary;
        stats_.AddTo(summary);
        for (const SummaryContributor& contributor : GameSummaryContributors())
            contributor(summary);
        return summary;
    }

private:
    // The records written since the last call go to the waits, the counts and the console.
    void Drain() {
        // The records are taken by value and the capture is emptied before they are handed out.
        // Records written by the handlers below thus stay for the next call instead of being
        // cleared unseen.
        std::vector<nlohmann::json> records = Trace::Captured();
        Trace::Clear();
        for (const nlohmann::json& record : records) {
            player_.Observe(record);
            stats_.Observe(record);
            if (console_) console_->Record(record);
        }
    }

    // Keeps the message for Run, which prints it after the summary, and returns the code so that
    // Play can end in one statement.
    int Fail(const std::string& message) {
        failure_ = message;
        return kExitScenarioFailed;
    }

    void Info(const std::string& line) {
        if (console_) console_->Info(line);
    }

    // A reference: the caller's options must outlive the loop.
    const RunOptions& options_;
    // Null in a quiet run, hence the tests before each use.
    ConsoleLog* console_;
    std::string source_;
    std::optional<std::string> failure_;
    // Declared before player_, which is built with it and destroyed before it.
    EngineDriver driver_;
    ScenarioPlayer player_;
    RunStats stats_;
    std::optional<SceneOverride> sceneOverride_;
    std::optional<MissionsOverride> missionsOverride_;
};

int Run(const RunOptions& options, RunInputs& inputs) {
    // The console is stdout, unless the trace goes there.
    std::FILE* consoleOut = options.traceFile == "-" ? stderr : stdout;
    std::optional<ConsoleLog> console;
    // A quiet run leaves the console empty, and the loop then receives a null pointer.
    if (!options.quiet) console.emplace(options.log, consoleOut, WantsColour(consoleOut));

    // Switched on before the engine boots, so that records from the boot and the first scene load
    // are there for the first drain.
    Trace::SetCapture(true);
    Trace::SetIncludeLog(options.traceLog);
    EngineOptions engineOptions;
    engineOptions.preferencesPath = PreferencesPath(options);
    Engine::Boot(engineOptions);
    // The seed is set and the store emptied before content is registered and the first scene is
    // loaded, so both start from the same state in each run with these options.
    Random::InitState(options.seed);
    if (options.fresh) Preferences::DeleteAll();
    content::RegisterContent();
    auto services = std::make_unique<platform::Services>(inputs.profile);
    SceneManager::LoadScene(content::kFirstScene);

    RunLoop loop(options, inputs, console ? &*console : nullptr);
    int code = loop.Play();
    loop.Finish();
    // The services live through the quit callbacks in Finish and are gone before the engine shuts
    // down.
    services.reset();
    if (!options.quiet) std::fputs(loop.Summary().Text().c_str(), consoleOut);
    Engine::Shutdown();
    Trace::SetCapture(false);
    // Goes to stderr even in a quiet run, which suppresses the log and the summary but not
    // failures.
    if (loop.failure()) std::fprintf(stderr, "herocity: %s\n", loop.failure()->c_str());
    // A save that failed during the run or at its end (the final flush) fails the run.
    const std::string saveFailure = Preferences::FirstSaveFailure();
    // Asked after the final flush, and it replaces the code of a run that otherwise ended well.
    if (!saveFailure.empty()) {
        std::fprintf(stderr, "herocity: %s: the preference store could not be saved: %s\n",
                     engineOptions.preferencesPath.c_str(), saveFailure.c_str());
        code = kExitScenarioFailed;
    }
    return code;
}

}  // namespace

int Main(int argc, const char* const* argv) {
    CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        std::FILE* out = commandLine.exitCode == 0 ? stdout : stderr;
        // Adds a line break just where the text lacks one, as the one-line errors do.
        std::fprintf(out, "%s%s", commandLine.output.c_str(),
                     commandLine.output.empty() || commandLine.output.back() == '\n' ? "" : "\n");
        return commandLine.exitCode;
    }
    const RunOptions& options = *commandLine.options;
    // The runner writes the console itself (level filter, stdout or stderr).
    Debug::SetConsoleEnabled(false);

    InputError error;
    std::optional<RunInputs> inputs;
    // With no missions given, the search ends at end() at once, which counts as nothing unknown.
    const auto unknownMission =
        std::find_if_not(options.missions.begin(), options.missions.end(), ContentHasMission);
    // Names are checked before files, and the first problem is the one reported; inputs then stays
    // empty, which leads to the exit below.
    if (!options.scene.empty() && !ContentHasScene(options.scene))
        error = {"--scene", "no scene named \"" + options.scene + "\" in the content"};
    else if (unknownMission != options.missions.end())
        error = {"--missions", "no mission template named \"" + *unknownMission +
                                   "\" (missions: " + ContentMissionNames() + ")"};
    else
        inputs = LoadInputs(options, &error);
    // The trace is opened last, and not at all when the inputs failed, so bad input does not
    // create a trace file.
    if (!inputs || (!options.traceFile.empty() && !OpenTrace(options.traceFile, &error))) {
        std::fprintf(stderr, "%s\n", error.Line().c_str());
        return kExitBadInput;
    }
    int code = Run(options, *inputs);
    // Comes after Run has shut the engine down, so the file is open for the whole run.
    Trace::CloseFile();
    return code;
}

}  // namespace app
