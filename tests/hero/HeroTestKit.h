// Builders shared by the hero's and the hub's tests: a hero whose controller and input are
// switched off (tests set its flags and animator state by hand), a hub holding it, the key
// table, and recorders for the empty entries of the abilities and screens the hero and the hub
// call. Depends on hero/, world/ and the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"

namespace herotest {

// States "Free Movement", "Falling" (tagged "fall"), "LandingRoll", "Attack" and
// "DamageImage", looping, without transitions: a test plays the one it needs.
inline std::shared_ptr<AnimatorController> HeroAnimator() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    for (const char* name : {"Free Movement", "Falling", "LandingRoll", "Attack", "DamageImage"}) {
        AnimatorState* s = m->AddState(name);
        s->loop = true;
        if (std::string(name) == "Falling") s->SetTag("fall");
    }
    return c;
}

// Plays the state on layer 0 and lets the animator take it.
inline void PlayState(Animator* animator, const char* state) {
    animator->Play(state, 0, 0.0f);
    animator->Update(0.0f);
}

struct Hero {
    GameObject* root = nullptr;
    vPlayerController* pc = nullptr;
    tpc::ThirdPersonController* cc = nullptr;
    tpc::ThirdPersonInput* input = nullptr;
    Animator* animator = nullptr;
};

// A hero at `position`: animator, a switched-off controller and input (the input's controller
// set), a root vPlayerController with a pelvis, an inactive girl and two jet flames. With a
// body: a capsule and a rigid body (rotation frozen) too.
inline Hero MakeHero(const Vector3& position = {}, const std::string& name = "Hero",
                     bool withBody = false) {
    Hero h;
    h.root = GameObject::Create(name);
    h.root->tag("Player");
    h.root->transform()->position(position);
    if (withBody) {
        auto* capsule = h.root->AddComponent<CapsuleCollider>();
        capsule->radius(0.4f);
        capsule->height(1.8f);
        capsule->center({0, 0.9f, 0});
        h.root->AddComponent<Rigidbody>()->freezeRotation(true);
    }
    h.animator = h.root->AddComponent<Animator>();
    h.animator->runtimeAnimatorController(HeroAnimator());
    h.cc = h.root->AddComponent<tpc::ThirdPersonController>();
    h.cc->enabled(false);
    h.cc->Init();  // takes the animator; full health
    h.input = h.root->AddComponent<tpc::ThirdPersonInput>();
    h.input->enabled(false);
    h.input->cc = h.cc;
    h.pc = h.root->AddComponent<vPlayerController>();
    h.pc->cc = h.cc;
    h.pc->tpInput = h.input;
    GameObject* pelvis = GameObject::Create("Pelvis");
    pelvis->transform()->SetParent(h.root->transform(), false);
    pelvis->transform()->localPosition({0, 1, 0});
    h.pc->pevis = pelvis->transform();
    GameObject* girl = GameObject::Create("Girl");
    girl->transform()->SetParent(h.root->transform(), false);
    girl->SetActive(false);
    h.pc->girl = girl;
    for (const char* flame : {"JetFlame", "JetFlame1"}) {
        GameObject* f = GameObject::Create(flame);
        f->transform()->SetParent(h.root->transform(), false);
        auto* ps = f->AddComponent<ParticleSystem>();
        (std::string(flame) == "JetFlame" ? h.pc->jetFlame : h.pc->jetFlame1) = ps;
    }
    PlayState(h.animator, "Free Movement");
    return h;
}

// The key table on its own object.
inline GameInput* MakeKeyTable() {
    return GameObject::Create("GameInput")->AddComponent<GameInput>();
}

// A hub holding the hero, with a wind overlay.
inline GameManager* MakeHub(vPlayerController* hero) {
    auto* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    hub->player = hero;
    GameObject* wind = GameObject::Create("Wind");
    wind->SetActive(false);
    hub->wind = wind;
    return hub;
}

// A melee flight whose state a test sets and whose sprint cancel is counted.
class FakeFlight final : public vFreeFlyingMelee {
public:
    int cancels = 0;
    // No flight set-up (the hero has no flight parts): the test drives the state.
    void Start() override {}
    void CancelSprint() override { ++cancels; }
};

}  // namespace herotest
