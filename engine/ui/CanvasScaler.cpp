/*
 * Works out a scale factor and hands it to the canvas on the same object. Every setter that
 * affects the factor ends in Handle, which does nothing while the scaler is inactive or its canvas
 * is nested or in world space; settings made while disabled therefore take effect in OnEnable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LiveList.h"

namespace {

engine::detail::LiveList<CanvasScaler>& Enabled() {
    static engine::detail::LiveList<CanvasScaler> list;
    return list;
}

}  // namespace

std::vector<CanvasScaler*> CanvasScaler::EnabledScalers() {
    return Enabled().Items();
}

void CanvasScaler::OnEnable() {
    Enabled().Add(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    Enabled().Remove(this);
    // Without a scaler the canvas goes back to unscaled pixels.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->scaleFactor(1.0f);
}

void CanvasScaler::uiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Handle();
}

void CanvasScaler::scaleFactor(float value) {
    scaleFactor_ = value;
    Handle();
}

void CanvasScaler::referenceResolution(Vector2 value) {
    referenceResolution_ = value;
    Handle();
}

void CanvasScaler::screenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Handle();
}

void CanvasScaler::matchWidthOrHeight(float value) {
    matchWidthOrHeight_ = value;
    Handle();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    // Returned unchecked; the canvas itself refuses a factor of zero or less and keeps its former
    // one.
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    Vector2 ref = referenceResolution_;
    // A degenerate screen or reference gives no scale rather than an infinite one.
    if (screen.x <= 0.0f || screen.y <= 0.0f || ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    // A 1600 x 900 screen against 800 x 600 gives 2 and 1.5. Expand takes 1.5, so the canvas is at
    // least the reference size both ways; Shrink takes 2, so it is at most that size.
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float t = MathUtil::Clamp01(matchWidthOrHeight_);
    // Blending the logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at t = 0.5
    // give 1, where a plain average would give 1.25.
    return std::pow(2.0f, MathUtil::Lerp(std::log2(sx), std::log2(sy), t));
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
        return;
    float factor =
        ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (factor != canvas->scaleFactor()) canvas->scaleFactor(factor);
}
