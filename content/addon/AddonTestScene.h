// The character add-on's test scene "addon_test": a character on the add-on's controller chain,
// a low ceiling it crouches under, a ladder with a moving entry point, the add-on's follow
// camera, and the places where the wind source, the state-behaviour states and the sound assets
// join (AddonTestParts.cpp). Depends on the engine, packages/tpc and hero/addon.
#pragma once

#include <memory>

#include "engine/math/Vector3.h"

class AnimatorController;
class AnimatorStateMachine;
class GameObject;

namespace content::addon {

constexpr const char* kAddonTestScene = "addon_test";

// Layers of the scene: the character (outside the ground and auto-crouch masks) and the low
// ceilings it crouches under. Scenery stays on the default layer 0.
constexpr int kCharacterLayer = 8;
constexpr int kAutoCrouchLayer = 9;

// Registers the scene and the add-on's assets.
void RegisterAddonContent();
void BuildAddonTestScene();

// The character's animator controller: the controller package's parameters and states
// ("Free Movement", "Jump", "Falling" tagged "fall", "Roll", "Crouch", "Dead"), then the
// state-behaviour states (AddStateBehaviourStates).
std::shared_ptr<AnimatorController> MakeAddonCharacterController();
// "AddonCharacter": capsule, rigid body, animator, mvThirdPersonController, mvThirdPersonInput,
// mvLadderAction and mvGenericAction, its feet at `feet`.
GameObject* BuildAddonCharacter(const Vector3& feet);

// ---- parts other add-on pieces fill (AddonTestParts.cpp) ----

// The audio-source template and the mvAudioClipListSO asset the scene's sound behaviours use.
constexpr const char* kAudioSourceTemplate = "Addon/AudioSource";
constexpr const char* kFootstepClips = "Addon/FootstepClips";
void RegisterAddonAssets();
// One state per state-behaviour kind in the character controller's base layer, each played
// by name and back to "Free Movement" at its end: "Linked" (mvSceneLinkedSMB linked to the
// character's controller), "SlowMotion" (time scale 0.5 from half its length, 1 again on
// exit), "Footstep" (a random clip of kFootstepClips through kAudioSourceTemplate on enter).
void AddStateBehaviourStates(AnimatorStateMachine& machine);
// "WindSource" (-6, 0.5, 0), an mvWindForce of radius 3 over the default layer with the effects
// "GroundVfx" and "AirVfx", and around it the targets "WindCrate" (centre of mass),
// "WindBarrel" (pivot), "WindSign" (its child mesh's bounds centre) and "WindPost" (a static
// post without a rigid body), and "WindRock", a body without a target.
void BuildWindSource();

}  // namespace content::addon
