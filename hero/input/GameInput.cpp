/*
 * Keeps one flag per touch key and bounds-checks the key on every single read or write. The static
 * functions work on the table that instance refers to, while the non-static handlers write the
 * table they are called on. Flags are levels, not queued events: two presses with no read between
 * them count once.
 */
#include "hero/input/GameInput.h"

Ref<GameInput> GameInput::instance;

void GameInput::DefineClass(ClassDefinition<GameInput>& c) {
    c.Method("OnAttackPressDown", &GameInput::OnAttackPressDown)
        .Method("OnAttackPressUp", &GameInput::OnAttackPressUp)
        .Method("OnJumpPressDown", &GameInput::OnJumpPressDown)
        .Method("OnJumpPressUp", &GameInput::OnJumpPressUp)
        .Method("OnSwingPressDown", &GameInput::OnSwingPressDown)
        .Method("OnSwingPressUp", &GameInput::OnSwingPressUp)
        .Method("OnHookPressDown", &GameInput::OnHookPressDown)
        .Method("OnHookPressUp", &GameInput::OnHookPressUp)
        .Method("OnRollPressDown", &GameInput::OnRollPressDown)
        .Method("OnRollPressUp", &GameInput::OnRollPressUp)
        .Method("OnCrouchPressDown", &GameInput::OnCrouchPressDown)
        .Method("OnCrouchPressUp", &GameInput::OnCrouchPressUp)
        .Method("OnKickCarDown", &GameInput::OnKickCarDown)
        .Method("OnKickCarUp", &GameInput::OnKickCarUp)
        .Method("OnExitClimbDown", &GameInput::OnExitClimbDown)
        .Method("OnExitClimbUp", &GameInput::OnExitClimbUp)
        .Method("OnSkill1Down", &GameInput::OnSkill1Down)
        .Method("OnSkill1Up", &GameInput::OnSkill1Up)
        .Method("OnSkill2Down", &GameInput::OnSkill2Down)
        .Method("OnSkill2Up", &GameInput::OnSkill2Up)
        .Method("OnFlyDown", &GameInput::OnFlyDown)
        .Method("OnFlyUp", &GameInput::OnFlyUp)
        .Method("OnLandDown", &GameInput::OnLandDown)
        .Method("OnLandUp", &GameInput::OnLandUp)
        .Method("OnSlowDown", &GameInput::OnSlowDown)
        .Method("OnSlowUp", &GameInput::OnSlowUp)
        .Method("OnEscapeDown", &GameInput::OnEscapeDown)
        .Method("OnEscapeUp", &GameInput::OnEscapeUp);
}

void GameButton::DefineClass(ClassDefinition<GameButton>& c) {
    c.Method("OnButtonDown", &GameButton::OnButtonDown)
        .Method("OnButtonUp", &GameButton::OnButtonUp);
}

void GameInput::Awake() {
    instance = this;
    // Until this runs the table is empty, and the size checks in Set and GetKeyPress drop writes
    // and answer reads with false.
    listKeys.assign(static_cast<size_t>(LISTKEY::MAX), false);
}

// MAX itself is rejected: 19 passes, 20 does not. Callers test this before they cast to size_t,
// where a negative value would turn huge.
bool GameInput::InRange(LISTKEY key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(LISTKEY::MAX);
}

void GameInput::Set(LISTKEY key, bool value) {
    if (InRange(key) && static_cast<size_t>(key) < listKeys.size())
        listKeys[static_cast<size_t>(key)] = value;
}

bool GameInput::GetKey(LISTKEY key) {
    const bool pressed = GetKeyPress(key);
    // A true answer proves that instance resolved, so it is used here without a check. The first
    // caller takes the press; a second GetKey in the same frame gets false.
    if (pressed) instance->Set(key, false);
    return pressed;
}

bool GameInput::GetKeyPress(LISTKEY key) {
    GameInput* table = instance.get();
    if (!table || !InRange(key) || static_cast<size_t>(key) >= table->listKeys.size()) return false;
    return table->listKeys[static_cast<size_t>(key)];
}

void GameInput::CancelPress(LISTKEY key) {
    OnButtonUp(key);
}

void GameInput::ResetAllKey() {
    // Keeps the length, so later writes still fit. A button still held reads as up until its next
    // pointer-down.
    if (GameInput* table = instance.get()) table->listKeys.assign(table->listKeys.size(), false);
}

void GameInput::OnButtonDown(LISTKEY key) {
    if (GameInput* table = instance.get()) table->Set(key, true);
}

void GameInput::OnButtonUp(LISTKEY key) {
    if (GameInput* table = instance.get()) table->Set(key, false);
}
