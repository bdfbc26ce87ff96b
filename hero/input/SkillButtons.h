// The two cooldown buttons of the HUD. ButtonSkill sets its key on a press while ready and
// starts a 120 s cooldown at once; ButtonSkill2 sets its key on every press while ready and
// leaves the cooldown to the skill, which calls ResetCountDown when it fires. Both run the
// cooldown on scaled frame time and show it in a fill overlay. Depends on GameInput and UI
// images.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "hero/input/GameInput.h"

class Image;

// What the two buttons share: the fields, the release, the cooldown step and its restart.
class SkillCooldownButton : public ScriptComponent {
public:
    static constexpr float kCooldown = 120.0f;

    bool isDown = false;
    bool isReady = true;
    Ref<Image> countDown;
    GameInput::LISTKEY key = GameInput::LISTKEY::SKILL1;
    float timeCount = kCooldown;

    // Starts a cooldown without a press.
    void ResetCountDown();

    void Update() override;

protected:
    SkillCooldownButton() = default;
    // Sets the key (and isDown) when ready; true when it did.
    bool Press();
    void Release();
};

class ButtonSkill final : public SkillCooldownButton {
public:
    static void DefineClass(ClassDefinition<ButtonSkill>& c);

    // When ready: the key is set and the cooldown starts.
    void OnSkillDown();
    void OnSkillUp() { Release(); }
};

class ButtonSkill2 final : public SkillCooldownButton {
public:
    static void DefineClass(ClassDefinition<ButtonSkill2>& c);

    ButtonSkill2() { key = GameInput::LISTKEY::SKILL2; }

    // When ready: the key is set; the cooldown waits for ResetCountDown.
    void OnSkill2Down() { Press(); }
    void OnSkill2Up() { Release(); }
};
