// The scenario `herocity` plays without --scenario: a first run from the loading screen
// through the title screen into the gameplay scene. Depends on the content's object paths.
#pragma once

namespace app {

// Its JSON text (parsed like any scenario file).
const char* DefaultScenarioText();
constexpr const char* kDefaultScenarioSource = "built-in scenario";

}  // namespace app
