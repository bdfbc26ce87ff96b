/*
 * Wraps the tween library in one-call helpers for images, texts, transforms, rectangles, cameras
 * and plain values. The helpers build on each other: a form with a start value typically writes it
 * to the target and calls the form without one, and a velocity form turns the distance into a
 * duration and calls the time form. The base forms call Ready(), which fetches the TweenManager
 * asset and sets the library up once, then create the tween and pass it through Timed() to choose
 * scaled or unscaled time. The canned animations at the end combine these pieces with fixed
 * values.
 */
#include "core/tween/TweenManager.h"

#include <cmath>

#include "core/data/LoadSource.h"
#include "core/utils/Master.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/ObjectTween.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/ui/UiTweens.h"

using engine::detail::ObjectTween;
using VQ_Library::Common::Master;

namespace {

// The two flags are separate from the asset reference because a missing asset is looked for again
// on later calls, while the library set-up and the error line must not be repeated.
struct FacadeState {
    Ref<TweenManager> ins;
    bool libraryReady = false;
    bool missingLogged = false;
};

FacadeState& State() {
    static FacadeState state;
    return state;
}

// Puts the tween on unscaled time when asked (scaled otherwise).
template <class P>
P Timed(P tween, bool unscaled) {
    // The caller's pointer type is kept, so a jump comes back as a SequencePtr and can still be
    // used as a sequence.
    tween->SetUpdate(unscaled);
    return tween;
}

// Calls Ins() for its side effect. It comes before the first use of Tweens in a helper, so
// whichever helper runs first sets the library up.
void Ready() {
    TweenManager::Ins();
}

// Gives zero for a null transform. The velocity helpers therefore test for null themselves and use
// the target as the start; zero would give them a false distance from the origin.
Vector3 Position(const Transform* t, bool isLocal) {
    if (!t) return Vector3::zero;
    return isLocal ? t->localPosition() : t->position();
}

void SetPosition(Transform* t, const Vector3& p, bool isLocal) {
    if (!t) return;
    if (isLocal)
        t->localPosition(p);
    else
        t->position(p);
}

void SetAnchored(RectTransform* rect, const Vector2& v) {
    if (rect) rect->anchoredPosition(v);
}

void SetLocalScale(Transform* t, const Vector3& s) {
    if (t) t->localScale(s);
}

// Axis 0 is x and any other value is y, the convention shared by the other axis helpers for
// anchors and moves.
TweenPtr AnchorAxis(RectTransform* rect, int axis, float to, float duration, bool unscaled) {
    Ready();
    auto tw =
        axis == 0 ? Tweens::AnchorPosX(rect, to, duration) : Tweens::AnchorPosY(rect, to, duration);
    return Timed(tw, unscaled);
}

void SetAnchorAxis(RectTransform* rect, int axis, float value) {
    if (!rect) return;
    // The conditional below yields an lvalue, so the assignment changes v.x or v.y itself and the
    // other coordinate is written back as it was.
    Vector2 v = rect->anchoredPosition();
    (axis == 0 ? v.x : v.y) = value;
    rect->anchoredPosition(v);
}

float AnchorAxisValue(const RectTransform* rect, int axis) {
    if (!rect) return 0.0f;
    Vector2 v = rect->anchoredPosition();
    return axis == 0 ? v.x : v.y;
}

// Tweens a single coordinate, so the other ones are left free for a second tween on the same
// transform.
TweenPtr MoveAxis(Transform* t, int axis, float to, float duration, bool isLocal, bool unscaled) {
    Ready();
    TweenPtr tw;
    if (axis == 0)
        tw = isLocal ? Tweens::LocalMoveX(t, to, duration) : Tweens::MoveX(t, to, duration);
    else
        tw = isLocal ? Tweens::LocalMoveY(t, to, duration) : Tweens::MoveY(t, to, duration);
    return Timed(tw, unscaled);
}

void SetPositionAxis(Transform* t, int axis, float value, bool isLocal) {
    if (!t) return;
    // Reading and writing must use the same space; a world position written back as a local one
    // would also move the two coordinates meant to stay.
    Vector3 p = Position(t, isLocal);
    p[axis] = value;
    SetPosition(t, p, isLocal);
}

}  // namespace

