// Tween shortcuts for transforms: moves, single axes, jumps, paths, rotations, scales, punches
// and shakes. Depends on engine/tween/Tweens.h and engine/runtime/Transform.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

// How a rotation tween turns towards Euler angles.
enum class RotateMode {
    Fast,           // each Euler angle turns the short way (at most 180 degrees)
    Shortest,       // along the shortest arc between the two rotations (spherical)
    FastBeyond360,  // Euler angles as given: (0, 0, 720) turns twice; relative adds them
};

// Every shortcut targets the transform (kills by target find it; in safe mode the tween dies
// silently with the object) and starts with the default ease. "Local" forms work in the
// parent's space.
namespace Tweens {

using Vector3Tweener = std::shared_ptr<Tweener<Vector3>>;
using FloatTweener = std::shared_ptr<Tweener<float>>;

Vector3Tweener Move(Transform* t, const Vector3& to, float duration, bool snapping = false);
Vector3Tweener LocalMove(Transform* t, const Vector3& to, float duration, bool snapping = false);
FloatTweener MoveX(Transform* t, float to, float duration, bool snapping = false);
FloatTweener MoveY(Transform* t, float to, float duration, bool snapping = false);
FloatTweener MoveZ(Transform* t, float to, float duration, bool snapping = false);
FloatTweener LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
FloatTweener LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
FloatTweener LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// `numJumps` arcs (at least 1) of height `jumpPower` on the way to `to`; returns a sequence.
SequencePtr Jump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration,
                 bool snapping = false);
SequencePtr LocalJump(Transform* t, const Vector3& to, float jumpPower, int numJumps,
                      float duration, bool snapping = false);

// From the current position through `waypoints`, at even speed along the path.
TweenPtr Path(Transform* t, std::vector<Vector3> waypoints, float duration,
              PathType type = PathType::Linear);
TweenPtr LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear);

// To the Euler angles `to` (degrees).
TweenPtr Rotate(Transform* t, const Vector3& to, float duration,
                RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Transform* t, const Vector3& to, float duration,
                     RotateMode mode = RotateMode::Fast);

Vector3Tweener Scale(Transform* t, const Vector3& to, float duration);
Vector3Tweener Scale(Transform* t, float to, float duration);  // (to, to, to)
FloatTweener ScaleX(Transform* t, float to, float duration);
FloatTweener ScaleY(Transform* t, float to, float duration);
FloatTweener ScaleZ(Transform* t, float to, float duration);

// A blow in the direction of `punch` that swings back `vibrato` times (negative swings scaled
// by `elasticity`, 0 to 1) and settles where it started.
TweenPtr PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f, bool snapping = false);
TweenPtr PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
TweenPtr PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

// Random offsets of up to `strength` (per axis with a vector), `vibrato` shakes per second,
// each turning up to `randomness` degrees away from the reverse of the last; with `fadeOut`
// they shrink towards the end. Ends where it started.
TweenPtr ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenPtr ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);
TweenPtr ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

}  // namespace Tweens
