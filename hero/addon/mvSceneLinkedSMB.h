// State behaviours linked to a scene component: SealedSMB (the plain state callbacks sealed
// and empty, so subclasses work through the controller-aware ones) and mvSceneLinkedSMB<T>,
// which splits a state's callbacks into finer phases (entered, transition in, post-enter,
// steady, pre-exit, transition out, exited). Depends on engine/anim.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace com::torvane::games {

// Overriding one overload of a name hides the others, so the using lines keep the
// controller-taking forms visible beside the sealed ones.
class SealedSMB : public StateMachineBehaviour {
public:
    using StateMachineBehaviour::OnStateEnter;
    using StateMachineBehaviour::OnStateExit;
    using StateMachineBehaviour::OnStateMachineEnter;
    using StateMachineBehaviour::OnStateMachineExit;
    using StateMachineBehaviour::OnStateUpdate;

    // Being final, these turn a subclass's override of a plain form into a compile error instead
    // of a callback that bypasses the phases.
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int) final {}
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int) final {}
    void OnStateExit(Animator*, const AnimatorStateInfo&, int) final {}
    void OnStateMachineEnter(Animator*, int) final {}
    void OnStateMachineExit(Animator*, int) final {}

protected:
    SealedSMB() = default;
};

// T: the scene component the state is linked to (the owner given to Initialize).
template <class T>
class mvSceneLinkedSMB : public SealedSMB {
public:
    using SealedSMB::OnStateEnter;
    using SealedSMB::OnStateExit;
    using SealedSMB::OnStateMachineEnter;
    using SealedSMB::OnStateMachineExit;
    using SealedSMB::OnStateUpdate;

    // None of the callbacks below checks this link; they run whether or not Initialize was called.
    Ref<T> behaviour;
    // Set by the first update outside a transition (post-enter), cleared on enter.
    bool isFirstFrame = false;
    // Set by the first update in the leaving transition (pre-exit), cleared on exit.
    bool isLastFrame = false;

    // Links every behaviour of this type on the animator to owner, then runs its OnStart.
    static void Initialize(Animator* animator, T* owner) {
        if (!animator) return;
        // Inside the template the bare class name means mvSceneLinkedSMB<T>, so behaviours linked
        // to another component type are not asked for.
        for (mvSceneLinkedSMB* b : animator->GetBehaviours<mvSceneLinkedSMB>())
            b->InternalInitialize(animator, owner);
    }
    // The same for this behaviour alone.
    void InternalInitialize(Animator* animator, T* owner) {
        // Set before OnStart, so an override can already use the owner there.
        behaviour = owner;
        OnStart(animator);
    }

    // Runs again on each Initialize, so an override must tolerate being repeated.
    virtual void OnStart(Animator*) {}

