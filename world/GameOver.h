// GameOver: the death screen. Opened by the hero's death, it shows its view 3 s of real time
// later and slows the game to 0.02; hiding the screen restores the game and hides the view.
// Revive (through a rewarded video) brings the hero back with 100 health; replay reloads the
// gameplay scene. Depends on the hub's hero, the ads presentation, the slow motion utility and
// the scene changer.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameOver : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GameOver>& c);

    // Real seconds before the view shows, the time scale under it and the revived health.
    static constexpr float kViewDelay = 3.0f;
    static constexpr float kDeathTimeScale = 0.02f;
    static constexpr float kReviveHealth = 100.0f;

    // The visible part of the screen.
    Ref<GameObject> view;

    // Opens the death screen.
    virtual void Init();
    // The buttons.
    void OnReviveClick();
    void OnReplayClick();
    // The revive's reward.
    void OnAdsDone();

    void OnDisable() override;

private:
    Routine ShowView();
};
