// CanvasGroup: alpha, interactivity and ray blocking for a UI object and its children.
// Groups multiply down the hierarchy until one ignores its parents. Depends on the object
// model.
#pragma once

#include "engine/runtime/Behaviour.h"

class CanvasGroup final : public Behaviour {
public:
    // 0 .. 1 (values outside are clamped).
    float alpha() const { return alpha_; }
    void alpha(float value);
    // Off: selectables below (buttons, toggles, sliders...) ignore the pointer.
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    // Off: graphics below are not hit by pointer rays (the pointer reaches what lies behind).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether the enabled groups on `object` and its parents allow interaction, and whether
    // they let rays hit it.
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
    // The product of the alphas of those groups: how opaque the object is shown.
    static float EffectiveAlpha(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};
