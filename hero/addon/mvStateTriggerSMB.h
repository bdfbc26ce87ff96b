// State behaviours that act once at a point of a state: on entering it, when its normalized
// time reaches a value, or on leaving it. mvTimeScaleSMB sets the global time scale there;
// mvTriggerSoundSMB plays a random clip from an audio-source template. Depends on engine/anim,
// engine/audio and engine/runtime (templates).
#pragma once

#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"

namespace com::torvane::games {

enum class mvStateTriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

// The trigger point shared by the two behaviours. Each visit of the state acts once: at
// enter, at exit, or in the first update whose normalized time has reached `normalizedTime`
// (its fraction, or a whole loop done, so a frame that wraps past the point still counts).
class mvStateTriggerSMB : public StateMachineBehaviour {
public:
    using StateMachineBehaviour::OnStateEnter;
    using StateMachineBehaviour::OnStateExit;
    using StateMachineBehaviour::OnStateUpdate;

    mvStateTriggerType triggerType = mvStateTriggerType::EnterState;
    float normalizedTime = 0.5f;
    // Set once this visit has acted; cleared when the state is entered again.
    bool hasTriggered = false;

    void OnStateEnter(Animator* animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator* animator, const AnimatorStateInfo& info, int layer) override;

protected:
    mvStateTriggerSMB() = default;
    // What the behaviour does at its point.
    virtual void Trigger(Animator* animator) = 0;

private:
    void Fire(Animator* animator);
};

class mvTimeScaleSMB : public mvStateTriggerSMB {
public:
    float targetTimeScale = 1.0f;

    // The global time scale becomes targetTimeScale.
    virtual void SetTimeScale();

protected:
    void Trigger(Animator*) override { SetTimeScale(); }
};

class mvTriggerSoundSMB : public mvStateTriggerSMB {
public:
    // A template whose root carries an AudioSource.
    Ref<ObjectTemplate> audioSourcePrefab;
    std::vector<Ref<AudioClip>> clipList;
    float randomPitchRange = 0.2f;
    // The object made from the template on the first play, kept for the later ones.
    Ref<GameObject> audioSourceObject;

    // Nothing without a template or clips. Otherwise makes the audio object once (at the
    // animator's position, no rotation) and, when it has an AudioSource, plays a uniformly
    // chosen clip of the list once at a pitch within 1 +- randomPitchRange.
    virtual void PlayClip(Animator* animator);

protected:
    void Trigger(Animator* animator) override { PlayClip(animator); }
};

}  // namespace com::torvane::games
