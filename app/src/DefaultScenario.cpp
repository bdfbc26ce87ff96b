#include "app/src/DefaultScenario.h"

namespace app {

// Waits are generous so that slow launches (remote configuration, onboarding, ads) still
// get through; each wait fails the run with a clear message when it times out.
const char* DefaultScenarioText() {
    return R"([
  {"at": 0, "wait_for": "scene:scene_menu", "timeout": 90},
  {"after": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Title/TapToStart"},
  {"after": 0, "wait_for": "scene:scene_night", "timeout": 15},
  {"after": 10, "quit": true}
])";
}

}  // namespace app
