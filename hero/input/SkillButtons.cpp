/*
 * Gates skill keys behind a countdown held in timeCount: Press writes the key only while isReady
 * is set, ResetCountDown clears isReady, and Update sets it again when the time runs out.
 */
#include "hero/input/SkillButtons.h"

#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

void ButtonSkill::DefineClass(ClassDefinition<ButtonSkill>& c) {
    c.Method("OnSkillDown", &ButtonSkill::OnSkillDown)
        .Method("OnSkillUp", &ButtonSkill::OnSkillUp)
        .Method("ResetCountDown", &ButtonSkill::ResetCountDown);
}

void ButtonSkill2::DefineClass(ClassDefinition<ButtonSkill2>& c) {
    c.Method("OnSkill2Down", &ButtonSkill2::OnSkill2Down)
        .Method("OnSkill2Up", &ButtonSkill2::OnSkill2Up)
        .Method("ResetCountDown", &ButtonSkill2::ResetCountDown);
}

bool SkillCooldownButton::Press() {
    if (!isReady) return false;
    isDown = true;
    GameInput::OnButtonDown(key);
    return true;
}

void SkillCooldownButton::Release() {
    // Tests isDown, not isReady: ButtonSkill starts its cooldown during the press, and the release
    // must still clear the key.
    if (!isDown) return;
    GameInput::OnButtonUp(key);
    isDown = false;
}

void SkillCooldownButton::ResetCountDown() {
    isReady = false;
    timeCount = kCooldown;
}

void SkillCooldownButton::Update() {
    if (isReady) return;
    timeCount -= Time::deltaTime();
    if (timeCount > 0.0f) {
        // With 30 seconds left the overlay shows 30 / 120 = 0.25.
        if (countDown) countDown->fillAmount(timeCount / kCooldown);
        return;
    }
    isReady = true;
    if (countDown) countDown->fillAmount(0.0f);
}

void ButtonSkill::OnSkillDown() {
    if (Press()) ResetCountDown();
}
