// Renderer: the base of the components that would draw (lines, trails, sprites): enabled
// state, sorting and material. Depends on engine/runtime/Behaviour.h and engine/ui/Material.h.
#pragma once

#include <string>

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

protected:
    Renderer() = default;

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    Ref<Material> material_;
};
