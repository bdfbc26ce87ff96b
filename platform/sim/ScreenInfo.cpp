/*
 * Reads the engine screen anew on each call; 320 dpi gives a density of 2.
 */
#include "platform/sim/ScreenInfo.h"

#include "engine/system/Screen.h"

namespace platform::detail {

int ScreenWidthPixels() {
    return Screen::width();
}
int ScreenHeightPixels() {
    return Screen::height();
}
float ScreenDensity() {
    return Screen::dpi() / 160.0f;
}

}  // namespace platform::detail