// --- set-up ---

TweenManager* TweenManager::Ins() {
    // Returns null while the asset is missing. The tween helpers ignore the result, so they work
    // without the asset.
    if (!State().ins) Setup();
    return State().ins.get();
}

void TweenManager::Setup() {
    FacadeState& state = State();
    state.ins = VQ_Library::Common::LoadSource::LoadObject<TweenManager>(kResourceName);
    if (!state.ins && !state.missingLogged) {
        state.missingLogged = true;
        Debug::LogError(
            "TweenManager: no data asset \"{}\" found; create a TweenManager asset named \"{}\" "
            "in the Resources folder",
            kResourceName, kResourceName);
    }
    // Runs whether or not the asset was found, and once per process state, so a repeated search
    // for the asset does not initialise the library again.
    if (!state.libraryReady) {
        state.libraryReady = true;
        Tweens::Init(false, true, LogBehaviour::Verbose).SetCapacity(250, 1000);
    }
}

// Seconds needed to cover a distance at a constant velocity: 10 units at 4 per second take 2.5 s.
// A zero or negative velocity or distance gives 0. The comparisons are written negated so that
// NaN, which fails any comparison, also ends up at 0 and not in the division.
float TweenManager::VelocityDuration(float distance, float velocity) {
    if (!(velocity > 0.0f) || !(distance > 0.0f) || !std::isfinite(distance)) return 0.0f;
    return distance / velocity;
}

// --- UI images ---

