/*
 * Fills the points at start, then lets ApplyDamage lower them, redraw the bar and show the amount
 * before it tests for death. The bar, the floating number and the DemoEnemy are each optional.
 */
#include "world/missiles/HitPoint.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/fx/WorldText.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"

void HitPoint::Start() {
    CurrentPoint = MaxHitPoint;
}

void HitPoint::UpdateBar() {
    // Clamped before scaling; without a positive maximum the bar is empty.
    ratio = MaxHitPoint > 0.0f ? std::clamp(CurrentPoint / MaxHitPoint, 0.0f, 1.0f) : 0.0f;
    if (!CurrentHitPoint) return;
    Transform* bar = CurrentHitPoint->transform();
    // Only the x scale changes: 25 of 100 points give 0.25, and height and depth stay as laid out.
    Vector3 scale = bar->localScale();
    bar->localScale({ratio, scale.y, scale.z});
}

void HitPoint::ApplyDamage(float amount) {
    CurrentPoint -= amount;
    UpdateBar();
    if (PopUpPrefab) {
        Transform* t = transform();
        Vector3 at = t->position() + Random::insideUnitSphere() * kPopUpRadius;
        GameObject* popUp = Object::Instantiate(PopUpPrefab.get(), at, t->rotation());
        if (popUp && popUp->transform()->childCount() > 0) {
            if (auto* text =
                    popUp->transform()->GetChild(0)->gameObject()->GetComponent<WorldText>())
                text->text(fmt::format("{}", amount));
        }
        // Scheduled even when no text was found, so a number object without a child does not pile
        // up.
        if (popUp) Object::Destroy(popUp, kPopUpLife);
    }
    if (CurrentPoint <= 0.0f) {
        // A hit of 30 on 10 points leaves -20, which is stored as 0.
        CurrentPoint = 0.0f;
        UpdateBar();
        if (auto* enemy = gameObject()->GetComponent<DemoEnemy>()) enemy->Dead();
    }
}
