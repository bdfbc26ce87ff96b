// Renderer: the base of the components that would draw (meshes, lines, trails, sprites):
// enabled state, sorting, material and the world-space box the drawing covers. Depends on
// engine/runtime/Behaviour.h, engine/physics/Bounds.h and engine/ui/Material.h.
#pragma once

#include <optional>
#include <string>

#include "engine/physics/Bounds.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Material.h"

class Renderer : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    // The shared material (none until one is set).
    Material* sharedMaterial() const { return material_.get(); }
    void sharedMaterial(Material* value) { material_ = value; }
    Material* material() const { return material_.get(); }
    void material(Material* value) { material_ = value; }

    // The world-space box the drawing covers. Nothing is drawn, so the content sets it; until
    // it does, the box is an empty one at the object's position (it follows the object).
    Bounds bounds() const;
    void bounds(const Bounds& value) { bounds_ = value; }

protected:
    Renderer() = default;

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    Ref<Material> material_;
    std::optional<Bounds> bounds_;
};
