// CanvasScaler: sets the scale factor of the root canvas on its object from the screen size:
// a constant factor, or the screen measured against a reference resolution (matching width,
// height or a blend of both). Depends on Canvas and Screen.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/ScriptComponent.h"

class CanvasScaler final : public ScriptComponent {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void uiScaleMode(ScaleMode mode);
    // ConstantPixelSize: the factor itself.
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float value);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void screenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void matchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // The factor these settings give for a screen of that size.
    float ScaleFactorFor(Vector2 screenSize) const;
    // Applies the factor to the canvas now (the engine also does at every canvas update).
    void Handle();

    static std::vector<CanvasScaler*> EnabledScalers();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};
