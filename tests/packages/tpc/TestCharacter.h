// The test character template and test scene of the character-controller tests: a capsule
// character with a rigid body and an animator controller ("Free Movement", "Jump", "Falling"
// tagged "fall", "Roll", "Crouch", "Dead"), ground, boxes and a low ceiling. Depends on
// packages/tpc and engine/physics.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "packages/tpc/ThirdPersonInput.h"

namespace tpctest {

// Layer of test characters; scenery stays on the default layer 0.
constexpr int kCharacterLayer = 8;
constexpr float kCapsuleRadius = 0.4f;
constexpr float kCapsuleHeight = 1.8f;

std::shared_ptr<AnimatorController> MakeCharacterController();

// A character standing (feet) at `feet`: capsule, rigid body, animator with the controller
// above, and a controller of type C.
template <class C = tpc::ThirdPersonController>
C* MakeCharacter(const Vector3& feet, const std::string& name = "Character");
GameObject* MakeCharacterObject(const Vector3& feet, const std::string& name);

// A static box of `size` whose centre is at `center`.
BoxCollider* MakeBox(const Vector3& center, const Vector3& size, const std::string& name = "Box");
// A flat ground, 40 x 40, its top at height 0.
BoxCollider* MakeGround();

template <class C>
C* MakeCharacter(const Vector3& feet, const std::string& name) {
    GameObject* g = MakeCharacterObject(feet, name);
    return g->AddComponent<C>();
}

}  // namespace tpctest
