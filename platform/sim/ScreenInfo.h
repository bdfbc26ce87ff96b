// The screen size the simulated SDKs use (full-width banners). Depends on engine/system/Screen.
#pragma once

namespace platform::detail {

int ScreenWidthPixels();
int ScreenHeightPixels();
// The engine screen's density (dpi / 160).
float ScreenDensity();

}  // namespace platform::detail
