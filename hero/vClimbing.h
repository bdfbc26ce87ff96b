// vClimbing: a straight-up wall climb. Facing a wall (a sphere cast ahead) within the look
// angle, a press of the climb binding starts the climb; each later press lifts the hero by
// climbSpeed x the frame time. The climb ends when the wall is lost: StopClimbing gives back
// what the entry changed. Depends on packages/tpc and engine/physics.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/ThirdPersonInput.h"

class vClimbing : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<vClimbing>& c);

    Ref<Transform> orirentation;  // its forward is the look direction
    LayerMask whatIsWall = 1;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    tpc::GenericInput climbForward{"W", "W", "W"};
    float climbSpeed = 5.0f;
    float maxClimbTimer = 0.0f;
    float climbTimer = 0.0f;
    bool isClimbing = false;
    float detectionLength = 0.7f;
    float sphereCastRadius = 0.25f;
    float maxWallLookAngle = 30.0f;
    float wallLookAngle = 0.0f;
    RaycastHit frontWallHit;
    bool wallFront = false;

    // Casts ahead for a wall: wallFront, frontWallHit and wallLookAngle.
    void WallCheck();
    // Ends a climb: the controller and body get back what the entry changed.
    void StopClimbing();

    void Start() override;
    void Update() override;

private:
    void StartClimbing();

    // What the entry changed, given back by StopClimbing.
    struct Saved {
        bool disableAnimations = false;
        bool useRootMotion = false;
        bool disableCheckGround = false;
        bool isCrouching = false;
        bool useGravity = true;
    } saved_;
};
