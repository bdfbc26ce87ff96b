/*
 * Loads input files through a chain of steps: a bounded read gives the text, a JSON or scenario
 * parse follows, then a check of the result's shape. A failing step returns nothing and leaves its
 * reason in the caller's string, so later steps do not run. Functions that take an InputError set
 * the file name first, which makes the error printable whichever step fails. The preference store
 * is checked here but not returned.
 */
#include "app/src/InputFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/system/BoundedFile.h"
#include "engine/system/JsonText.h"
#include "engine/system/Preferences.h"

namespace app {

std::optional<std::string> ReadTextFile(const std::string& path, std::string* problem) {
    return ReadBoundedFile(path, problem);
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* problem) {
    auto text = ReadTextFile(path, problem);
    if (!text) return std::nullopt;
    return JsonText::Parse(*text, problem);
}

std::optional<Scenario> LoadScenarioFile(const std::string& path, InputError* error) {
    error->file = path;
    auto text = ReadTextFile(path, &error->problem);
    if (!text) return std::nullopt;
    ScenarioParse parse = ParseScenario(*text, path);
    // On success the problem text is left as it was; the returned optional tells the caller which
    // case it is.
    if (!parse.scenario) error->problem = parse.error;
    return parse.scenario;
}

namespace {

// Why the store's folder cannot hold its file, or "": it must exist and take a new file, which
// a probe under the store's own temporary name (removed at once) shows.
std::string FolderProblem(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as prefs.json has no parent part and lies in the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found)
        return fmt::format("folder \"{}\" does not exist", folder.string());
    if (!fs::is_directory(status)) return fmt::format("\"{}\" is not a folder", folder.string());
    const std::string probe = fmt::format("{}.tmp-{}", path, ::getpid());
    // O_EXCL refuses an existing file instead of opening it, so the unlink below removes just the
    // file made here. A file already under that name (EEXIST) stays and is not reported.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST)
        return fmt::format("folder \"{}\" cannot be written: {}", folder.string(),
                           std::strerror(errno));
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
    }
    return {};
}

}  // namespace

bool CheckPreferencesFile(const std::string& path, bool fresh, InputError* error) {
    error->file = path;
    // A file that --fresh overwrites must still be a regular one; its contents do not matter.
    error->problem = Preferences::FileProblem(path, !fresh);
    if (error->problem.empty()) error->problem = FolderProblem(path);
    return error->problem.empty();
}

std::optional<std::map<std::string, std::string>> LoadRemoteConfigFile(const std::string& path,
                                                                       InputError* error) {
    error->file = path;
    auto document = ReadJsonFile(path, &error->problem);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        error->problem = "must be a JSON object of remote keys to texts";
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (auto it = document->begin(); it != document->end(); ++it) {
        // A string is stored as its bare text, since a dump would add quotes: {"a": "x", "b": 5}
        // gives a the text x and b the text 5.
        texts[it.key()] = it->is_string() ? it->get<std::string>() : *JsonText::Dump(*it);
    }
    return texts;
}

}  // namespace app