TweenPtr TweenManager::TweenFillImageTime(Image* image, float to, float duration, bool unscaled) {
    Ready();
    return Timed(Tweens::Fill(image, to, duration), unscaled);
}
TweenPtr TweenManager::TweenFillImageTime(Image* image, float start, float to, float duration,
                                          bool unscaled) {
    // The start value is written during this call, so the image shows it before the tween takes
    // its first step.
    if (image) image->fillAmount(start);
    return TweenFillImageTime(image, to, duration, unscaled);
}
TweenPtr TweenManager::TweenFillImageVelocity(Image* image, float to, float velocity,
                                              bool unscaled) {
    // A null image counts as already being at the target, which makes the distance and so the
    // duration 0. The other velocity helpers follow the same rule.
    const float from = image ? image->fillAmount() : to;
    // The velocity is in fill units per second: from 0.25 to 1.0 at 0.5 the distance is 0.75 and
    // the duration 1.5 s. The absolute value makes emptying work like filling.
    return TweenFillImageTime(image, to, VelocityDuration(std::fabs(to - from), velocity),
                              unscaled);
}
TweenPtr TweenManager::TweenFillImageVelocity(Image* image, float start, float to, float velocity,
                                              bool unscaled) {
    // Must come before the call below, which reads the current fill back as its starting point.
    if (image) image->fillAmount(start);
    return TweenFillImageVelocity(image, to, velocity, unscaled);
}
// With four arguments, a bool in last place selects this overload and a float the one with a start
// value: (image, 1.0f, 0.3f, true) fades from the present alpha to 1 in 0.3 s on unscaled time.
TweenPtr TweenManager::TweenChangeAlphaImage(Image* image, float to, float duration,
                                             bool unscaled) {
    Ready();
    return Timed(Tweens::Fade(image, to, duration), unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaImage(Image* image, float start, float to, float duration,
                                             bool unscaled) {
    Master::ChangeAlpha(image, start);
    return TweenChangeAlphaImage(image, to, duration, unscaled);
}
TweenPtr TweenManager::TweenColorImage(Image* image, const Color& to, float duration,
                                       bool unscaled) {
    Ready();
    return Timed(Tweens::ColorTo(image, to, duration), unscaled);
}
TweenPtr TweenManager::TweenColorImage(Image* image, const Color& start, const Color& to,
                                       float duration, bool unscaled) {
    // The whole colour is replaced, alpha included, unlike the alpha helpers, which are given just
    // that one channel.
    if (image) image->color(start);
    return TweenColorImage(image, to, duration, unscaled);
}

// --- UI texts ---

TweenPtr TweenManager::TweenerColorText(Text* text, const Color& to, float duration,
                                        bool unscaled) {
    Ready();
    return Timed(Tweens::ColorTo(text, to, duration), unscaled);
}
TweenPtr TweenManager::TweenerColorText(Text* text, const Color& start, const Color& to,
                                        float duration, bool unscaled) {
    if (text) text->color(start);
    return TweenerColorText(text, to, duration, unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaText(Text* text, float to, float duration, bool unscaled) {
    Ready();
    return Timed(Tweens::Fade(text, to, duration), unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaText(Text* text, float start, float to, float duration,
                                            bool unscaled) {
    Master::ChangeAlpha(text, start);
    return TweenChangeAlphaText(text, to, duration, unscaled);
}
TweenPtr TweenManager::TweenRunTextTime(Text* text, const std::string& st, float duration,
                                        bool unscaled) {
    Ready();
    auto tw = Tweens::TypeText(text, st, duration);
    // Linear easing makes the letters appear at an even rate, which the seconds-per-letter form
    // below relies on.
    tw->SetEase(Ease::Linear);
    return Timed(tw, unscaled);
}
// The parameter is a time per letter, not a speed, so a larger value types more slowly: 20 visible
// characters at 0.05 take 1 s. A text without visible characters gives a duration of 0.
TweenPtr TweenManager::TweenRunTextVelocity(Text* text, const std::string& st,
                                            float secondPerLetter, bool unscaled) {
    return TweenRunTextTime(
        text, st,
        static_cast<float>(engine::detail::VisibleCharacterCount(st, false)) * secondPerLetter,
        unscaled);
}

// --- canvas groups and sprites ---

TweenPtr TweenManager::TweenChangeAlphaCanvasGroup(CanvasGroup* cvg, float to, float duration,
                                                   bool unscaled) {
    Ready();
    return Timed(Tweens::Fade(cvg, to, duration), unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaCanvasGroup(CanvasGroup* cvg, float start, float to,
                                                   float duration, bool unscaled) {
    // A call such as (group, 1.0f, 0.0f, 0.5f) lands in this overload, because its last argument
    // is a float: it sets alpha 1 and fades to 0 in 0.5 s.
    if (cvg) cvg->alpha(start);
    return TweenChangeAlphaCanvasGroup(cvg, to, duration, unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaSpriteRend(SpriteRenderer* spriteRen, float to,
                                                  float duration, bool unscaled) {
    Ready();
    return Timed(Tweens::Fade(spriteRen, to, duration), unscaled);
}
TweenPtr TweenManager::TweenChangeAlphaSpriteRend(SpriteRenderer* spriteRen, float start, float to,
                                                  float duration, bool unscaled) {
    Master::ChangeAlpha(spriteRen, start);
    return TweenChangeAlphaSpriteRend(spriteRen, to, duration, unscaled);
}
TweenPtr TweenManager::TweenColorSpriteRend(SpriteRenderer* spriteRen, const Color& start,
                                            const Color& to, float duration, bool unscaled) {
    Ready();
    if (spriteRen) spriteRen->color(start);
    return Timed(Tweens::ColorTo(spriteRen, to, duration), unscaled);
}

// --- local scale ---

TweenPtr TweenManager::TweenScaleTime(Transform* trans, const Vector3& to, float duration,
                                      bool unscaled) {
    Ready();
    return Timed(Tweens::Scale(trans, to, duration), unscaled);
}
TweenPtr TweenManager::TweenScaleTime(Transform* trans, const Vector3& start, const Vector3& to,
                                      float duration, bool unscaled) {
    SetLocalScale(trans, start);
    return TweenScaleTime(trans, to, duration, unscaled);
}
// One number stands for a uniform scale, so x, y and z all go to the same value and earlier
// proportions are lost.
TweenPtr TweenManager::TweenScaleTime(Transform* trans, float to, float duration, bool unscaled) {
    return TweenScaleTime(trans, Vector3(to, to, to), duration, unscaled);
}
TweenPtr TweenManager::TweenScaleTime(Transform* trans, float start, float to, float duration,
                                      bool unscaled) {
    return TweenScaleTime(trans, Vector3(start, start, start), Vector3(to, to, to), duration,
                          unscaled);
}
TweenPtr TweenManager::TweenScaleY(Transform* trans, float to, float duration, bool unscaled) {
    Ready();
    // Taken once, when the tween is created. Each step writes these x and z values back, so
    // another change to them during the tween is overwritten. For a null transform the value is
    // just a placeholder.
    const Vector3 kept = trans ? trans->localScale() : Vector3::one;
    auto tw = ObjectTween<float>(
        trans, [](const Transform& t) { return t.localScale().y; },
        [kept](Transform& t, const float& y) { t.localScale(Vector3(kept.x, y, kept.z)); }, to,
        duration);
    return Timed(tw, unscaled);
}
TweenPtr TweenManager::TweenScaleY(Transform* trans, float start, float to, float duration,
                                   bool unscaled) {
    if (trans) {
        // Changes y alone, so the x and z that the call below remembers are the ones the transform
        // already had.
        Vector3 s = trans->localScale();
        s.y = start;
        trans->localScale(s);
    }
    return TweenScaleY(trans, to, duration, unscaled);
}
// Another name for the uniform TweenScaleTime; a change there applies here too.
TweenPtr TweenManager::TweenScale(Transform* trans, float to, float duration, bool unscaled) {
    return TweenScaleTime(trans, to, duration, unscaled);
}
TweenPtr TweenManager::TweenScale(Transform* trans, float start, float to, float duration,
                                  bool unscaled) {
    return TweenScaleTime(trans, start, to, duration, unscaled);
}
TweenPtr TweenManager::TweenScaleVelocity(Transform* trans, float to, float velocity,
                                          bool unscaled) {
    // The distance is measured on x alone, although all three axes are tweened. From (1, 3, 1) to
    // 2 at velocity 2, x has 1 to go, so every axis takes 0.5 s. If x is already at the target,
    // the duration is 0 for the other axes as well.
    const float from = trans ? trans->localScale().x : to;
    return TweenScaleTime(trans, to, VelocityDuration(std::fabs(to - from), velocity), unscaled);
}
TweenPtr TweenManager::TweenScaleVelocity(Transform* trans, float start, float to, float velocity,
                                          bool unscaled) {
    // Makes the scale uniform first, so the x read by the call below stands for all three axes.
    SetLocalScale(trans, Vector3(start, start, start));
    return TweenScaleVelocity(trans, to, velocity, unscaled);
}

// --- UI rectangles ---

TweenPtr TweenManager::TweenSizeDelta(RectTransform* rect, const Vector2& to, float duration,
                                      bool unscaled) {
    Ready();
    return Timed(Tweens::SizeDelta(rect, to, duration), unscaled);
}
TweenPtr TweenManager::TweenSizeDelta(RectTransform* rect, const Vector2& start, const Vector2& to,
                                      float duration, bool unscaled) {
    if (rect) rect->sizeDelta(start);
    return TweenSizeDelta(rect, to, duration, unscaled);
}
TweenPtr TweenManager::TweenSizeDeltaY(RectTransform* rect, float to, float duration,
                                       bool unscaled) {
    Ready();
    // The setter reads the present width at each step, so the width may change or be tweened at
    // the same time; TweenScaleY, in contrast, fixes its other axes at the start.
    auto tw = ObjectTween<float>(
        rect, [](const RectTransform& r) { return r.sizeDelta().y; },
        [](RectTransform& r, const float& y) { r.sizeDelta(Vector2(r.sizeDelta().x, y)); }, to,
        duration);
    return Timed(tw, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTime(RectTransform* rect, const Vector2& to, float duration,
                                           bool unscaled) {
    Ready();
    return Timed(Tweens::AnchorPos(rect, to, duration), unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTime(RectTransform* rect, const Vector2& start,
                                           const Vector2& to, float duration, bool unscaled) {
    SetAnchored(rect, start);
    return TweenMoveAnchorTime(rect, to, duration, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocity(RectTransform* rect, const Vector2& to,
                                               float velocity, bool unscaled) {
    // The distance is the straight line between the anchored positions: from (0, 0) to (300, 400)
    // at 250 per second it is 500, so the move takes 2 s.
    const Vector2 from = rect ? rect->anchoredPosition() : to;
    return TweenMoveAnchorTime(rect, to, VelocityDuration(Vector2::Distance(from, to), velocity),
                               unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocity(RectTransform* rect, const Vector2& start,
                                               const Vector2& to, float velocity, bool unscaled) {
    SetAnchored(rect, start);
    return TweenMoveAnchorVelocity(rect, to, velocity, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTimeX(RectTransform* rect, float to, float duration,
                                            bool unscaled) {
    return AnchorAxis(rect, 0, to, duration, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTimeX(RectTransform* rect, float start, float to,
                                            float duration, bool unscaled) {
    // The other coordinate stays where it is; the start value moves the rectangle along x alone.
    SetAnchorAxis(rect, 0, start);
    return AnchorAxis(rect, 0, to, duration, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTimeY(RectTransform* rect, float to, float duration,
                                            bool unscaled) {
    return AnchorAxis(rect, 1, to, duration, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorTimeY(RectTransform* rect, float start, float to,
                                            float duration, bool unscaled) {
    SetAnchorAxis(rect, 1, start);
    return AnchorAxis(rect, 1, to, duration, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocityX(RectTransform* rect, float to, float velocity,
                                                bool unscaled) {
    // The null test matters because AnchorAxisValue gives 0 for a null rectangle, which would turn
    // the distance into the size of the target value itself.
    const float d = std::fabs(to - (rect ? AnchorAxisValue(rect, 0) : to));
    return AnchorAxis(rect, 0, to, VelocityDuration(d, velocity), unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocityX(RectTransform* rect, float start, float to,
                                                float velocity, bool unscaled) {
    // Has to precede the call below, which measures the distance from the position set here.
    SetAnchorAxis(rect, 0, start);
    return TweenMoveAnchorVelocityX(rect, to, velocity, unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocityY(RectTransform* rect, float to, float velocity,
                                                bool unscaled) {
    // The same calculation as for x, on y: from 100 to -50 at 300 per second the distance is 150
    // and the duration 0.5 s.
    const float d = std::fabs(to - (rect ? AnchorAxisValue(rect, 1) : to));
    return AnchorAxis(rect, 1, to, VelocityDuration(d, velocity), unscaled);
}
TweenPtr TweenManager::TweenMoveAnchorVelocityY(RectTransform* rect, float start, float to,
                                                float velocity, bool unscaled) {
    SetAnchorAxis(rect, 1, start);
    return TweenMoveAnchorVelocityY(rect, to, velocity, unscaled);
}

// --- moves and jumps ---

TweenPtr TweenManager::TweenMoveTime(Transform* trans, const Vector3& to, float duration,
                                     bool isLocal, bool unscaled) {
    Ready();
    auto tw = isLocal ? Tweens::LocalMove(trans, to, duration) : Tweens::Move(trans, to, duration);
    return Timed(tw, unscaled);
}
TweenPtr TweenManager::TweenMoveTime(Transform* trans, const Vector3& start, const Vector3& to,
                                     float duration, bool isLocal, bool unscaled) {
    // The flag isLocal applies to both the start and the target, so the two must be given in the
    // same space.
    SetPosition(trans, start, isLocal);
    return TweenMoveTime(trans, to, duration, isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocity(Transform* trans, const Vector3& to, float velocity,
                                         bool isLocal, bool unscaled) {
    // Measured in the space the move runs in. With a scaled parent the same move has different
    // local and world lengths, and the velocity counts in units of the chosen space.
    const Vector3 from = trans ? Position(trans, isLocal) : to;
    return TweenMoveTime(trans, to, VelocityDuration(Vector3::Distance(from, to), velocity),
                         isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocity(Transform* trans, const Vector3& start, const Vector3& to,
                                         float velocity, bool isLocal, bool unscaled) {
    SetPosition(trans, start, isLocal);
    return TweenMoveVelocity(trans, to, velocity, isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocityX(Transform* trans, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    // Takes just the x distance into account and tweens x alone, so a y move with its own velocity
    // can run beside it and end at a different time.
    const float d = std::fabs(to - (trans ? Position(trans, isLocal).x : to));
    return MoveAxis(trans, 0, to, VelocityDuration(d, velocity), isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocityX(Transform* trans, float start, float to, float velocity,
                                          bool isLocal, bool unscaled) {
    // Changes x in the chosen space and keeps the other two coordinates, then the distance is
    // taken from there.
    SetPositionAxis(trans, 0, start, isLocal);
    return TweenMoveVelocityX(trans, to, velocity, isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocityY(Transform* trans, float to, float velocity, bool isLocal,
                                          bool unscaled) {
    const float d = std::fabs(to - (trans ? Position(trans, isLocal).y : to));
    return MoveAxis(trans, 1, to, VelocityDuration(d, velocity), isLocal, unscaled);
}
TweenPtr TweenManager::TweenMoveVelocityY(Transform* trans, float start, float to, float velocity,
                                          bool isLocal, bool unscaled) {
    SetPositionAxis(trans, 1, start, isLocal);
    return TweenMoveVelocityY(trans, to, velocity, isLocal, unscaled);
}
SequencePtr TweenManager::TweenJumpTime(Transform* trans, const Vector3& to, float jumpPower,
                                        int numJump, float duration, bool isLocal, bool unscaled) {
    Ready();
    // A jump is a sequence and not a plain tween, hence the different return type, but the time
    // setting is applied to it in the same way.
    auto seq = isLocal ? Tweens::LocalJump(trans, to, jumpPower, numJump, duration)
                       : Tweens::Jump(trans, to, jumpPower, numJump, duration);
    return Timed(seq, unscaled);
}
SequencePtr TweenManager::TweenJumpTime(Transform* trans, const Vector3& start, const Vector3& to,
                                        float jumpPower, int numJump, float duration, bool isLocal,
                                        bool unscaled) {
    SetPosition(trans, start, isLocal);
    return TweenJumpTime(trans, to, jumpPower, numJump, duration, isLocal, unscaled);
}
SequencePtr TweenManager::TweenJumpVelocity(Transform* trans, const Vector3& to, float jumpPower,
                                            int numJump, float velocity, bool isLocal,
                                            bool unscaled) {
    // The duration comes from the straight line between start and target. Neither jumpPower nor
    // numJump counts: 6 units at velocity 3 take 2 s with one jump or with four, so more jumps
    // look quicker.
    const Vector3 from = trans ? Position(trans, isLocal) : to;
    return TweenJumpTime(trans, to, jumpPower, numJump,
                         VelocityDuration(Vector3::Distance(from, to), velocity), isLocal,
                         unscaled);
}
SequencePtr TweenManager::TweenJumpVelocity(Transform* trans, const Vector3& start,
                                            const Vector3& to, float jumpPower, int numJump,
                                            float velocity, bool isLocal, bool unscaled) {
    SetPosition(trans, start, isLocal);
    return TweenJumpVelocity(trans, to, jumpPower, numJump, velocity, isLocal, unscaled);
}

// --- rotations and shakes ---

TweenPtr TweenManager::TweenRotate(Transform* trans, const Vector3& to, float duration,
                                   RotateMode mode, bool isLocal, bool unscaled) {
    Ready();
    auto tw = isLocal ? Tweens::LocalRotate(trans, to, duration, mode)
                      : Tweens::Rotate(trans, to, duration, mode);
    return Timed(tw, unscaled);
}
TweenPtr TweenManager::TweenRotate(Transform* trans, const Vector3& start, const Vector3& to,
                                   float duration, RotateMode mode, bool isLocal, bool unscaled) {
    // The start angles go to the same space, local or world, that the tween below uses; otherwise
    // a rotated parent would make the first step start from a different pose.
    if (trans) {
        if (isLocal)
            trans->localEulerAngles(start);
        else
            trans->eulerAngles(start);
    }
    return TweenRotate(trans, to, duration, mode, isLocal, unscaled);
}
TweenPtr TweenManager::TweenShake(Transform* trans, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut, bool unscaled) {
    Ready();
    return Timed(
        Tweens::ShakePosition(trans, duration, strength, vibrato, randomness, snapping, fadeOut),
        unscaled);
}

// --- camera ---

TweenPtr TweenManager::TweenOrthoCameraSize(Camera* camera, float to, float duration,
                                            bool unscaled) {
    Ready();
    return Timed(Tweens::OrthoSize(camera, to, duration), unscaled);
}
TweenPtr TweenManager::TweenOrthoCameraSizeVelocity(Camera* camera, float to, float velocity,
                                                    bool unscaled) {
    // The velocity is in orthographic size units per second: from 5 to 8 at 6 the zoom takes 0.5
    // s.
    const float from = camera ? camera->orthographicSize() : to;
    return TweenOrthoCameraSize(camera, to, VelocityDuration(std::fabs(to - from), velocity),
                                unscaled);
}

// --- delays, values and eases ---

TweenPtr TweenManager::TweenDelay(float delayTime, std::function<void()> callback, bool unscaled) {
    Ready();
    // The time choice goes straight into DelayedCall, so Timed() is not needed here.
    return Tweens::DelayedCall(delayTime, std::move(callback), unscaled);
}
TweenPtr TweenManager::TweenFloatTime(float from, float to, float duration,
                                      std::function<void(float)> onUpdate) {
    Ready();
    // Has no target object and no choice of unscaled time: the value reaches the caller through
    // onUpdate alone, so whatever that function captures has to live as long as the tween.
    return Tweens::Value<float>(from, to, duration, std::move(onUpdate));
}
TweenPtr TweenManager::TweenFloatVelocity(float from, float to, float velocity,
                                          std::function<void(float)> onUpdate) {
    // From 2 to 10 at velocity 4 the distance is 8 and the duration 2 s; with equal ends or a
    // velocity of 0 the duration is 0.
    return TweenFloatTime(from, to, VelocityDuration(std::fabs(to - from), velocity),
                          std::move(onUpdate));
}
// A direct calculation that creates no tween, so it does without Ready() and works before the
// library is set up.
float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage, Ease ease) {
    return Easing::Value(from, to, lifetimePercentage, ease);
}
float TweenManager::TweenEasedValue(float from, float to, float lifetimePercentage,
                                    const EaseFunction& curve) {
    return Easing::Value(from, to, lifetimePercentage, curve);
}

// --- kills ---

void TweenManager::KillTween(const TweenPtr& tween) {
    // Null and tweens no longer active are passed over, so a caller can hand in a stored pointer
    // without testing it.
    if (!tween || !tween->IsActive()) return;
    tween->Pause();
    tween->Kill(false);
}
void TweenManager::KillAllTween() {
    // Also sets the library up when this is the first helper to be called.
    Ready();
    Tweens::KillAll(false);
}

// --- canned animations ---

TweenPtr TweenManager::ScaleToShow(GameObject* obj) {
    Transform* t = obj ? obj->transform() : nullptr;
    // The object is put to scale zero during this call and is then tweened to exactly one,
    // whatever its scale was before. It is not activated here.
    auto tw = TweenScaleTime(t, Vector3::zero, Vector3::one, 0.4f);
    // OutBack overshoots the target and settles back, so the object briefly grows beyond scale
    // one.
    tw->SetEase(Ease::OutBack);
    return tw;
}
TweenPtr TweenManager::ScaleToHide(GameObject* obj) {
    Transform* t = obj ? obj->transform() : nullptr;
    // Starts from scale one even if the object had another scale, and ends at zero with the object
    // still active; a caller that wants it inactive can do so on completion.
    auto tw = TweenScaleTime(t, Vector3::one, Vector3::zero, 0.4f);
    // InBack first moves a little away from the target, so the object swells slightly before it
    // shrinks.
    tw->SetEase(Ease::InBack);
    return tw;
}
SequencePtr TweenManager::ShakeFail(Transform* trans) {
    Ready();
    auto seq = Tweens::MakeSequence();
    // Swings to 15, to -15 and back to 0 degrees around z in 0.4 s altogether. The middle step
    // covers 30 degrees and gets twice the time of the others, which keeps the average speed at
    // 150 degrees per second for an object that starts upright. It ends at local rotation zero, so
    // an earlier tilt is not restored.
    seq->Append(Tweens::LocalRotate(trans, Vector3(0, 0, 15), 0.1f, RotateMode::Shortest));
    seq->Append(Tweens::LocalRotate(trans, Vector3(0, 0, -15), 0.2f, RotateMode::Shortest));
    seq->Append(Tweens::LocalRotate(trans, Vector3(0, 0, 0), 0.1f, RotateMode::Shortest));
    return seq;
}
void TweenManager::ScaleConfirm(Transform* trans, std::function<void()> onComplete) {
    Ready();
    // The transform can be destroyed while it grows, so the callback keeps a Ref and asks for the
    // pointer again when the shrinking starts.
    Ref<Transform> ref(trans);
    auto grow = Tweens::Scale(trans, Vector3(1.35f, 1.35f, 1.35f), 0.2f);
    grow->OnComplete([ref, onComplete = std::move(onComplete)] {
        auto back = Tweens::Scale(ref.get(), Vector3::one, 0.1f);
        // Attached to the second tween, so it runs after the shrink, about 0.3 s after the call
        // and not at the peak of 1.35.
        if (onComplete) back->OnComplete(onComplete);
    });
}
SequencePtr TweenManager::JumpTo(Transform* trans, const Vector3& to) {
    // The target is a world position, since isLocal is false; one jump of power 3 in 0.5 s.
    return TweenJumpTime(trans, to, 3.0f, 1, 0.5f, false);
}
void TweenManager::FallToGroundAnim(Transform* trans) {
    Ready();
    // Ends the tweens already running on this transform, so that an older scale tween does not
    // write against the squash. Moves and rotations that have it as their target end too.
    Tweens::KillByTarget(trans, false);
    auto seq = Tweens::MakeSequence();
    // Wide and flat, then narrow and tall, then back to one, in 0.25 s altogether. The last step
    // goes to scale one and not to the scale the object had before.
    seq->Append(Tweens::Scale(trans, Vector3(1.1f, 0.9f, 1.0f), 0.1f));
    seq->Append(Tweens::Scale(trans, Vector3(0.9f, 1.1f, 1.0f), 0.1f));
    seq->Append(Tweens::Scale(trans, Vector3::one, 0.05f));
}

namespace {
// Drops the asset reference and clears both flags, so the next helper call searches for the asset,
// may log its absence again and initialises the library anew.
const ProcessReset::Entry kProcessReset{"TweenManager", [] { State() = {}; }};
}  // namespace
