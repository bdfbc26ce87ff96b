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
//
// Then the gameplay scene, first run or later run by what it shows: the first run's opening
// offers the rope button of its rope pause, a later run starts the first mission (its arrow
// shows) a few seconds after the hand-over. On a first run the player ends the pause with the
// rope button, kicks when the bus arrives under the hero and fills the stop-car gauge; the
// tutorial's end starts the mission cycle. The run ends once the first mission is on.
const char* DefaultScenarioText() {
    return R"([
  {"at": 0, "tap_shown": [
      "Canvas/Steps/*/Policy",
      "Canvas/Steps/*/Buttons/*",
      "Canvas/Steps/Intro/NativeFull/Close",
      "Canvas/NativeEnd/*/Close",
      "Canvas/Title/TapToStart"],
   "until": "scene:scene_night", "timeout": 90},
  {"after": 0, "wait_for": ["active:HUD/BtRopeTut", "active:Arrow/View"], "timeout": 30},
  {"after": 0, "tap_shown": ["HUD/BtRopeTut", "HUD/BtKickCar", "HUD/BtStopCar"],
   "until": "active:Arrow/View", "timeout": 60},
  {"after": 1, "quit": true}
])";
}

}  // namespace app
