// StateMachine: switches between RVState components on its own object; a transition exits the
// current state and enters the new one, and transitions asked for during one are ignored.
// RVState is the abstract state with its listener hooks. Depends on the engine runtime.
#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class RVState : public ScriptComponent {
public:
    // The state's one-time set-up (run by StateMachine::GetState when it adds the state).
    virtual void Init() = 0;
    virtual void Enter() { AddListeners(); }
    virtual void Exit() { RemoveListeners(); }
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void Reload() {}

protected:
    void OnDestroy() override { RemoveListeners(); }
};

class StateMachine : public ScriptComponent {
public:
    virtual RVState* CurrentState() const { return _currentState.get(); }
    virtual void CurrentState(RVState* value) { Transition(value); }

    // The T on this object; added (and its Init run) when there is none.
    template <class T>
    T* GetState() {
        T* state = GetComponent<T>();
        if (!state) {
            state = gameObject()->AddComponent<T>();
            state->Init();
        }
        return state;
    }
    template <class T>
    void ChangeState() {
        CurrentState(GetState<T>());
    }
    // True when the current state is a T (or of a class derived from T).
    template <class T>
    bool IsInState() const {
        return dynamic_cast<T*>(CurrentState()) != nullptr;
    }

protected:
    // Exits the current state and enters `value`; nothing when `value` is already current or a
    // transition is under way.
    virtual void Transition(RVState* value);

    Ref<RVState> _currentState;
    bool _inTransition = false;
};
