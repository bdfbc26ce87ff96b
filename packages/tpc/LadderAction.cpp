/*
 * Moves a character on and off ladders. The trigger callbacks record the zone it stands in, and
 * Update runs either the entry or the climbing step, depending on isUsingLadder. Entry takes the
 * body away from physics and locks basic input; ExitLadder gives both back, so every way off the
 * ladder has to go through it.
 */
#include "packages/tpc/LadderAction.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"

namespace tpc {

void LadderAction::Start() {
    tpInput_ = gameObject()->GetComponent<ThirdPersonInput>();
}

void LadderAction::Update() {
    if (!tpInput_ || !tpInput_->cc) return;
    if (isUsingLadder)
        ClimbLadderInput();
    else
        EnterLadderInput();
}

void LadderAction::OnTriggerEnter(Collider* other) {
    if (auto* t = other ? other->gameObject()->GetComponent<LadderTrigger>() : nullptr) {
        ladderTrigger = t;
        leftInZone_ = false;
    }
}

void LadderAction::OnTriggerExit(Collider* other) {
    auto* t = other ? other->gameObject()->GetComponent<LadderTrigger>() : nullptr;
    // Leaving some other collider, or an older zone after a newer one was entered, must not drop
    // the current ladder.
    if (!t || t != ladderTrigger.get()) return;
    // ExitLadder sets leftInZone_ while the zone is still referenced, so both fields are cleared
    // after it; the next visit to an automatic zone can then enter at once.
    if (isUsingLadder) ExitLadder();
    ladderTrigger = nullptr;
    leftInZone_ = false;
}

void LadderAction::EnterLadderInput() {
    if (!ladderTrigger || tpInput_->cc->customAction || isEnterStarted || isUsingLadder) return;
    // An automatic zone takes the character once per visit: after leaving the ladder inside
    // it, only the key enters again.
    const bool automatic = ladderTrigger->autoAction && !leftInZone_;
    if (automatic || enterInput.GetButtonDown()) TriggerEnterLadder();
}

void LadderAction::TriggerEnterLadder() {
    ThirdPersonController* cc = tpInput_->cc;
    isEnterStarted = true;
    cc->customAction = true;
    cc->disableCheckGround = true;
    cc->isGrounded = false;
    tpInput_->SetLockBasicInput(true);
    if (Rigidbody* rb = cc->rigidBody()) {
        // A kinematic body without gravity stays where the climbing step puts it.
        rb->isKinematic(true);
        rb->useGravity(false);
    }
    if (ladderTrigger->matchTarget) {
        transform()->position(ladderTrigger->matchTarget->position());
        transform()->rotation(ladderTrigger->matchTarget->rotation());
    }
    isEnterStarted = false;
    isUsingLadder = true;
}

void LadderAction::ClimbLadderInput() {
    if (exitInput.GetButtonDown() || !ladderTrigger) return ExitLadder();
    const float v = tpInput_->verticalInput.GetAxisRaw();
    Vector3 p = transform()->position();
    p.y += v * climbSpeed * Time::deltaTime();
    const float base = ladderTrigger->transform()->position().y;
    transform()->position(p);
    // Each limit counts only when moving towards it, so a character placed at the bottom can start
    // upwards. With the zone at y 2 and topHeight 3, climbing up ends at y 5.
    if ((v > 0.0f && p.y >= base + ladderTrigger->topHeight) ||
        (v < 0.0f && p.y <= base + ladderTrigger->bottomHeight))
        ExitLadder();
}

void LadderAction::ExitLadder() {
    if (!isUsingLadder) return;
    isUsingLadder = false;
    leftInZone_ = ladderTrigger.alive();
    ThirdPersonController* cc = tpInput_->cc;
    tpInput_->SetLockBasicInput(false);
    if (!cc) return;
    cc->customAction = false;
    cc->disableCheckGround = false;
    // Brings the recorded height to the exit point, as the character changed height without
    // falling or jumping.
    cc->heightReached = transform()->position().y;
    if (Rigidbody* rb = cc->rigidBody()) {
        rb->isKinematic(false);
        rb->useGravity(true);
    }
}

}  // namespace tpc
