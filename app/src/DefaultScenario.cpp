#include "app/src/DefaultScenario.h"

namespace app {

// The onboarding of the content's default remote texts: the age step "AgeLeft" (any click
// shows its centre button), then three intro pages, each with its bottom button. Waits are
// generous so that slow launches (remote configuration, ads) still get through; each wait
// fails the run with a clear message when it times out. Taps come half a second after their
// target shows, once its show has settled.
const char* DefaultScenarioText() {
    return R"([
  {"at": 0, "wait_for": "event:fn_policy_show", "timeout": 60},
  {"after": 0.5, "tap": "Canvas/Steps/AgeLeft/Policy"},
  {"after": 0, "wait_for": "active:Canvas/Steps/AgeLeft/Buttons/ScreenButtonCenter", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Steps/AgeLeft/Buttons/ScreenButtonCenter"},
  {"after": 0, "wait_for": "event:fn_onboarding_01_show", "timeout": 15},
  {"after": 0, "wait_for": "active:Canvas/Steps/Intro/Buttons/ScreenButtonBottom", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Steps/Intro/Buttons/ScreenButtonBottom"},
  {"after": 0, "wait_for": "event:fn_onboarding_02_show", "timeout": 15},
  {"after": 0, "wait_for": "active:Canvas/Steps/Intro/Buttons/ScreenButtonBottom", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Steps/Intro/Buttons/ScreenButtonBottom"},
  {"after": 0, "wait_for": "event:fn_onboarding_03_show", "timeout": 15},
  {"after": 0, "wait_for": "active:Canvas/Steps/Intro/Buttons/ScreenButtonBottom", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Steps/Intro/Buttons/ScreenButtonBottom"},
  {"after": 0, "wait_for": "scene:scene_menu", "timeout": 30},
  {"after": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 15},
  {"after": 0.5, "tap": "Canvas/Title/TapToStart"},
  {"after": 0, "wait_for": "scene:scene_night", "timeout": 15},
  {"after": 10, "quit": true}
])";
}

}  // namespace app
