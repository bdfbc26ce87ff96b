// Canvas: the root of a UI tree. A screen-space root canvas lays its rectangle over the
// screen (scaled by scaleFactor; a camera canvas sits planeDistance in front of its camera);
// a world-space canvas keeps its own transform. Its sorting decides which canvas is on top
// for the pointer. Depends on the object model, RectTransform and Camera.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The ordered sorting layers; a canvas's layer name gives its place. Starts with "Default".
class SortingLayer {
public:
    static void SetLayers(std::vector<std::string> names);
    // The place of the layer (0 for "Default" and for unknown names).
    static int GetLayerValueFromName(const std::string& name);
};

class Canvas final : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode mode);
    Camera* worldCamera() const;
    void worldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void planeDistance(float value);
    // UI units to screen pixels (screen-space root canvases); a CanvasScaler sets it.
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    // A nested canvas sorts on its own only with this set.
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool value) { overrideSorting_ = value; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera pointer rays of this canvas go through: none for an overlay canvas (or a
    // camera canvas without camera), else its world camera, or the main camera for a world
    // canvas without one.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Brings every enabled canvas up to date: scalers, screen rectangles, grid layouts and
    // the rectangles below them. The engine does this at the input point and after the late
    // updates; call it after changing layouts to read positions at once.
    static void ForceUpdateCanvases();
    // Enabled canvases in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Internal: lays a screen-space root canvas over the screen.
    void UpdateRect();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
};
