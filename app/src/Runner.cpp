#include "app/src/Runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "app/src/DefaultScenario.h"
#include "app/src/InputFiles.h"
#include "engine/system/Debug.h"
#include "engine/system/Trace.h"

namespace app {
namespace {

// Everything read from the command line's files, checked before anything runs.
struct RunInputs {
    Scenario scenario;
    std::optional<std::map<std::string, std::string>> remoteConfig;
    std::optional<nlohmann::json> profile;
};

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
        error->file = options.profileFile;
        inputs.profile = ReadJsonFile(options.profileFile, &error->problem);
        if (!inputs.profile) return std::nullopt;
    }
    return inputs;
}

// Opens the trace sink; the probe gives the system's reason when the file cannot be made.
bool OpenTrace(const std::string& path, InputError* error) {
    error->file = path;
    if (path != "-") {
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

int Run(const RunOptions& options, RunInputs& inputs) {
    (void)options;
    (void)inputs;
    return kExitOk;
}

}  // namespace

int Main(int argc, const char* const* argv) {
    CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        std::FILE* out = commandLine.exitCode == 0 ? stdout : stderr;
        std::fprintf(out, "%s%s", commandLine.output.c_str(),
                     commandLine.output.empty() || commandLine.output.back() == '\n' ? "" : "\n");
        return commandLine.exitCode;
    }
    const RunOptions& options = *commandLine.options;
    // The runner writes the console itself (level filter, stdout or stderr).
    Debug::SetConsoleEnabled(false);

    InputError error;
    std::optional<RunInputs> inputs = LoadInputs(options, &error);
    if (!inputs || (!options.traceFile.empty() && !OpenTrace(options.traceFile, &error))) {
        std::fprintf(stderr, "%s\n", error.Line().c_str());
        return kExitBadInput;
    }
    int code = Run(options, *inputs);
    Trace::CloseFile();
    return code;
}

}  // namespace app
