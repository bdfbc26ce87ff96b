// TweenManager: the tween facade, a data asset loaded by name on first use that sets the
// tweening library up (recycling off, safe mode on, verbose logging, room for 250 tweens and
// 1000 sequences) and offers shortcuts over it: fades, colours, fills, typed texts, scales,
// moves, jumps, rotations, shakes, UI anchor and size moves, camera size, delays, value tweens,
// eased values, kills and canned animations. Depends on engine/tween, engine/ui, engine/fx,
// engine/camera and LoadSource.
//
// The shortcuts need no instance: each one makes sure the library is set up and then works,
// whether or not the asset exists. "Start forms" take a `start` value, set the property to it
// at once and then tween from there. "Velocity forms" take a speed in units per second in place
// of a duration: duration = distance from the current value to the target / velocity; a
// velocity of 0 or less, or a distance of 0, gives a tween that completes at once.
#pragma once

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/DataAsset.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TweenManager : public DataAsset {
public:
    // The resource name the asset is registered under.
    static constexpr const char* kResourceName = "TweenManager";

    // The asset (none when it is not registered); runs Setup while none is stored.
    static TweenManager* Ins();
    // Loads the asset; the first time, sets the library up. A missing asset is logged once.
    static void Setup();

    // --- UI images ---
    static TweenPtr TweenFillImageTime(Image* image, float to, float duration,
                                       bool isUsingUnscaleTime = false);
    static TweenPtr TweenFillImageTime(Image* image, float start, float to, float duration,
                                       bool isUsingUnscaleTime = false);
    static TweenPtr TweenFillImageVelocity(Image* image, float to, float velocity,
                                           bool isUsingUnscaleTime = false);
    static TweenPtr TweenFillImageVelocity(Image* image, float start, float to, float velocity,
                                           bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaImage(Image* image, float to, float duration,
                                          bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaImage(Image* image, float start, float to, float duration,
                                          bool isUsingUnscaleTime = false);
    static TweenPtr TweenColorImage(Image* image, const Color& to, float duration,
                                    bool isUsingUnscaleTime = false);
    static TweenPtr TweenColorImage(Image* image, const Color& start, const Color& to,
                                    float duration, bool isUsingUnscaleTime = false);

    // --- UI texts (one label class serves plain and rich labels) ---
    static TweenPtr TweenerColorText(Text* text, const Color& to, float duration,
                                     bool isUsingUnscaleTime = false);
    static TweenPtr TweenerColorText(Text* text, const Color& start, const Color& to,
                                     float duration, bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaText(Text* text, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaText(Text* text, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    // Types `st` into the label letter by letter over `duration`, linear; tags stay whole.
    static TweenPtr TweenRunTextTime(Text* text, const std::string& st, float duration,
                                     bool isUsingUnscaleTime = false);
    // The same with duration = letters of `st` x secondPerLetter.
    static TweenPtr TweenRunTextVelocity(Text* text, const std::string& st, float secondPerLetter,
                                         bool isUsingUnscaleTime = false);

    // --- canvas groups and sprites ---
    static TweenPtr TweenChangeAlphaCanvasGroup(CanvasGroup* cvg, float to, float duration,
                                                bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaCanvasGroup(CanvasGroup* cvg, float start, float to,
                                                float duration, bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaSpriteRend(SpriteRenderer* spriteRen, float to, float duration,
                                               bool isUsingUnscaleTime = false);
    static TweenPtr TweenChangeAlphaSpriteRend(SpriteRenderer* spriteRen, float start, float to,
                                               float duration, bool isUsingUnscaleTime = false);
    static TweenPtr TweenColorSpriteRend(SpriteRenderer* spriteRen, const Color& start,
                                         const Color& to, float duration,
                                         bool isUsingUnscaleTime = false);

    // --- local scale ---
    static TweenPtr TweenScaleTime(Transform* trans, const Vector3& to, float duration,
                                   bool isUsingUnscaleTime = false);
    static TweenPtr TweenScaleTime(Transform* trans, const Vector3& start, const Vector3& to,
                                   float duration, bool isUsingUnscaleTime = false);
    static TweenPtr TweenScaleTime(Transform* trans, float to, float duration,
                                   bool isUsingUnscaleTime = false);
    static TweenPtr TweenScaleTime(Transform* trans, float start, float to, float duration,
                                   bool isUsingUnscaleTime = false);
    // Y only; X and Z stay at their values at the time of the call.
    static TweenPtr TweenScaleY(Transform* trans, float to, float duration,
                                bool isUsingUnscaleTime = false);
    static TweenPtr TweenScaleY(Transform* trans, float start, float to, float duration,
                                bool isUsingUnscaleTime = false);
    static TweenPtr TweenScale(Transform* trans, float to, float duration,
                               bool isUsingUnscaleTime = false);
    static TweenPtr TweenScale(Transform* trans, float start, float to, float duration,
                               bool isUsingUnscaleTime = false);
    // Duration = |to - local scale X| / velocity.
    static TweenPtr TweenScaleVelocity(Transform* trans, float to, float velocity,
                                       bool isUsingUnscaleTime = false);
    static TweenPtr TweenScaleVelocity(Transform* trans, float start, float to, float velocity,
                                       bool isUsingUnscaleTime = false);

    // --- UI rectangles ---
    static TweenPtr TweenSizeDelta(RectTransform* rect, const Vector2& to, float duration,
                                   bool isUsingUnscaleTime = false);
    static TweenPtr TweenSizeDelta(RectTransform* rect, const Vector2& start, const Vector2& to,
                                   float duration, bool isUsingUnscaleTime = false);
    static TweenPtr TweenSizeDeltaY(RectTransform* rect, float to, float duration,
                                    bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTime(RectTransform* rect, const Vector2& to, float duration,
                                        bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTime(RectTransform* rect, const Vector2& start,
                                        const Vector2& to, float duration,
                                        bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocity(RectTransform* rect, const Vector2& to, float velocity,
                                            bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocity(RectTransform* rect, const Vector2& start,
                                            const Vector2& to, float velocity,
                                            bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTimeX(RectTransform* rect, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTimeX(RectTransform* rect, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTimeY(RectTransform* rect, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorTimeY(RectTransform* rect, float start, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocityX(RectTransform* rect, float to, float velocity,
                                             bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocityX(RectTransform* rect, float start, float to,
                                             float velocity, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocityY(RectTransform* rect, float to, float velocity,
                                             bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveAnchorVelocityY(RectTransform* rect, float start, float to,
                                             float velocity, bool isUsingUnscaleTime = false);

    // --- moves and jumps (isLocal: in the parent's space, else in world space) ---
    static TweenPtr TweenMoveTime(Transform* trans, const Vector3& to, float duration,
                                  bool isLocal = true, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveTime(Transform* trans, const Vector3& start, const Vector3& to,
                                  float duration, bool isLocal = true,
                                  bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocity(Transform* trans, const Vector3& to, float velocity,
                                      bool isLocal = true, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocity(Transform* trans, const Vector3& start, const Vector3& to,
                                      float velocity, bool isLocal = true,
                                      bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocityX(Transform* trans, float to, float velocity,
                                       bool isLocal = true, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocityX(Transform* trans, float start, float to, float velocity,
                                       bool isLocal = true, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocityY(Transform* trans, float to, float velocity,
                                       bool isLocal = true, bool isUsingUnscaleTime = false);
    static TweenPtr TweenMoveVelocityY(Transform* trans, float start, float to, float velocity,
                                       bool isLocal = true, bool isUsingUnscaleTime = false);
    static SequencePtr TweenJumpTime(Transform* trans, const Vector3& to, float jumpPower,
                                     int numJump, float duration, bool isLocal = true,
                                     bool isUsingUnscaleTime = false);
    static SequencePtr TweenJumpTime(Transform* trans, const Vector3& start, const Vector3& to,
                                     float jumpPower, int numJump, float duration,
                                     bool isLocal = true, bool isUsingUnscaleTime = false);
    static SequencePtr TweenJumpVelocity(Transform* trans, const Vector3& to, float jumpPower,
                                         int numJump, float velocity, bool isLocal = true,
                                         bool isUsingUnscaleTime = false);
    static SequencePtr TweenJumpVelocity(Transform* trans, const Vector3& start, const Vector3& to,
                                         float jumpPower, int numJump, float velocity,
                                         bool isLocal = true, bool isUsingUnscaleTime = false);

    // --- rotations and shakes ---
    static TweenPtr TweenRotate(Transform* trans, const Vector3& to, float duration,
                                RotateMode mode, bool isLocal = true,
                                bool isUsingUnscaleTime = false);
    static TweenPtr TweenRotate(Transform* trans, const Vector3& start, const Vector3& to,
                                float duration, RotateMode mode, bool isLocal,
                                bool isUsingUnscaleTime = false);
    static TweenPtr TweenShake(Transform* trans, float duration, float strength = 1.0f,
                               int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true, bool isUsingUnscaleTime = false);

    // --- camera ---
    static TweenPtr TweenOrthoCameraSize(Camera* camera, float to, float duration,
                                         bool isUsingUnscaleTime = false);
    static TweenPtr TweenOrthoCameraSizeVelocity(Camera* camera, float to, float velocity,
                                                 bool isUsingUnscaleTime = false);

    // --- delays, values and eases ---
    static TweenPtr TweenDelay(float delayTime, std::function<void()> callback,
                               bool isUsingUnscaleTime = false);
    // From `from` to `to` on scaled time; each update passes the value to onUpdate (when set).
    static TweenPtr TweenFloatTime(float from, float to, float duration,
                                   std::function<void(float)> onUpdate);
    static TweenPtr TweenFloatVelocity(float from, float to, float velocity,
                                       std::function<void(float)> onUpdate);
    static float TweenEasedValue(float from, float to, float lifetimePercentage, Ease ease);
    static float TweenEasedValue(float from, float to, float lifetimePercentage,
                                 const EaseFunction& curve);

    // --- kills ---
    // Pauses and kills an active tween without completing it; anything else does nothing.
    static void KillTween(const TweenPtr& tween);
    static void KillAllTween();

    // --- canned animations (scaled time) ---
    static TweenPtr ScaleToShow(GameObject* obj);
    static TweenPtr ScaleToHide(GameObject* obj);
    static SequencePtr ShakeFail(Transform* trans);
    static void ScaleConfirm(Transform* trans, std::function<void()> onComplete = {});
    static SequencePtr JumpTo(Transform* trans, const Vector3& to);
    static void FallToGroundAnim(Transform* trans);

    // The duration of a velocity form: distance / velocity, or 0 when either is not above 0.
    static float VelocityDuration(float distance, float velocity);
};
