#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/system/ProcessReset.h"
#include "engine/tween/ObjectTween.h"

using engine::detail::ObjectTween;
using engine::detail::TweenWorld;

namespace {

Vector3 Position(const Transform& t, bool local) {
    return local ? t.localPosition() : t.position();
}
void SetPosition(Transform& t, const Vector3& p, bool local) {
    if (local)
        t.localPosition(p);
    else
        t.position(p);
}

Vector3 RoundVector(Vector3 v) {
    return TweenValue<Vector3>::Round(v);
}

Tweens::Vector3Tweener MoveImpl(Transform* t, const Vector3& to, float duration, bool snapping,
                                bool local) {
    auto tw = ObjectTween<Vector3>(
        t, [local](const Transform& tr) { return Position(tr, local); },
        [local](Transform& tr, const Vector3& v) { SetPosition(tr, v, local); }, to, duration);
    tw->SetSnapping(snapping);
    return tw;
}

Tweens::FloatTweener MoveAxis(Transform* t, int axis, float to, float duration, bool snapping,
                              bool local) {
    auto tw = ObjectTween<float>(
        t, [axis, local](const Transform& tr) { return Position(tr, local)[axis]; },
        [axis, local](Transform& tr, const float& v) {
            Vector3 p = Position(tr, local);
            p[axis] = v;
            SetPosition(tr, p, local);
        },
        to, duration);
    tw->SetSnapping(snapping);
    return tw;
}

SequencePtr JumpImpl(Transform* t, const Vector3& to, float power, int numJumps, float duration,
                     bool snapping, bool local) {
    if (!t) TweenWorld::Warn("a jump tween was given no transform");
    Ref<Transform> ref(t);
    int jumps = std::max(1, numJumps);
    auto start = std::make_shared<Vector3>();
    auto arc = std::make_shared<ActionTween>(
        duration, Ease::Linear,
        [ref, start, to, power, jumps, snapping, local](float x, int) {
            Transform* tr = ref.get();
            if (!tr) return;
            Vector3 p = Vector3::LerpUnclamped(*start, to, x);
            float u = std::clamp(x, 0.0f, 1.0f) * jumps;
            int k = std::min(static_cast<int>(std::floor(u)), jumps - 1);
            float f = u - k;
            p.y += power * 4.0f * f * (1.0f - f);  // one parabola per jump
            SetPosition(*tr, snapping ? RoundVector(p) : p, local);
        },
        [ref, start, local] {
            Transform* tr = ref.get();
            if (!tr) return false;
            *start = Position(*tr, local);
            return true;
        });
    arc->SetTarget(t);
    auto seq = Tweens::MakeSequence();
    seq->Append(arc);
    seq->SetEase(kDefaultEase);
    seq->SetTarget(t);
    return seq;
}

TweenPtr PathImpl(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                  bool local) {
    if (!t) TweenWorld::Warn("a path tween was given no transform");
    Ref<Transform> ref(t);
    auto path = std::make_shared<engine::detail::TweenPath>();
    auto build = [ref, waypoints, type, local] {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        if (Transform* tr = ref.get()) points.push_back(Position(*tr, local));
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        return engine::detail::TweenPath(std::move(points), type);
    };
    auto tw = Tweens::Run(std::make_shared<ActionTween>(
        duration, kDefaultEase,
        [ref, path, local](float x, int) {
            if (Transform* tr = ref.get()) SetPosition(*tr, path->Evaluate(x), local);
        },
        [ref, path, build] {
            if (!ref.alive()) return false;
            *path = build();
            return true;
        },
        [build] { return build().Length(); }));
    tw->SetTarget(t);
    return tw;
}

// Rotation by Euler angles; Fast mode turns each angle the short way.
class EulerRotateTweener final : public Tweener<Vector3> {
public:
    EulerRotateTweener(Getter g, Setter s, Vector3 to, float duration, RotateMode mode)
        : Tweener<Vector3>(std::move(g), std::move(s), to, duration), mode_(mode) {}

protected:
    void AdjustStartup(Vector3& start, Vector3& end) override {
        if (mode_ != RotateMode::Fast) return;
        for (int i = 0; i < 3; ++i) end[i] = start[i] + MathUtil::DeltaAngle(start[i], end[i]);
    }

private:
    RotateMode mode_;
};

TweenPtr RotateImpl(Transform* t, const Vector3& to, float duration, RotateMode mode, bool local) {
    if (!t) TweenWorld::Warn("a rotation tween was given no transform");
    Ref<Transform> ref(t);
    TweenPtr tw;
    if (mode == RotateMode::Shortest) {
        tw = Tweens::To<Quaternion>(
            [ref, local] {
                Transform* tr = ref.get();
                return tr ? (local ? tr->localRotation() : tr->rotation()) : Quaternion::identity;
            },
            [ref, local](const Quaternion& q) {
                Transform* tr = ref.get();
                if (!tr) return;
                if (local)
                    tr->localRotation(q);
                else
                    tr->rotation(q);
            },
            Quaternion::Euler(to), duration);
    } else {
        tw = Tweens::Run(std::make_shared<EulerRotateTweener>(
            [ref, local] {
                Transform* tr = ref.get();
                return tr ? (local ? tr->localEulerAngles() : tr->eulerAngles()) : Vector3::zero;
            },
            [ref, local](const Vector3& e) {
                Transform* tr = ref.get();
                if (!tr) return;
                if (local)
                    tr->localEulerAngles(e);
                else
                    tr->eulerAngles(e);
            },
            to, duration, mode));
    }
    tw->SetTarget(t);
    return tw;
}

Tweens::FloatTweener ScaleAxis(Transform* t, int axis, float to, float duration) {
    return ObjectTween<float>(
        t, [axis](const Transform& tr) { return tr.localScale()[axis]; },
        [axis](Transform& tr, const float& v) {
            Vector3 s = tr.localScale();
            s[axis] = v;
            tr.localScale(s);
        },
        to, duration);
}

// Which transform property an offset tween (punch, shake) moves.
enum class Channel { Position, Rotation, Scale };

Vector3 ReadChannel(const Transform& t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t.localPosition();
        case Channel::Rotation:
            return t.localEulerAngles();
        case Channel::Scale:
            return t.localScale();
    }
    return Vector3::zero;
}

