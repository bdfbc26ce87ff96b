// vPlayerController: the root component of every hero template, reached through
// GameManager::Instance->player. It holds the references the rest of the game needs (the
// controller, the input component, the pelvis, the carried girl, the jet flames), turns the
// template's ground, death and flight events into game reactions, and releases the carried
// girl once the hero has landed. Depends on packages/tpc and the world's hub and missions.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/tpc/ThirdPersonInput.h"

class ParticleSystem;

class vPlayerController final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<vPlayerController>& c);

    // Below this height a landed hero releases the girl even without leaving a fire point.
    static constexpr float kReleaseHeight = 3.0f;

    Ref<GameObject> girl;
    Ref<Transform> pevis;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    Ref<ParticleSystem> jetFlame;
    Ref<ParticleSystem> jetFlame1;
    bool canReleaseGirl = false;

    // The hero's component of type T: on the object of its input component (where the
    // abilities sit), else on this object. None when the hero has none.
    template <class T>
    T* GetAbility() const {
        GameObject* host = tpInput ? tpInput->gameObject() : gameObject();
        return host->GetComponent<T>();
    }

    // Template-bound handlers.
    void OnEnterGround();
    void OnExitGround();
    void OnDead(GameObject* sender);
    void ActiveGirl();
    void OnStartFly();
    void OnStartSprint();
    void OnFinishSprint();
    void OnFinishAction();

    // The girl check.
    void Update() override;

private:
    void PlayFlames();
    void EmitFlames(int count);
    void SetWind(bool on);
};