    // Each phase is a pair of overloads, and the one without the controller is called first.
    // Override one of them; work placed in both is done twice.
    virtual void OnSLStateEnter(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLStateEnter(Animator*, const AnimatorStateInfo&, int, AnimatorControllerView) {}
    virtual void OnSLTransitionToStateUpdate(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionToStateUpdate(Animator*, const AnimatorStateInfo&, int,
                                             AnimatorControllerView) {}
    // Raised once per entry. A state that is left before its transition in has finished gets
    // neither this nor the pre-exit call.
    virtual void OnSLStatePostEnter(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLStatePostEnter(Animator*, const AnimatorStateInfo&, int,
                                    AnimatorControllerView) {}
    // Starts with the update after post-enter, not in the same one.
    virtual void OnSLStateNoTransitionUpdate(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLStateNoTransitionUpdate(Animator*, const AnimatorStateInfo&, int,
                                             AnimatorControllerView) {}
    virtual void OnSLStatePreExit(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLStatePreExit(Animator*, const AnimatorStateInfo&, int,
                                  AnimatorControllerView) {}
    // The first update of the leaving transition raises pre-exit before this.
    virtual void OnSLTransitionFromStateUpdate(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionFromStateUpdate(Animator*, const AnimatorStateInfo&, int,
                                               AnimatorControllerView) {}
    virtual void OnSLStateExit(Animator*, const AnimatorStateInfo&, int) {}
    virtual void OnSLStateExit(Animator*, const AnimatorStateInfo&, int, AnimatorControllerView) {}
    virtual void OnSLStateMachineEnter(Animator*, int) {}
    virtual void OnSLStateMachineEnter(Animator*, int, AnimatorControllerView) {}
    virtual void OnSLStateMachineExit(Animator*, int) {}
    virtual void OnSLStateMachineExit(Animator*, int, AnimatorControllerView) {}

    void OnStateEnter(Animator* animator, const AnimatorStateInfo& info, int layer,
                      AnimatorControllerView controller) override {
        // Rearms post-enter for the new stay; until it fires, the steady and pre-exit phases are
        // held back.
        isFirstFrame = false;
        OnSLStateEnter(animator, info, layer);
        OnSLStateEnter(animator, info, layer, controller);
    }

    // The order of the checks sets the order of the phases. With two updates in the transition in,
    // two steady and two in the transition out, the calls are: transition-to, transition-to,
    // post-enter, no-transition, pre-exit then transition-from, transition-from.
    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int layer,
                       AnimatorControllerView controller) override {
        // An inactive object skips the whole update and leaves both flags as they are; enter and
        // exit have no such test.
        if (!animator || !animator->gameObject()->activeInHierarchy()) return;
        const bool inTransition = animator->IsInTransition(layer);
        // Being in a transition does not tell its direction. This state is being entered when it
        // is the layer's next state, and being left when it is the current one; a transition from
        // a state to itself matches both.
        if (inTransition &&
            animator->GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionToStateUpdate(animator, info, layer);
            OnSLTransitionToStateUpdate(animator, info, layer, controller);
        }
        // Tested before the post-enter block sets the flag; placed after it, the first settled
        // update would raise both phases.
        if (!inTransition && isFirstFrame) {
            OnSLStateNoTransitionUpdate(animator, info, layer);
            OnSLStateNoTransitionUpdate(animator, info, layer, controller);
        }
        // Needs isFirstFrame because the transition in also counts as a transition; without it
        // pre-exit would fire on the way into the state.
        if (inTransition && !isLastFrame && isFirstFrame) {
            isLastFrame = true;
            OnSLStatePreExit(animator, info, layer);
            OnSLStatePreExit(animator, info, layer, controller);
        }
        if (!inTransition && !isFirstFrame) {
            isFirstFrame = true;
            OnSLStatePostEnter(animator, info, layer);
            OnSLStatePostEnter(animator, info, layer, controller);
        }
        if (inTransition &&
            animator->GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionFromStateUpdate(animator, info, layer);
            OnSLTransitionFromStateUpdate(animator, info, layer, controller);
        }
    }

    void OnStateExit(Animator* animator, const AnimatorStateInfo& info, int layer,
                     AnimatorControllerView controller) override {
        // Allows pre-exit again in the next stay; isFirstFrame is left for the next enter to
        // clear.
        isLastFrame = false;
        OnSLStateExit(animator, info, layer);
        OnSLStateExit(animator, info, layer, controller);
    }

    void OnStateMachineEnter(Animator* animator, int stateMachinePathHash,
                             AnimatorControllerView controller) override {
        // State machine callbacks are passed straight on and touch neither phase flag.
        OnSLStateMachineEnter(animator, stateMachinePathHash);
        OnSLStateMachineEnter(animator, stateMachinePathHash, controller);
    }

    void OnStateMachineExit(Animator* animator, int stateMachinePathHash,
                            AnimatorControllerView controller) override {
        OnSLStateMachineExit(animator, stateMachinePathHash);
        OnSLStateMachineExit(animator, stateMachinePathHash, controller);
    }
};

}  // namespace com::torvane::games
