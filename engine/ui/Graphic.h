// Graphic: the base of UI elements that are drawn (images, raw images, texts): colour,
// material and whether the pointer can hit it. Depends on the object model, Color, Material
// and RectTransform.
#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Canvas;
class Material;
class RectTransform;

class Graphic : public ScriptComponent {
public:
    Color color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    // Whether pointer rays can hit this graphic (a transparent graphic still can).
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }
    // Its material, or the UI's shared default material when none was set.
    Material* material() const;
    void material(Material* value);
    // The default material shared by graphics without one of their own.
    static Material* defaultGraphicMaterial();

    RectTransform* rectTransform() const;
    // The nearest enabled canvas among its object and parents; none outside a canvas.
    Canvas* canvas() const;

    void Awake() override;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Ref<Material> material_;
};