void WriteChannel(Transform& t, Channel c, const Vector3& v) {
    switch (c) {
        case Channel::Position:
            t.localPosition(v);
            break;
        case Channel::Rotation:
            t.localEulerAngles(v);
            break;
        case Channel::Scale:
            t.localScale(v);
            break;
    }
}

// A tween of `origin + offset(x)` on a channel; the origin is read when it starts.
TweenPtr OffsetTween(Transform* t, Channel channel, float duration, bool snapping,
                     std::function<Vector3(float)> offset, std::function<void()> plan = {}) {
    if (!t) TweenWorld::Warn("a punch or shake tween was given no transform");
    Ref<Transform> ref(t);
    auto origin = std::make_shared<Vector3>();
    auto tw = Tweens::Run(std::make_shared<ActionTween>(
        duration, kDefaultEase,
        [ref, origin, channel, snapping, offset](float x, int) {
            Transform* tr = ref.get();
            if (!tr) return;
            Vector3 v = *origin + offset(x);
            WriteChannel(*tr, channel, snapping ? RoundVector(v) : v);
        },
        [ref, origin, channel, plan] {
            Transform* tr = ref.get();
            if (!tr) return false;
            *origin = ReadChannel(*tr, channel);
            if (plan) plan();
            return true;
        }));
    tw->SetTarget(t);
    return tw;
}

TweenPtr Punch(Transform* t, Channel channel, const Vector3& punch, float duration, int vibrato,
               float elasticity, bool snapping) {
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    return OffsetTween(t, channel, duration, snapping, [punch, swings, back](float x) {
        x = std::clamp(x, 0.0f, 1.0f);
        float s = std::sin(MathUtil::PI * swings * x);
        if (s < 0.0f) s *= back;
        return punch * ((1.0f - x) * s);
    });
}

// Each shake draws from its own seed, so shakes differ from one another.
constexpr std::uint32_t kFirstShakeSeed = 0x5eed;
std::uint32_t g_shakeSeed = kFirstShakeSeed;
const ProcessReset::Entry kProcessReset{"ShakeSeed", [] { g_shakeSeed = kFirstShakeSeed; }};

// Offsets a shake runs through: zero, then `vibrato` per second random kicks, then zero.
std::vector<Vector3> PlanShake(float duration, const Vector3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    std::minstd_rand rng(g_shakeSeed++);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto randomDirection = [&] {
        for (;;) {
            Vector3 v(unit(rng), unit(rng), unit(rng));
            float m = v.sqrMagnitude();
            if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
        }
    };
    int kicks = std::max(1, static_cast<int>(std::lround(duration * std::max(1, vibrato))));
    std::vector<Vector3> offsets{Vector3::zero};
    Vector3 dir = randomDirection();
    for (int i = 0; i < kicks; ++i) {
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / kicks : 1.0f;
        offsets.push_back(Vector3::Scale(dir, strength) * fade);
        Vector3 axis = Vector3::Cross(dir, randomDirection()).normalized();
        if (axis == Vector3::zero) axis = Vector3::up;
        float angle = unit(rng) * std::clamp(randomness, 0.0f, 180.0f);
        dir = Quaternion::AngleAxis(angle, axis) * (-dir);
    }
    offsets.push_back(Vector3::zero);
    return offsets;
}

