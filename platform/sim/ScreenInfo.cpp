#include "platform/sim/ScreenInfo.h"

namespace platform::detail {

int ScreenWidthPixels() {
    return 1080;
}
int ScreenHeightPixels() {
    return 1920;
}

}  // namespace platform::detail
