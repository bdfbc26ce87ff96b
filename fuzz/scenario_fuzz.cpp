// The scenario reader: any text gives a scenario or one line saying why not, never both; a
// scenario's steps are numbered in order, each has exactly one of "at" and "after", and the
// "at" times never go back.
#include "app/src/Scenario.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const app::ScenarioParse parse = app::ParseScenario(fuzz::Text(data, size), "fuzz.json");
    fuzz::Check(parse.scenario.has_value() != !parse.error.empty(), "a scenario xor an error",
                parse.error);
    fuzz::Check(parse.error.find('\n') == std::string::npos, "the error is one line", parse.error);
    if (!parse.scenario) return 0;
    double lastAt = -1;
    for (std::size_t i = 0; i < parse.scenario->steps.size(); ++i) {
        const app::ScenarioStep& step = parse.scenario->steps[i];
        fuzz::Check(step.number == static_cast<int>(i) + 1, "steps numbered in order");
        fuzz::Check(step.at.has_value() != step.after.has_value(), "one of at and after");
        if (step.at) {
            fuzz::Check(*step.at >= lastAt, "at in order");
            lastAt = *step.at;
        }
    }
    return 0;
}
