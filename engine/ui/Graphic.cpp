/*
 * Resolves what a graphic needs from its surroundings: a rectangle on its object, a material and
 * the canvas it belongs to. Nothing is cached, so canvas() walks the parents on every call.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

Material* Graphic::defaultGraphicMaterial() {
    // Never freed: graphics may read it while the program ends.
    static Material* material = new Material("Default UI Material");
    return material;
}

Material* Graphic::material() const {
    Material* m = material_.get();
    // Also the fallback when the material that was set has since been destroyed.
    return m ? m : defaultGraphicMaterial();
}

void Graphic::material(Material* value) {
    material_ = value;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject()) {
        for (Canvas* c : g->GetComponents<Canvas>()) {
            // A disabled canvas does not end the search; one further up can still be found.
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}
