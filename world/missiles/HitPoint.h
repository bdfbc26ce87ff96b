// HitPoint: a simple damage receiver: points that fall with each hit, a bar whose width shows
// what is left, a floating number per hit, and a death report to the object's DemoEnemy. Also
// DemoEnemy, the base of the missile group's demo targets. Depends on the engine (UI image,
// world text).
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"

class Image;

// A target of the missile demos: told when its HitPoint reaches 0.
class DemoEnemy : public ScriptComponent {
public:
    virtual void Dead() {}
};

class HitPoint : public ScriptComponent {
public:
    static constexpr float kPopUpRadius = 0.4f;
    static constexpr float kPopUpLife = 3.0f;

    float MaxHitPoint = 100.0f;
    float CurrentPoint = 0.0f;
    Ref<ObjectTemplate> PopUpPrefab;  // its first child carries the WorldText
    Ref<GameObject> PointBars;
    Ref<Image> CurrentHitPoint;  // its horizontal scale shows the ratio
    float ratio = 1.0f;

    // Points down by `amount`, the bar redrawn, a floating number of the amount; at 0 or below
    // the points stay 0 and the DemoEnemy (if any) is told it died, on every such call.
    void ApplyDamage(float amount);

protected:
    void Start() override;

private:
    void UpdateBar();
};
