/*
 * Drives three independent HUD pieces. The gauge adds whole steps from taps and fractions from
 * holding, draws their sum on two images and, once full, hides itself and tells the hub. The rope
 * button remembers its first click in the preferences, and the wind overlay restarts its fade
 * whenever it is enabled.
 */
#include "world/HudButtons.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Material.h"
#include "world/GameManager.h"

void StopCarButton::DefineClass(ClassDefinition<StopCarButton>& c) {
    c.Method("OnPointDown", &StopCarButton::OnPointDown)
        .Method("OnPointUp", &StopCarButton::OnPointUp)
        .Method("OnClick", &StopCarButton::OnClick);
}

void StopCarButton::OnEnable() {
    processIndex = 0;
    for (Image* fill : {process.get(), process1.get()})
        if (fill) fill->fillAmount(0.0f);
}

void StopCarButton::OnDisable() {
    isDown = false;
}

void StopCarButton::ShowFill() {
    // Whole steps plus the held fraction: 2 steps and 0.5 s give 2.5 / 6, about 0.42 of the bar.
    // The cap matters when a fraction is left over at the sixth step.
    const float share = std::min((tmpCount + static_cast<float>(processIndex)) / kSteps, 1.0f);
    for (Image* fill : {process.get(), process1.get()})
        if (fill) fill->fillAmount(share);
}

bool StopCarButton::EndWhenFull() {
    if (processIndex < kSteps) return false;
    // Deactivating runs OnDisable, which clears isDown, so a finger still held does not count at
    // the next use.
    gameObject()->SetActive(false);
    if (GameManager* hub = GameManager::Instance) hub->StopCar();
    return true;
}

void StopCarButton::Update() {
    if (isDown) {
        tmpCount += Time::deltaTime();
        if (tmpCount > 1.0f) {
            processIndex += 1;
            // Subtracting instead of zeroing keeps the overshoot: 1.02 s leaves 0.02 s towards the
            // next step.
            tmpCount -= 1.0f;
        }
        ShowFill();
    }
    EndWhenFull();
}

void StopCarButton::OnClick() {
    processIndex += 1;
    ShowFill();
    EndWhenFull();
}

void RopeButton::DefineClass(ClassDefinition<RopeButton>& c) {
    c.Method("OnClick", &RopeButton::OnClick);
}

void RopeButton::Start() {
    first = Preferences::GetInt(kFirstClickKey, 0);
    if (ring) ring->SetActive(first == 0);
}

void RopeButton::OnClick() {
    if (ring) ring->SetActive(false);
    first = 1;
    Preferences::SetInt(kFirstClickKey, 1);
}

void SpeedWind::OnEnable() {
    if (!wind) return;
    // Two live fades would write the same material property against each other.
    if (fade_) fade_->Kill();
    Ref<Material> material = wind->material();
    fade_ = Tweens::Value<float>(kFrom, kTo, kDuration, [material](float v) {
        if (material) material->SetFloat(kProperty, v);
    });
}

void SpeedWind::OnDestroy() {
    if (fade_) fade_->Kill();
}
