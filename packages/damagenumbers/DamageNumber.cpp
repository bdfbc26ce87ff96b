/*
 * Spawns a number from a template, formats its text when the value is set, then each frame raises
 * it, fades its label and destroys the object once its age reaches the lifetime.
 */
#include "packages/damagenumbers/DamageNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/ui/Text.h"

DamageNumber* DamageNumber::Spawn(const ObjectTemplate* numberTemplate, const Vector3& position,
                                  float value) {
    if (!numberTemplate) {
        Debug::LogError("DamageNumber: no template to spawn");
        return nullptr;
    }
    GameObject* copy = Object::Instantiate(numberTemplate, position, Quaternion::identity);
    if (!copy) return nullptr;
    auto* number = copy->GetComponent<DamageNumber>();
    if (!number) {
        Debug::LogError("DamageNumber: template \"{}\" has no DamageNumber", copy->name());
        // The copy already exists at this point and has no DamageNumber that would remove it
        // later.
        Object::Destroy(copy);
        return nullptr;
    }
    number->SetValue(value);
    return number;
}

void DamageNumber::SetValue(float value) {
    // NaN and infinity become 0, since they cannot be rounded to an integer.
    value_ = std::isfinite(value) ? value : 0.0f;
    int places = std::clamp(decimals, 0, 6);
    // With 0 places 12.5 is rounded to 13; with 1 place it reads 12.5.
    text_ = places == 0 ? fmt::format("{}", static_cast<long long>(std::lround(value_)))
                        : fmt::format("{:.{}f}", value_, places);
    if (Text* label = gameObject()->GetComponentInChildren<Text>()) label->text(text_);
}

void DamageNumber::Update() {
    float dt = Time::deltaTime();
    age_ += dt;
    transform()->position(transform()->position() + Vector3::up * (riseSpeed * dt));
    // At lifetime 2 and age 0.5 alpha is 0.75. A lifetime of 0 skips the division, and the test
    // below then destroys the object in this same update.
    alpha_ = lifetime > 0.0f ? std::clamp(1.0f - age_ / lifetime, 0.0f, 1.0f) : 0.0f;
    if (Text* label = gameObject()->GetComponentInChildren<Text>()) {
        Color c = label->color();
        c.a = alpha_;
        label->color(c);
    }
    if (age_ >= lifetime) Object::Destroy(gameObject());
}
