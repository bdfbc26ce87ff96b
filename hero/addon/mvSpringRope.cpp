/*
 * Steps a damped spring and draws a rope whose wobble follows it. Throw and Release only record
 * the target and flags; LateUpdate acts on them, moving the rope's end and redrawing the line. An
 * empty line marks a fresh start, so clearing it is what lets the next throw kick the spring
 * again.
 */
#include "hero/addon/mvSpringRope.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"

namespace com::torvane::games {

void mvSpring::Update(float deltaTime) {
    // The new velocity, not the old one, moves the value. With strength 100, damper 3, velocity
    // 60, value and target 0 and a 0.01 s step, velocity becomes 58.2 and value 0.582.
    velocity += (strength * (target - value) - velocity * damper) * deltaTime;
    value += velocity * deltaTime;
}

void mvSpringRope::SetThrowTransform(Transform* anchor, Transform* subAnchor) {
    throwTransform = anchor;
    throwTransform1 = subAnchor;
}

void mvSpringRope::Throw(Transform* target) {
    if (!throwTransform) {
        Debug::LogError(kNoHandError);
        return;
    }
    targetPosition = target;
    isOnAction = true;
    // A target exactly at the origin leaves the release mode as it was.
    if (!target || target->position().sqrMagnitude() < 1e-10f) return;
    // Has no effect while the throw runs, as LateUpdate tests isOnAction first; Release overwrites
    // it.
    releaseImmediately = true;
}

void mvSpringRope::Release(bool immediate) {
    isOnAction = false;
    releaseImmediately = immediate;
}

void mvSpringRope::Awake() {
    if (!lineRenderer) lineRenderer = gameObject()->GetComponent<LineRenderer>();
}

void mvSpringRope::Start() {
    if (lineRenderer) {
        lineRenderer->useWorldSpace(true);
        lineRenderer->startWidth(ropeWidth);
        lineRenderer->endWidth(ropeWidth);
    }
    spring = mvSpring{};
    spring.SetTarget(0.0f);
}

void mvSpringRope::LateUpdate() {
    if (!throwTransform || !lineRenderer) return;
    const float dt = Time::deltaTime();
    const Vector3 hand = throwTransform->position();
    if (isOnAction) {
        // A throw made during a retraction finds points still there, so it gets no new kick and
        // keeps its segment count.
        if (lineRenderer->positionCount() == 0) {
            spring.SetVelocity(velocity);
            lineRenderer->positionCount(quality + 1);
            releaseQuality = quality;
        }
        spring.SetStrength(strength);
        spring.SetDamper(damper);
        spring.Update(dt);
        // A target gone since the throw holds the end where it is.
        const Vector3 target = targetPosition ? targetPosition->position() : currentGrapplePosition;
        const Vector3 up = Quaternion::LookRotation(target - hand) * Vector3::up;
        // The clamp stops a long frame from overshooting the target. At speed 5 and 0.02 s the end
        // covers a tenth of the remaining way.
        currentGrapplePosition =
            Vector3::Lerp(currentGrapplePosition, target, MathUtil::Clamp01(dt * ropeSpeed));
        DrawLine(up, waveCount);
    } else if (releaseImmediately) {
        currentGrapplePosition = hand;
        spring.Reset();
        lineRenderer->positionCount(0);
    } else {
        spring.Update(dt);
        currentGrapplePosition =
            Vector3::Lerp(currentGrapplePosition, hand, MathUtil::Clamp01(dt * ropeSpeed * 2.0f));
        if (Vector3::Distance(currentGrapplePosition, hand) <= kRetractTolerance) {
            releaseImmediately = true;  // cleared in the next late step
            return;
        }
        const Vector3 right =
            Quaternion::LookRotation(currentGrapplePosition - hand) * Vector3::right;
        DrawLine(right, 2.0f);
    }
}

void mvSpringRope::DrawLine(const Vector3& axis, float halfWaves) {
    const int segments = releaseQuality;
    // Point indexes below rely on this match between the line's size and its segment count.
    if (segments <= 0 || lineRenderer->positionCount() != segments + 1) return;
    const Vector3 hand = throwTransform->position();
    lineRenderer->SetPosition(0, throwTransform1 ? throwTransform1->position() : hand);
    const float lift = waveHeight * spring.Value();
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // With three half-waves the middle point (t = 0.5) has sin(1.5 pi) = -1, a full lift
        // against the axis before the curve scales it.
        const Vector3 offset =
            axis * (lift * std::sin(t * halfWaves * MathUtil::PI) * affectCurve.Evaluate(t));
        lineRenderer->SetPosition(i,
                                  Vector3::LerpUnclamped(hand, currentGrapplePosition, t) + offset);
    }
}

}  // namespace com::torvane::games
