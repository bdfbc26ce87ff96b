// Behaviours that animator states and sub-state machines carry: the state and state-machine
// callbacks. Depends on AnimatorStateInfo; Animator is only named here.
#pragma once

#include "engine/anim/AnimatorStateInfo.h"

class Animator;

// The controller side of the animator a behaviour runs in, handed to the controller-aware
// callbacks: parameter access and the layer queries, forwarded to the animator.
class AnimatorControllerView {
public:
    AnimatorControllerView() = default;
    explicit AnimatorControllerView(Animator* animator) : animator_(animator) {}
    Animator* animator() const { return animator_; }
    bool IsValid() const { return animator_ != nullptr; }

    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    void SetFloat(int id, float value) const;
    void SetInteger(int id, int value) const;
    void SetBool(int id, bool value) const;
    void SetTrigger(int id) const;
    void ResetTrigger(int id) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;

private:
    Animator* animator_ = nullptr;
};

// Each animator gets its own copy of the behaviours its controller's states carry, so fields
// of a behaviour are per animator. Callbacks of a state run for the behaviours of the state,
// then for those of the sub-state machines around it, innermost first. The plain form of each
// callback runs first, then the controller-aware form.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The frame a state starts playing (by a transition, a cross-fade or Play).
    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) {}
    // Every update after the entering one while the state plays, also during transitions.
    virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo,
                               int layerIndex) {}
    // The update in which the state stops playing.
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo,
                             int layerIndex) {}
    // Every update of a playing state, where root motion is handled. Overriding either form
    // takes the root motion over while the state plays: the animator then moves nothing by
    // itself and the behaviour may call Animator::ApplyBuiltinRootMotion.
    virtual void OnStateMove(Animator* animator, const AnimatorStateInfo& stateInfo,
                             int layerIndex);
    // Every update of a playing state on a layer with its IK pass on.
    virtual void OnStateIK(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    }
    // A state of this sub-state machine starts playing after a state outside it.
    virtual void OnStateMachineEnter(Animator* animator, int stateMachinePathHash) {}
    // The last state of this sub-state machine stopped playing.
    virtual void OnStateMachineExit(Animator* animator, int stateMachinePathHash) {}

    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex, AnimatorControllerView controller) {}
    virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo,
                               int layerIndex, AnimatorControllerView controller) {}
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                             AnimatorControllerView controller) {}
    virtual void OnStateMove(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                             AnimatorControllerView controller);
    virtual void OnStateIK(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                           AnimatorControllerView controller) {}
    virtual void OnStateMachineEnter(Animator* animator, int stateMachinePathHash,
                                     AnimatorControllerView controller) {}
    virtual void OnStateMachineExit(Animator* animator, int stateMachinePathHash,
                                    AnimatorControllerView controller) {}
};

namespace engine::detail {
// Counts calls of the default state-move hooks, so the animator can tell whether a behaviour
// overrides them (a call that does not count was overridden).
struct StateMoveProbe {
    static inline int defaultCalls = 0;
};
}  // namespace engine::detail
