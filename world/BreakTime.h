// BreakTime and HeroMenu: two scene components of the gameplay scene that keep editor state
// only. BreakTime's pause flag is written and read by nothing else. Depends on the engine
// runtime.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class BreakTime final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<BreakTime>& c) {
        c.Method("Pause", &BreakTime::Pause).Method("Resume", &BreakTime::Resume);
    }

    bool isPause = false;
    bool isReady = false;
    Ref<GameObject> view;

    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
};

class HeroMenu final : public ScriptComponent {
public:
    Ref<Animator> anim;
};
