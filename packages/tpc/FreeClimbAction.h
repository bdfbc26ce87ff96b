// FreeClimbAction: climbing on surfaces of the climb layers. A sphere cast in front of the hands
// finds the wall; the character enters on the climb binding or forward input, moves on the
// wall with the move axes, jumps off or leaves; entry, exit and the jump are overridable
// steps. Depends on ThirdPersonInput.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "packages/tpc/ThirdPersonInput.h"

namespace tpc {

class FreeClimbAction : public TpcBehaviour {
public:
    GenericInput climbInput{"E", "Y", "Climb"};
    GenericInput climbJumpInput{"Space", "X", "Jump"};
    GenericInput exitClimbInput{"C", "B", "ExitClimb"};

    LayerMask climbLayer = 1;
    float handHeight = 1.5f;        // hands above the feet
    float wallCheckRadius = 0.15f;  // the hands' sphere
    float wallCheckDistance = 0.8f;
    float wallOffset = 0.5f;  // feet-to-wall distance kept while climbing
    float climbSpeed = 1.5f;
    float climbJumpUpSpeed = 5.0f;
    float climbJumpBackSpeed = 3.0f;
    float reentryDelay = 2.0f;  // seconds after the last climb input before a new entry
    // A game's exit key leaves the wall only this long after the entry and the last climb input.
    static constexpr float kKeyExitGuard = 0.5f;

    bool canGo = false;       // a climbable wall is in front of the hands
    bool isClimbing = false;  // on the wall
    bool inDrag = false;      // holding on and moving with the climb input
    Vector2 climbMoveInput;
    float lastInputTime = -1000.0f;
    float enterClimbTime = -1000.0f;
    RaycastHit wallHit;

    TpcEvent onEnterClimb;
    TpcEvent onExitClimb;

    void Start() override;
    // Every frame: ClimbHandle, then ClimbJumpHandle while climbing.
    void Update() override;
    // Every physics step while climbing: the move along the wall.
    void FixedUpdate() override;

    // The hands' sphere cast; true (with wallHit) when a climbable surface is in front.
    virtual bool CheckClimbSurface();
    // Wall check (canGo, then the extension's wall hook); without a wall a climb ends; with
    // one, the extension's exit key is taken every frame, and the entry test runs when not
    // climbing (climb binding held or forward input above 0.1, reentryDelay since the last
    // input), else the move input and the exits: the binding pressed, or the key with the
    // character in drag, no move input and kKeyExitGuard since the entry and the last input.
    virtual void ClimbHandle();
    virtual bool EnterConditions();
    // The jump binding held, or else the extension's climb-jump key.
    virtual void ClimbJumpHandle();
    // The extension's entry hook first.
    virtual void EnterClimb();
    virtual void ExitClimb();
    virtual void ClimbJump();

protected:
    bool KeyExitAllowed() const;
    Ref<ThirdPersonInput> tpInput_;
};

}  // namespace tpc
