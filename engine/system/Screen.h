// The simulated display: size in pixels and density, set by the runner and tests.
// Depends on nothing.
#pragma once

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Back to the default 1920 x 1080 at 420 dpi.
    static void Reset();
};
