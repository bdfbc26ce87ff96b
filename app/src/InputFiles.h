// Reads the runner's input files (scenario, remote configuration, services profile) and
// checks them before anything runs, so bad input stops the run with one clear line.
// Depends on Scenario and nlohmann-json.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/src/Scenario.h"

namespace app {

// A problem with an input file: printed as "herocity: FILE: PROBLEM".
struct InputError {
    std::string file;
    std::string problem;
    std::string Line() const { return "herocity: " + file + ": " + problem; }
};

// The whole file, or why it cannot be read (only a regular file, of at most 64 MB).
std::optional<std::string> ReadTextFile(const std::string& path, std::string* problem);
// A JSON document, nested at most 64 levels; parse errors become one line with the position.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* problem);

std::optional<Scenario> LoadScenarioFile(const std::string& path, InputError* error);

// A store file named on the command line, checked before anything runs: a regular file or
// nothing yet, in a folder that exists and can be written; unless `fresh`, an existing file must
// be a store the preference store reads. The game's own fallback (moved aside, defaults) is for
// its default store only.
bool CheckPreferencesFile(const std::string& path, bool fresh, InputError* error);

// The remote server's keys and texts. A value that is not a string (an object written
// inline, a number) stands for its JSON text.
std::optional<std::map<std::string, std::string>> LoadRemoteConfigFile(const std::string& path,
                                                                       InputError* error);

}  // namespace app
