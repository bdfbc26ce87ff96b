// mvSpring, a one-value damped spring, and mvSpringRope, the web line every rope of the heroes
// draws: from a hand to a target transform, its end flying out while the line wobbles along its
// length with the spring, then cleared at once or retracted to the hand when released.
// Depends on engine/fx (LineRenderer), engine/math (AnimationCurve) and packages/tpc.
#pragma once

#include "engine/fx/LineRenderer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace com::torvane::games {

struct mvSpring {
    float strength = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
    float value = 0.0f;

    // One step of h seconds: velocity += (strength (target - value) - velocity damper) h,
    // then value += velocity h.
    void Update(float deltaTime);
    void Reset() {
        velocity = 0.0f;
        value = 0.0f;
    }
    void SetValue(float v) { value = v; }
    void SetTarget(float v) { target = v; }
    void SetDamper(float v) { damper = v; }
    void SetStrength(float v) { strength = v; }
    void SetVelocity(float v) { velocity = v; }
    float Value() const { return value; }
};

class mvSpringRope : public tpc::TpcBehaviour {
public:
    static constexpr const char* kNoHandError = "[KVR-GrapplingRope]throwTransform must be set";
    // A retracting line is cleared once its end is this close to the hand.
    static constexpr float kRetractTolerance = 0.05f;

    float ropeWidth = 0.05f;
    int quality = 500;  // segments; the line has quality + 1 points
    float damper = 3.0f;
    float strength = 100.0f;
    float velocity = 60.0f;  // the spring's kick at the start of each throw
    float waveCount = 3.0f;  // half-waves along the line
    float waveHeight = 1.0f;
    float ropeSpeed = 5.0f;  // the end's lerp rate per second
    AnimationCurve affectCurve{{0.0f, 0.0f}, {0.6f, 0.6f}, {1.0f, 0.0f}};
    mvSpring spring;
    Ref<LineRenderer> lineRenderer;
    Ref<Transform> throwTransform;   // the hand the line leaves from
    Ref<Transform> throwTransform1;  // the hand point 0 is drawn at
    Ref<Transform> targetPosition;
    Vector3 currentGrapplePosition;
    bool isOnAction = false;
    bool releaseImmediately = true;
    int releaseQuality = 0;  // segments of the current line

    void SetThrowTransform(Transform* anchor) { SetThrowTransform(anchor, anchor); }
    void SetThrowTransform(Transform* anchor, Transform* subAnchor);
    // Starts a throw toward the target, or retargets a running one. Without a hand: the error
    // line and nothing else.
    void Throw(Transform* target);
    // Ends the throw: the line is cleared in the next late step (immediate) or retracts.
    void Release(bool immediate);

    void Awake() override;
    void Start() override;
    // After every frame update: draws the thrown, cleared or retracting line.
    void LateUpdate() override;

private:
    // Points 1..releaseQuality between the hand and the end, lifted along `axis` by
    // sin(t halfWaves pi) x the spring x the envelope; point 0 at the second hand.
    void DrawLine(const Vector3& axis, float halfWaves);
};

}  // namespace com::torvane::games
