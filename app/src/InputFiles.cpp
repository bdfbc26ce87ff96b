#include "app/src/InputFiles.h"

#include "engine/system/BoundedFile.h"
#include "engine/system/JsonText.h"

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
        texts[it.key()] = it->is_string() ? it->get<std::string>() : *JsonText::Dump(*it);
    }
    return texts;
}

}  // namespace app
