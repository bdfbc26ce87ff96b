// DamageNumber: a floating number shown where a hit landed; it rises, fades out over its
// lifetime and removes itself. Spawned from an object template whose root carries it; a
// label (Text) on the object or below it shows the number. Depends on engine/ui (Text).
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/runtime/ScriptComponent.h"

class ObjectTemplate;

class DamageNumber final : public ScriptComponent {
public:
    float lifetime = 1.0f;   // seconds of scaled time
    float riseSpeed = 1.0f;  // units per second, upwards
    int decimals = 0;        // digits after the point

    // A copy of the template at `position` showing `value`. None, with an error line, when
    // the template is missing or its root has no DamageNumber (the copy is removed then).
    static DamageNumber* Spawn(const ObjectTemplate* numberTemplate, const Vector3& position,
                               float value);

    float value() const { return value_; }
    const std::string& text() const { return text_; }
    // 1 at the spawn, falling to 0 at the end of the lifetime.
    float alpha() const { return alpha_; }
    void SetValue(float value);

    void Update() override;

private:
    float value_ = 0.0f;
    std::string text_;
    float age_ = 0.0f;
    float alpha_ = 1.0f;
};
