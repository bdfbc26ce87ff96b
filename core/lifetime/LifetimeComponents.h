// Small components that limit their object's life or move it: AutoDespawn plays a pooled
// effect and returns it to the pool "Citizen"; AutoDestroy and SelfDestruct destroy their
// object after a delay; SimpleRotate spins it about Z; vUseRootMotion, an animation-state
// behaviour, applies the animator's root motion. Depends on the engine runtime, engine/fx,
// engine/anim and the object-pooling package.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/ScriptComponent.h"

// 100 degrees per second about Z, added to the world Euler angles every physics step.
class SimpleRotate : public ScriptComponent {
public:
    void FixedUpdate() override;
};

class AutoDespawn : public ScriptComponent {
public:
    // The pool the effect goes back to.
    static constexpr const char* kPoolName = "Citizen";

    static void DefineClass(ClassDefinition<AutoDespawn>& c) {
        c.FullName("AutoDespawn").Method("Init", &AutoDespawn::Init);
        c.Method("Despawn", &AutoDespawn::Despawn);
    }

    float timeDestroy = 2.0f;  // editor: seconds of scaled time before the return

    // Plays the particle system on this object and asks for Despawn after timeDestroy seconds.
    // A return still pending from an earlier Init is cancelled first, so a reused effect gets
    // its full time.
    void Init();
    // Returns this object to the pool "Citizen" (an error line when there is no such pool).
    void Despawn();
};

class AutoDestroy : public ScriptComponent {
public:
    float timeDestroy = 10.0f;  // editor: seconds of scaled time

protected:
    void Start() override;
};

class SelfDestruct : public ScriptComponent {
public:
    float selfdestruct_in = 4.0f;  // editor: seconds; 0 keeps the object

protected:
    void Start() override;
};

class vUseRootMotion : public StateMachineBehaviour {
public:
    void OnStateMove(Animator* animator, const AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
