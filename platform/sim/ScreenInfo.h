// The screen size the simulated SDKs use (full-width banners). Depends on engine/system/Screen.
#pragma once

namespace platform::detail {

int ScreenWidthPixels();
int ScreenHeightPixels();

}  // namespace platform::detail
