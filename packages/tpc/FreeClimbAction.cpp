/*
 * Runs a climb on two clocks: Update looks for a wall, reads input and enters or leaves, while
 * FixedUpdate places the character against the wall. They share wallHit, canGo and climbMoveInput,
 * so a physics step works from what the latest frame found. EnterClimb takes movement, ground
 * checks and the rigidbody away from the controller and ExitClimb hands them back, so a climb has
 * to end through ExitClimb.
 */
#include "packages/tpc/FreeClimbAction.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "packages/tpc/ControllerExtension.h"

namespace tpc {

void FreeClimbAction::Start() {
    tpInput_ = gameObject()->GetComponent<ThirdPersonInput>();
}

void FreeClimbAction::Update() {
    if (!tpInput_ || !tpInput_->cc) return;
    ClimbHandle();
    // Tested after ClimbHandle, so a climb entered this frame can already jump and one that just
    // ended cannot.
    if (isClimbing) ClimbJumpHandle();
}

bool FreeClimbAction::CheckClimbSurface() {
    const Vector3 forward = transform()->forward();
    const Vector3 origin = transform()->position() + Vector3::up * handHeight;
    return Physics::SphereCast(origin, wallCheckRadius, forward, wallHit, wallCheckDistance,
                               climbLayer, TriggerHits::Ignore);
}

bool FreeClimbAction::EnterConditions() {
    ThirdPersonController* cc = tpInput_->cc;
    if (cc->customAction || cc->isDead()) return false;
    // With the default delay of 2, a last input at time 10 blocks entry until just after 12.
    // ExitClimb stamps the time as well, so leaving restarts the wait; the initial -1000 keeps it
    // from holding up the first climb.
    if (Time::time() - lastInputTime <= reentryDelay) return false;
    return climbInput.GetButton() || tpInput_->verticalInput.GetAxisRaw() > 0.1f;
}

void FreeClimbAction::ClimbHandle() {
    canGo = CheckClimbSurface();
    ControllerExtension* extension = ControllerExtension::Installed();
    if (extension) extension->AfterClimbWallCheck(*this, canGo);
    if (!canGo) {
        if (isClimbing) ExitClimb();
        return;
    }
    if (isClimbing) {
        climbMoveInput =
            Vector2{tpInput_->horizontalInput.GetAxisRaw(), tpInput_->verticalInput.GetAxisRaw()};
        if (climbMoveInput.sqrMagnitude() > 0.0f) lastInputTime = Time::time();
        inDrag = true;
    }
    // The binding is read first so that the extension's key is not taken on a frame where the
    // binding already ends the climb.
    const bool bindingExit = isClimbing && exitClimbInput.GetButtonDown();
    // The game's exit key is read every frame a wall is in front, climbing or not.
    const bool keyExit = !bindingExit && ControllerExtension::Take(ExtensionKey::ExitClimb);
    if (!isClimbing) {
        if (EnterConditions()) EnterClimb();
        return;
    }
    if (bindingExit || (keyExit && KeyExitAllowed())) ExitClimb();
}

bool FreeClimbAction::KeyExitAllowed() const {
    // The wait counts from the later of the two times: entered at 10.0 and last moved at 12.0, the
    // key works after 12.5.
    const float since = std::max(enterClimbTime, lastInputTime);
    return inDrag && climbMoveInput.x == 0.0f && climbMoveInput.y == 0.0f &&
           Time::time() - since > kKeyExitGuard;
}

void FreeClimbAction::ClimbJumpHandle() {
    if (climbJumpInput.GetButton() || ControllerExtension::Take(ExtensionKey::ClimbJump))
        ClimbJump();
}

void FreeClimbAction::EnterClimb() {
    if (ControllerExtension* extension = ControllerExtension::Installed())
        extension->BeforeEnterClimb(*this);
    ThirdPersonController* cc = tpInput_->cc;
    isClimbing = true;
    inDrag = true;
    enterClimbTime = lastInputTime = Time::time();
    tpInput_->SetLockBasicInput(true);
    cc->lockMovement = true;
    cc->lockRotation = true;
    cc->disableCheckGround = true;
    cc->isGrounded = false;
    cc->isJumping = false;
    cc->input = Vector3{};
    if (Rigidbody* rb = cc->rigidBody()) {
        // A kinematic body ignores gravity and contact forces, which would otherwise work against
        // the positions FixedUpdate writes.
        rb->useGravity(false);
        rb->isKinematic(true);
    }
    onEnterClimb.Invoke();
}

void FreeClimbAction::ExitClimb() {
    // Keeps a repeated call from raising onExitClimb twice or releasing locks that this climb does
    // not hold.
    if (!isClimbing) return;
    ThirdPersonController* cc = tpInput_->cc;
    isClimbing = false;
    inDrag = false;
    climbMoveInput = Vector2{};
    lastInputTime = Time::time();
    tpInput_->SetLockBasicInput(false);
    if (cc) {
        cc->lockMovement = false;
        cc->lockRotation = false;
        cc->disableCheckGround = false;
        cc->heightReached = transform()->position().y;
        if (Rigidbody* rb = cc->rigidBody()) {
            rb->isKinematic(false);
            rb->useGravity(true);
        }
    }
    onExitClimb.Invoke();
}

void FreeClimbAction::ClimbJump() {
    const Vector3 away = wallHit.normal;
    // The exit comes before the velocity because it makes the body dynamic again; a kinematic body
    // would not be carried by it.
    ExitClimb();
    ThirdPersonController* cc = tpInput_->cc;
    if (Rigidbody* rb = cc ? cc->rigidBody() : nullptr)
        rb->velocity(away * climbJumpBackSpeed + Vector3::up * climbJumpUpSpeed);
}

void FreeClimbAction::FixedUpdate() {
    if (!isClimbing || !canGo) return;
    const Vector3 normal = Vector3{wallHit.normal.x, 0.0f, wallHit.normal.z}.normalized();
    // A unit vector has squared length 1, so a value under 0.5 means the normal was nearly
    // vertical and leaves no horizontal direction to face.
    if (normal.sqrMagnitude() < 0.5f) return;
    // For a wall normal of (0, 0, -1) this gives (1, 0, 0), the character's right when facing the
    // wall.
    const Vector3 right = Vector3::Cross(Vector3::up, -normal).normalized();
    Vector3 p = transform()->position();
    // Keep the feet wallOffset from the wall; move along it by the climb input.
    const Vector3 onWall = Vector3{wallHit.point.x, p.y, wallHit.point.z} + normal * wallOffset;
    const float dt = Time::fixedDeltaTime();
    p = onWall + right * (climbMoveInput.x * climbSpeed * dt) +
        Vector3::up * (climbMoveInput.y * climbSpeed * dt);
    transform()->position(p);
    transform()->rotation(Quaternion::LookRotation(-normal));
}

}  // namespace tpc
