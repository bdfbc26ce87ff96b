/*
 * Runs one action at a chosen moment of an animator state. The enter, update and exit callbacks
 * compare triggerType and go through Fire, which marks the visit as done before calling the
 * subclass's Trigger. Entering clears hasTriggered, and the update callback reads it so that later
 * frames of the same visit do nothing.
 */
#include "hero/addon/mvStateTriggerSMB.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Random.h"

namespace com::torvane::games {

void mvStateTriggerSMB::Fire(Animator* animator) {
    hasTriggered = true;
    Trigger(animator);
}

void mvStateTriggerSMB::OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) {
    hasTriggered = false;
    if (triggerType == mvStateTriggerType::EnterState) Fire(animator);
}

void mvStateTriggerSMB::OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int) {
    if (triggerType != mvStateTriggerType::NormalizedTime || hasTriggered) return;
    const float t = info.normalizedTime;
    // With normalizedTime 0.5, a long frame from 0.45 to 1.02 leaves the fraction 0.02, so the
    // test t >= 1 is what fires.
    if (std::fmod(t, 1.0f) >= normalizedTime || t >= 1.0f) Fire(animator);
}

void mvStateTriggerSMB::OnStateExit(Animator* animator, const AnimatorStateInfo&, int) {
    if (triggerType == mvStateTriggerType::ExitState) Fire(animator);
}

void mvTimeScaleSMB::SetTimeScale() {
    Time::timeScale(targetTimeScale);
}

void mvTriggerSoundSMB::PlayClip(Animator* animator) {
    if (!audioSourcePrefab || clipList.empty()) return;
    if (!audioSourceObject) {
        const Vector3 at = animator ? animator->transform()->position() : Vector3::zero;
        // Placed by the first play; later plays reuse the object without moving it.
        audioSourceObject = Object::Instantiate(audioSourcePrefab.get(), at, Quaternion::identity);
    }
    AudioSource* source =
        audioSourceObject ? audioSourceObject->GetComponent<AudioSource>() : nullptr;
    if (!source) return;
    AudioClip* clip = clipList[Random::Range(0, static_cast<int>(clipList.size()))];
    if (!clip) return;
    source->pitch(Random::Range(1.0f - randomPitchRange, 1.0f + randomPitchRange));
    source->PlayOneShot(clip);
}

}  // namespace com::torvane::games
