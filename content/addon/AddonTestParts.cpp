// The parts of the add-on's test scene that the add-on's time, sound and wind pieces fill:
// the sound assets, the state-behaviour states and the wind source with its targets.
#include "content/addon/AddonTestScene.h"

#include "content/common/Locomotion.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "hero/addon/mvAudioPlayer.h"
#include "hero/addon/mvSceneLinkedSMB.h"
#include "hero/addon/mvStateTriggerSMB.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvWindForce.h"

using namespace com::torvane::games;

namespace content::addon {
namespace {

// A 0.5 cube at `at` (resting on the ground when at.y is 0.25).
GameObject* Crate(const char* name, const Vector3& at, bool body) {
    GameObject* g = GameObject::Create(name);
    g->transform()->position(at);
    g->AddComponent<BoxCollider>()->size({0.5f, 0.5f, 0.5f});
    // With body false the crate is a collider alone, which is how the wind post gets no rigid
    // body.
    if (body) g->AddComponent<Rigidbody>()->mass(5.0f);
    return g;
}

mvWindForceTarget* Target(GameObject* g, mvWindStormApplyTarget apply) {
    auto* target = g->AddComponent<mvWindForceTarget>();
    target->windStormApplyTarget = apply;
    return target;
}

}  // namespace

void RegisterAddonAssets() {
    // The lambda is the recipe for the template, registered under the name that
    // AddStateBehaviourStates looks up later. Playing on awake is off, so the source does not
    // start by itself.
    Resources::RegisterTemplate(kAudioSourceTemplate, [] {
        GameObject* g = GameObject::Create("AddonAudioSource");
        g->AddComponent<AudioSource>()->playOnAwake(false);
        return g;
    });
    // The three clips are 0.4 long, the same length as the "Footstep" state that plays one of
    // them.
    Resources::RegisterAsset<mvAudioClipListSO>(kFootstepClips, [](mvAudioClipListSO& asset) {
        for (const char* name : {"Footstep0", "Footstep1", "Footstep2"})
            asset.list.emplace_back(AudioClip::Create(name, 0.4f));
    });
}

// RegisterAddonAssets has to run first, because the "Footstep" state fetches its template and clip
// list by name while it is being built.
void AddStateBehaviourStates(AnimatorStateMachine& machine) {
    OneShotState(machine, "Linked", 1.0f)
        ->AddStateMachineBehaviour<mvSceneLinkedSMB<mvThirdPersonController>>();

    // Two behaviours of the same type sit on this state, each with its own trigger. The state is
    // 1.0 long, so a normalized time of 0.5 slows the game halfway through. The second sets the
    // scale back to 1 on exit; without it, the slowdown would outlast the state.
    AnimatorState* slow = OneShotState(machine, "SlowMotion", 1.0f);
    auto* slowDown = slow->AddStateMachineBehaviour<mvTimeScaleSMB>();
    slowDown->triggerType = mvStateTriggerType::NormalizedTime;
    slowDown->normalizedTime = 0.5f;
    slowDown->targetTimeScale = 0.5f;
    auto* restore = slow->AddStateMachineBehaviour<mvTimeScaleSMB>();
    restore->triggerType = mvStateTriggerType::ExitState;
    restore->targetTimeScale = 1.0f;

    auto* sound =
        OneShotState(machine, "Footstep", 0.4f)->AddStateMachineBehaviour<mvTriggerSoundSMB>();
    sound->triggerType = mvStateTriggerType::EnterState;
    sound->audioSourcePrefab = Resources::LoadTemplate(kAudioSourceTemplate);
    // If the lookup gives null, clipList keeps its default contents and the state is still added.
    if (auto* clips = Resources::Load<mvAudioClipListSO>(kFootstepClips))
        sound->clipList = clips->list;
}

void BuildWindSource() {
    GameObject* source = GameObject::Create("WindSource");
    // With a radius of 3 the crates below all start within reach. WindCrate, for example, is 1.5
    // away in x and 0.25 in y, about 1.52 in all, and WindRock is about 1.44 away.
    source->transform()->position({-6, 0.5f, 0});
    auto* wind = source->AddComponent<mvWindForce>();
    wind->forceRadius = 3.0f;
    // Makes an empty object under the source to stand in for an effect. The lambda captures source
    // by reference and is used only inside this function.
    auto effect = [&](const char* name) {
        GameObject* vfx = GameObject::Create(name);
        vfx->transform()->SetParent(source->transform(), false);
        return vfx;
    };
    wind->onGroundVfx = effect("GroundVfx");
    wind->onAirVfx = effect("AirVfx");

    Target(Crate("WindCrate", {-4.5f, 0.25f, 0}, true), mvWindStormApplyTarget::CenterOfMass);
    Target(Crate("WindBarrel", {-6, 0.25f, 1.5f}, true), mvWindStormApplyTarget::Pivot);
    GameObject* sign = Crate("WindSign", {-7.5f, 0.25f, 0}, true);
    Target(sign, mvWindStormApplyTarget::RendererBoundsCenter);
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetParent(sign->transform(), false);
    // The bounds are given in scene coordinates, not relative to the sign. Their centre is at y
    // 1.0 while the sign's own position is at y 0.25, so aiming at the bounds centre gives a point
    // 0.75 above the pivot. If the sign's starting position changes, these numbers must change
    // with it.
    board->AddComponent<MeshRenderer>()->bounds(Bounds({-7.5f, 1.0f, 0}, {0.5f, 1.0f, 0.1f}));
    // The last two objects each lack one half of the usual pair: the post has a target but no
    // rigid body, the rock a rigid body but no target.
    Target(Crate("WindPost", {-6, 0.25f, -1.5f}, false), mvWindStormApplyTarget::CenterOfMass);
    Crate("WindRock", {-5, 0.25f, -1}, true);
}

}  // namespace content::addon