TweenPtr Shake(Transform* t, Channel channel, float duration, const Vector3& strength, int vibrato,
               float randomness, bool snapping, bool fadeOut) {
    auto offsets = std::make_shared<std::vector<Vector3>>();
    return OffsetTween(
        t, channel, duration, snapping,
        [offsets](float x) {
            if (offsets->size() < 2) return Vector3::zero;
            float f = std::clamp(x, 0.0f, 1.0f) * static_cast<float>(offsets->size() - 1);
            std::size_t k = std::min(static_cast<std::size_t>(f), offsets->size() - 2);
            return Vector3::LerpUnclamped((*offsets)[k], (*offsets)[k + 1], f - k);
        },
        [offsets, duration, strength, vibrato, randomness, fadeOut] {
            *offsets = PlanShake(duration, strength, vibrato, randomness, fadeOut);
        });
}

}  // namespace

namespace Tweens {

Vector3Tweener Move(Transform* t, const Vector3& to, float duration, bool snapping) {
    return MoveImpl(t, to, duration, snapping, false);
}
Vector3Tweener LocalMove(Transform* t, const Vector3& to, float duration, bool snapping) {
    return MoveImpl(t, to, duration, snapping, true);
}
FloatTweener MoveX(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 0, to, duration, snapping, false);
}
FloatTweener MoveY(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 1, to, duration, snapping, false);
}
FloatTweener MoveZ(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 2, to, duration, snapping, false);
}
FloatTweener LocalMoveX(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 0, to, duration, snapping, true);
}
FloatTweener LocalMoveY(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 1, to, duration, snapping, true);
}
FloatTweener LocalMoveZ(Transform* t, float to, float duration, bool snapping) {
    return MoveAxis(t, 2, to, duration, snapping, true);
}

SequencePtr Jump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration,
                 bool snapping) {
    return JumpImpl(t, to, jumpPower, numJumps, duration, snapping, false);
}
SequencePtr LocalJump(Transform* t, const Vector3& to, float jumpPower, int numJumps,
                      float duration, bool snapping) {
    return JumpImpl(t, to, jumpPower, numJumps, duration, snapping, true);
}

TweenPtr Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathImpl(t, std::move(waypoints), duration, type, false);
}
TweenPtr LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathImpl(t, std::move(waypoints), duration, type, true);
}

TweenPtr Rotate(Transform* t, const Vector3& to, float duration, RotateMode mode) {
    return RotateImpl(t, to, duration, mode, false);
}
TweenPtr LocalRotate(Transform* t, const Vector3& to, float duration, RotateMode mode) {
    return RotateImpl(t, to, duration, mode, true);
}

Vector3Tweener Scale(Transform* t, const Vector3& to, float duration) {
    return ObjectTween<Vector3>(
        t, [](const Transform& tr) { return tr.localScale(); },
        [](Transform& tr, const Vector3& v) { tr.localScale(v); }, to, duration);
}
Vector3Tweener Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}
FloatTweener ScaleX(Transform* t, float to, float duration) {
    return ScaleAxis(t, 0, to, duration);
}
FloatTweener ScaleY(Transform* t, float to, float duration) {
    return ScaleAxis(t, 1, to, duration);
}
FloatTweener ScaleZ(Transform* t, float to, float duration) {
    return ScaleAxis(t, 2, to, duration);
}

TweenPtr PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                       float elasticity, bool snapping) {
    return Punch(t, Channel::Position, punch, duration, vibrato, elasticity, snapping);
}
TweenPtr PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity, false);
}
TweenPtr PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato,
                       float elasticity) {
    return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity, false);
}

TweenPtr ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         snapping, fadeOut);
}
TweenPtr ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut) {
    return Shake(t, Channel::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}
TweenPtr ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return Shake(t, Channel::Rotation, duration, Vector3(strength, strength, strength), vibrato,
                 randomness, false, fadeOut);
}
TweenPtr ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake(t, Channel::Scale, duration, Vector3(strength, strength, strength), vibrato,
                 randomness, false, fadeOut);
}

}  // namespace Tweens
