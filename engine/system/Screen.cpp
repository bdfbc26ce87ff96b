/*
 * Keeps the display size and density in three atomics that any thread reads without a lock. Each
 * is atomic by itself; width and height are not updated as a pair.
 */
#include "engine/system/Screen.h"

#include <atomic>

#include "engine/system/ProcessReset.h"

namespace {
std::atomic<int> g_width{1920};
std::atomic<int> g_height{1080};
std::atomic<float> g_dpi{420.0f};
}  // namespace

int Screen::width() {
    return g_width.load(std::memory_order_relaxed);
}
int Screen::height() {
    return g_height.load(std::memory_order_relaxed);
}
float Screen::dpi() {
    return g_dpi.load(std::memory_order_relaxed);
}

void Screen::SetResolution(int width, int height) {
    // Sizes below 1 become 1: SetResolution(0, -5) gives 1 x 1.
    g_width.store(width > 0 ? width : 1);
    g_height.store(height > 0 ? height : 1);
}

void Screen::SetDpi(float dpi) {
    g_dpi.store(dpi);
}

void Screen::Reset() {
    SetResolution(1920, 1080);
    SetDpi(420.0f);
}

namespace {
const ProcessReset::Entry kProcessReset{"Screen", Screen::Reset};
}  // namespace
