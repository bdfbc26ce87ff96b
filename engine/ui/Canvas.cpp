/*
 * Keeps the list of enabled canvases and fits screen-space root canvases to the screen or to their
 * camera's view. The setters that affect the fit call UpdateRect at once, while a changed screen
 * size or camera is picked up at the next UpdateRect, which ForceUpdateCanvases runs for the
 * active roots. Whether a canvas is a root is worked out from its parents at each call and not
 * stored.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace {

engine::detail::LiveList<Canvas>& Enabled() {
    static engine::detail::LiveList<Canvas> list;
    return list;
}

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    Layers() = std::move(names);
}

// The place is the index of the first match: with layers {"Back", "Front"}, "Front" gives 1, and a
// name not in the list shares 0 with "Back".
int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    return 0;
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    return Enabled().Items();
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    engine::detail::EnsureUIModule();
}

void Canvas::OnEnable() {
    Enabled().Add(this);
    UpdateRect();
}

void Canvas::OnDisable() {
    Enabled().Remove(this);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void Canvas::renderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRect();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::worldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRect();
}

void Canvas::planeDistance(float value) {
    planeDistance_ = value;
    UpdateRect();
}

// Testing for not greater than zero refuses NaN as well, which a test for value <= 0 would let
// through.
void Canvas::scaleFactor(float value) {
    // A factor of zero or less would make the canvas infinitely large; it is refused.
    if (!(value > 0.0f)) return;
    scaleFactor_ = value;
    UpdateRect();
}

namespace {
// The last enabled canvas on the object, or none (without building a list: this runs for
// every canvas and each of its parents at every canvas update).
Canvas* LastEnabledCanvas(const GameObject& g) {
    Canvas* found = nullptr;
    for (int i = 0; i < g.componentCount(); ++i) {
        Canvas* c = GameObject::As<Canvas>(g.GetComponentAt(i));
        if (c && c->enabled()) found = c;
    }
    return found;
}
}  // namespace

// The search starts at the parent, so a second canvas on the same object does not count.
bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject()) {
        if (LastEnabledCanvas(*g)) return false;
    }
    return true;
}

// Keeps climbing after a match, so the topmost enabled canvas wins and not the nearest.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject()) {
        if (Canvas* c = LastEnabledCanvas(*g)) root = c;
    }
    return root;
}

// Mode and camera are read from the root; a nested canvas's own settings play no part.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera();
        case RenderMode::WorldSpace:
            return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

void Canvas::UpdateRect() {
    if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    float w = static_cast<float>(cam ? cam->pixelWidth() : Screen::width());
    float h = static_cast<float>(cam ? cam->pixelHeight() : Screen::height());
    // The size is in UI units: a 1920 x 1080 screen at factor 2 gives 960 x 540, which the scale
    // of 2 below brings back to the full screen.
    Vector2 size{w / scaleFactor_, h / scaleFactor_};

    RectTransform* rt = rectTransform();
    // Each value is written only if it differs, so a canvas that already fits is left untouched.
    if (rt->anchorMin() != Vector2::zero) rt->anchorMin(Vector2::zero);
    if (rt->anchorMax() != Vector2::zero) rt->anchorMax(Vector2::zero);
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->pivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->sizeDelta(size);

    // With the pivot in the middle, half the pixel size centres an overlay canvas at one world
    // unit per pixel.
    Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::identity;
    float scale = scaleFactor_;
    if (cam) {
        Transform* ct = cam->transform();
        position = ct->position() + ct->forward() * planeDistance_;
        rotation = ct->rotation();
        // The height the camera sees at the plane: a 60 degree field of view at distance 100 gives
        // 2 * 100 * tan(30°), about 115.5 units. A canvas 1080 units high then gets a scale of
        // about 0.107.
        float viewHeight = cam->orthographic()
                               ? 2.0f * cam->orthographicSize()
                               : 2.0f * planeDistance_ *
                                     MathUtil::Tan(cam->fieldOfView() * 0.5f * MathUtil::Deg2Rad);
        scale = size.y > 0.0f ? viewHeight / size.y : 1.0f;
    }
    Transform* t = transform();
    if (t->position() != position) t->position(position);
    if (Quaternion::Angle(t->rotation(), rotation) > 0.0f) t->rotation(rotation);
    Vector3 s{scale, scale, scale};
    if (t->localScale() != s) t->localScale(s);
}

void Canvas::ForceUpdateCanvases() {
    // Scalers go first because UpdateRect divides by the factor they set. The sync goes last so
    // that it covers what the rectangles and grids changed.
    for (CanvasScaler* scaler : CanvasScaler::EnabledScalers()) scaler->Handle();
    std::vector<Canvas*> roots;
    for (Canvas* c : EnabledCanvases()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            c->UpdateRect();
            roots.push_back(c);
        }
    }
    for (GridLayoutGroup* grid : GridLayoutGroup::EnabledGrids()) {
        if (grid->isActiveAndEnabled()) grid->SetLayoutHorizontal();
    }
    RectTransform::SyncChanged(roots);
}

namespace {
const ProcessReset::Entry kProcessReset{"SortingLayer", [] { Layers() = {"Default"}; }};
}  // namespace
