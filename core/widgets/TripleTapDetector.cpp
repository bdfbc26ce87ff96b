#include "core/widgets/TripleTapDetector.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/system/Screen.h"

namespace VQ_Library::Common {

void TripleTapDetector::Update() {
    if (Input::touchCount() < 1) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Began) return;
    if (!(touch.position.x > 0.8f * static_cast<float>(Screen::width()) &&
          touch.position.y > 0.8f * static_cast<float>(Screen::height())))
        return;
    const float now = Time::time();
    if (now - lastTapTime > tapThreshold) {
        tapCount = 1;
    } else {
        ++tapCount;
    }
    lastTapTime = now;
    if (tapCount >= 3) {
        tapCount = 0;
        onTripleTap.Invoke();
    }
}

}  // namespace VQ_Library::Common
