/*
 * Moves the hero up a wall by writing the body's position directly. Each Update casts first, so
 * the exit and entry tests use this frame's wall, and losing the wall takes priority over a press.
 * StartClimbing and StopClimbing form a pair around saved_: one stores controller and body
 * settings before changing them, the other writes them back.
 */
#include "hero/vClimbing.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

void vClimbing::DefineClass(ClassDefinition<vClimbing>& c) {
    c.Method("WallCheck", &vClimbing::WallCheck).Method("StopClimbing", &vClimbing::StopClimbing);
}

void vClimbing::Start() {
    tpInput = GetComponent<tpc::ThirdPersonInput>();
    cc = GetComponent<tpc::ThirdPersonController>();
}

void vClimbing::WallCheck() {
    const Vector3 forward = orirentation ? orirentation->forward() : transform()->forward();
    wallFront = Physics::SphereCast(transform()->position(), sphereCastRadius, forward,
                                    frontWallHit, detectionLength, whatIsWall);
    // Negating the normal makes a wall faced squarely read 0 degrees. With the default limit of
    // 30, a reading of exactly 30 fails the strict test in Update.
    wallLookAngle = wallFront ? Vector3::Angle(forward, -frontWallHit.normal) : 0.0f;
}

void vClimbing::Update() {
    WallCheck();
    const bool pressed = climbForward.GetButtonDown();
    if (isClimbing && !wallFront) {
        StopClimbing();
        return;
    }
    if (wallFront && pressed && wallLookAngle < maxWallLookAngle && !isClimbing) {
        StartClimbing();
        return;
    }
    // At 5 units a second and a 0.02-second frame, one press lifts the body 0.1 units.
    if (isClimbing && pressed && cc)
        if (Rigidbody* body = cc->rigidBody())
            body->position(body->position() + Vector3::up * (climbSpeed * Time::deltaTime()));
}

void vClimbing::StartClimbing() {
    isClimbing = true;
    if (!cc) return;
    saved_ = {cc->disableAnimations, cc->useRootMotion, cc->disableCheckGround, cc->isCrouching,
              true};
    cc->disableAnimations = true;
    cc->useRootMotion = false;
    cc->disableCheckGround = true;
    cc->isGrounded = true;
    cc->ResetInputAnimatorParameters();
    cc->isCrouching = true;
    if (Rigidbody* body = cc->rigidBody()) {
        saved_.useGravity = body->useGravity();
        body->useGravity(false);
        body->velocity(Vector3::zero);
    }
}

void vClimbing::StopClimbing() {
    // Needed because the method is also registered by name: outside a climb, saved_ would
    // overwrite the controller with old or default values.
    if (!isClimbing) return;
    isClimbing = false;
    if (!cc) return;
    cc->disableAnimations = saved_.disableAnimations;
    cc->useRootMotion = saved_.useRootMotion;
    cc->disableCheckGround = saved_.disableCheckGround;
    cc->isCrouching = saved_.isCrouching;
    if (Rigidbody* body = cc->rigidBody()) body->useGravity(saved_.useGravity);
}
