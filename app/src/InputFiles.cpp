#include "app/src/InputFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

std::optional<std::string> ReadTextFile(const std::string& path, std::string* problem) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        *problem = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *problem = std::string("cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        *problem = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* problem) {
    auto text = ReadTextFile(path, problem);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        auto close = what.find("] ");
        *problem = "invalid JSON: " + (close == std::string::npos ? what : what.substr(close + 2));
        return std::nullopt;
    }
}

std::optional<Scenario> LoadScenarioFile(const std::string& path, InputError* error) {
    error->file = path;
    auto text = ReadTextFile(path, &error->problem);
    if (!text) return std::nullopt;
    ScenarioParse parse = ParseScenario(*text, path);
    if (!parse.scenario) error->problem = parse.error;
    return parse.scenario;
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
        texts[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    }
    return texts;
}

}  // namespace app
