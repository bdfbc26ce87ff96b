/*
 * Assembles a small playground for the character add-on and registers it under a scene name.
 * BuildAddonTestScene lays the ground, builds the character, and then the camera rig, which needs
 * the character's transform to follow. The low ceiling, the ladder and the wind source come after
 * that and do not depend on the character. The animator controller is made in two steps on one
 * state machine: the shared locomotion layer first, then the state-behaviour states.
 */
#include "content/addon/AddonTestScene.h"

#include "content/common/SceneParts.h"

#include "content/common/Locomotion.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "hero/addon/mvLadderAction.h"
#include "hero/addon/mvSceneLinkedSMB.h"
#include "hero/addon/mvThirdPersonCamera.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvThirdPersonInput.h"

using namespace com::torvane::games;

namespace content::addon {
namespace {

using content::Box;

void BuildCameraRig(GameObject* character) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->tag("MainCamera");
    rig->AddComponent<Camera>();
    auto* camera = rig->AddComponent<mvThirdPersonCamera>();
    // Drops whatever states the component starts with, so that the list holds exactly the three
    // named below.
    camera->states.clear();
    for (const char* name : {"Default", "Crouch", "Strafing"}) {
        tpc::CameraState state;
        state.name = name;
        // The string_view makes this a comparison of text; comparing the two char pointers
        // directly would compare addresses. The other two states keep their default height.
        if (std::string_view(name) == "Crouch") state.height = 1.0f;
        camera->states.push_back(state);
    }
    camera->SetMainTarget(character->transform());
}

// A ladder zone 6 ahead of the start: a trigger 2 x 4 x 1 whose entry point follows the
// character's height (plus 0.1) and stands 0.4 in front of the rungs.
void BuildLadder() {
    // The zone's transform stands at ground level and only the collider's centre is raised by 2,
    // so the trigger spans y 0 to 4 and z 5.5 to 6.5. The entry point below, at local z -0.4,
    // therefore starts at z 5.6, just inside the near face.
    BoxCollider* zone = Box("Ladder", {0, 0, 6}, {2, 4, 1});
    zone->center({0, 2, 0});
    zone->isTrigger(true);
    auto* ladder = zone->gameObject()->AddComponent<mvTriggerLadderAction>();
    ladder->isStaticEnterMatchTarget = false;
    ladder->topHeight = 3.5f;
    GameObject* match = GameObject::Create("EnterMatchTarget");
    match->transform()->SetParent(zone->transform(), false);
    match->transform()->localPosition({0, 0, -0.4f});
    ladder->matchTarget = match->transform();
    // Spans z 6.5 to 7, so the solid wall begins exactly where the trigger ends. Moving or
    // resizing the zone means moving this wall too.
    Box("LadderWall", {0, 2, 6.75f}, {2, 4, 0.5f});
}

}  // namespace

// Both registrations must be done before the scene is built, since building the character looks up
// the add-on's assets by name.
void RegisterAddonContent() {
    RegisterAddonAssets();
    SceneManager::RegisterScene(kAddonTestScene, BuildAddonTestScene);
}

std::shared_ptr<AnimatorController> MakeAddonCharacterController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = content::AddLocomotionLayer(*c).machine;
    AddStateBehaviourStates(*m);
    return c;
}

GameObject* BuildAddonCharacter(const Vector3& feet) {
    GameObject* g = GameObject::Create("AddonCharacter");
    g->layer(kCharacterLayer);
    g->transform()->position(feet);
    content::AddCharacterBody(g);
    g->AddComponent<Animator>()->runtimeAnimatorController(MakeAddonCharacterController());
    auto* controller = g->AddComponent<mvThirdPersonController>();
    // The field takes a bit mask, not a layer number: layer 9 becomes 1 << 9 = 512. Passing 9
    // itself would select layers 0 and 3.
    controller->autoCrouchLayer = 1 << kAutoCrouchLayer;
    // Comes after the animator has received its states and the controller component exists,
    // because the call ties the "Linked" state's behaviour to that controller.
    mvSceneLinkedSMB<mvThirdPersonController>::Initialize(g->GetComponent<Animator>(), controller);
    g->AddComponent<mvThirdPersonInput>();
    g->AddComponent<mvLadderAction>()->useOnlyOnGrounded = true;
    g->AddComponent<mvGenericAction>();
    return g;
}

void BuildAddonTestScene() {
    // Centred at y -0.5 with a height of 1, the ground has its top at y 0, where the character's
    // feet are placed.
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* character = BuildAddonCharacter({0, 0, 0});
    BuildCameraRig(character);
    // Underside at 1.3, spanning x 3 to 7: a standing character (1.8) does not fit, a crouched
    // one (1.08) does.
    Box("LowCeiling", {5, 1.55f, 0}, {4, 0.5f, 3}, kAutoCrouchLayer);
    BuildLadder();
    BuildWindSource();
}

}  // namespace content::addon
