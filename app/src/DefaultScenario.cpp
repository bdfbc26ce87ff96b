#include "app/src/DefaultScenario.h"

namespace app {

// A first run played as a person would, whatever launch the remote configuration gives:
// until the gameplay scene loads, tap what the screen offers. That is the policy toggle of an
// age step (once: a ticked toggle is left alone), the shown button of any step (whatever its
// kind and position), the close button of a full-screen native (in the intro or the chain
// after the steps) and the title screen's tap-to-start. Steps that go on by themselves
// (automatic intro pages, the age step's countdown) need no tap. The timeout covers a launch
// whose configuration never arrives (a 5 s wait and the 12 s fallback bar) and long
// onboardings; when it passes the run fails naming the last tap.
const char* DefaultScenarioText() {
    return R"([
  {"at": 0, "tap_shown": [
      "Canvas/Steps/*/Policy",
      "Canvas/Steps/*/Buttons/*",
      "Canvas/Steps/Intro/NativeFull/Close",
      "Canvas/NativeEnd/*/Close",
      "Canvas/Title/TapToStart"],
   "until": "scene:scene_night", "timeout": 90},
  {"after": 10, "quit": true}
])";
}

}  // namespace app
