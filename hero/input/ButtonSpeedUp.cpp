/*
 * Runs a boost gauge with two states: Update drains tmpCount while isActive is set and refills it
 * otherwise, then derives _process from it, the share that both the image and the press gate read.
 * A press writes the SPEED key and the release clears it; Update itself leaves the key alone.
 */
#include "hero/input/ButtonSpeedUp.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "hero/abilities/vFreeFlying.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"

void ButtonSpeedUp::DefineClass(ClassDefinition<ButtonSpeedUp>& c) {
    c.Method("OnSpeedUpDown", &ButtonSpeedUp::OnSpeedUpDown)
        .Method("OnSpeedUpUp", &ButtonSpeedUp::OnSpeedUpUp);
}

void ButtonSpeedUp::OnSpeedUpDown() {
    if (isActive || _process < 1.0f) return;
    isActive = true;
    tmpCount = maxProcess;
    pressStep_ = true;
    GameInput::OnSpeedDown();
}

void ButtonSpeedUp::OnSpeedUpUp() {
    GameInput::OnSpeedUp();
}

void ButtonSpeedUp::Fill(float value) {
    if (process) process->fillAmount(value);
}

void ButtonSpeedUp::Update() {
    if (!player)
        if (GameManager* hub = GameManager::Instance) player = hub->player;
    vPlayerController* hero = player;
    if (!hero) return;
    if (isActive) {
        tmpCount -= kDrainPerSecond * Time::deltaTime();
        // A full gauge lasts 15 / 1.2 = 12.5 seconds. Stopping after 6 leaves 15 - 7.2 = 7.8
        // units, a share of 0.52, and the next boost then waits for 7.2 seconds of refill.
        _process = tmpCount / maxProcess;
        Fill(std::max(0.0f, _process));
        // The flight may take the press later in the press frame: sprinting is asked from the
        // next step on.
        const bool pressStep = std::exchange(pressStep_, false);
        if (!pressStep && !(hero->cc && hero->cc->isSprinting)) isActive = false;
        if (_process <= 0.0f) {
            isActive = false;
            if (auto* flight = hero->GetAbility<vFreeFlying>()) flight->CancelSprint();
        }
    } else if (tmpCount < maxProcess) {
        tmpCount += Time::deltaTime();
        _process = tmpCount / maxProcess;
        Fill(std::min(1.0f, _process));
    }
}
