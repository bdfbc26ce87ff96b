// GameInput: the gameplay scene's table of twenty touch keys that the HUD buttons write and the
// abilities read every frame (a consumed press with GetKey, the held state with GetKeyPress),
// and GameButton, a HUD button that writes one key. Depends on the engine runtime.
#pragma once

#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameInput final : public ScriptComponent {
public:
    enum class LISTKEY {
        ATTACK = 0,
        JUMP = 1,
        SWING = 2,
        HOOK = 3,
        ROLL = 4,
        CROUCH = 5,
        KICK = 6,
        EXIT_CLIMB = 7,
        SKILL1 = 8,
        SKILL2 = 9,
        FLY = 10,
        LAND = 11,
        SPEED = 12,
        SLOW = 13,
        ESCAPE = 14,
        SHOOT = 15,
        LASER = 16,
        LEFT = 17,
        RIGHT = 18,
        UP = 19,
        MAX = 20,  // the number of keys, never a key
    };

    static void DefineClass(ClassDefinition<GameInput>& c);

    // The live table: set when a table is created, overwritten by the next one. It reads as
    // none once its scene is gone; then every read answers false and every write is dropped.
    static Ref<GameInput> instance;

    // Entry i is the key whose value is i; MAX entries, all false at creation.
    std::vector<bool> listKeys;

    // The key's state, then false: a true answer is a press the caller has taken.
    static bool GetKey(LISTKEY key);
    // The key's state, unchanged.
    static bool GetKeyPress(LISTKEY key);
    static void CancelPress(LISTKEY key);
    static void ResetAllKey();
    // Set one key / clear one key. A value outside ATTACK .. UP is ignored.
    static void OnButtonDown(LISTKEY key);
    static void OnButtonUp(LISTKEY key);

    // Fixed-key handlers, bound to buttons' pointer-down and pointer-up in the HUD layouts.
    void OnAttackPressDown() { Set(LISTKEY::ATTACK, true); }
    void OnAttackPressUp() { Set(LISTKEY::ATTACK, false); }
    void OnJumpPressDown() { Set(LISTKEY::JUMP, true); }
    void OnJumpPressUp() { Set(LISTKEY::JUMP, false); }
    void OnSwingPressDown() { Set(LISTKEY::SWING, true); }
    void OnSwingPressUp() { Set(LISTKEY::SWING, false); }
    void OnHookPressDown() { Set(LISTKEY::HOOK, true); }
    void OnHookPressUp() { Set(LISTKEY::HOOK, false); }
    void OnRollPressDown() { Set(LISTKEY::ROLL, true); }
    void OnRollPressUp() { Set(LISTKEY::ROLL, false); }
    void OnCrouchPressDown() { Set(LISTKEY::CROUCH, true); }
    void OnCrouchPressUp() { Set(LISTKEY::CROUCH, false); }
    void OnKickCarDown() { Set(LISTKEY::KICK, true); }
    void OnKickCarUp() { Set(LISTKEY::KICK, false); }
    void OnExitClimbDown() { Set(LISTKEY::EXIT_CLIMB, true); }
    void OnExitClimbUp() { Set(LISTKEY::EXIT_CLIMB, false); }
    void OnSkill1Down() { Set(LISTKEY::SKILL1, true); }
    void OnSkill1Up() { Set(LISTKEY::SKILL1, false); }
    void OnSkill2Down() { Set(LISTKEY::SKILL2, true); }
    void OnSkill2Up() { Set(LISTKEY::SKILL2, false); }
    void OnFlyDown() { Set(LISTKEY::FLY, true); }
    void OnFlyUp() { Set(LISTKEY::FLY, false); }
    void OnLandDown() { Set(LISTKEY::LAND, true); }
    void OnLandUp() { Set(LISTKEY::LAND, false); }
    // The boost gauge writes SPEED through these (ButtonSpeedUp).
    static void OnSpeedDown() { OnButtonDown(LISTKEY::SPEED); }
    static void OnSpeedUp() { OnButtonUp(LISTKEY::SPEED); }
    void OnSlowDown() { Set(LISTKEY::SLOW, true); }
    void OnSlowUp() { Set(LISTKEY::SLOW, false); }
    void OnEscapeDown() { Set(LISTKEY::ESCAPE, true); }
    void OnEscapeUp() { Set(LISTKEY::ESCAPE, false); }

protected:
    void Awake() override;

private:
    static bool InRange(LISTKEY key);
    // Writes one key of this table (a key out of range is ignored).
    void Set(LISTKEY key, bool value);
};

// A HUD button that sets its key on pointer-down and clears it on pointer-up.
class GameButton final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GameButton>& c);

    GameInput::LISTKEY key = GameInput::LISTKEY::ATTACK;

    void OnButtonDown() { GameInput::OnButtonDown(key); }
    void OnButtonUp() { GameInput::OnButtonUp(key); }
};
