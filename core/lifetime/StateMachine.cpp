/*
 * Swaps the current state, with a flag that drops requests made from within Exit or Enter.
 */
#include "core/lifetime/StateMachine.h"

void StateMachine::Transition(RVState* value) {
    if (_currentState.get() == value || _inTransition) return;
    _inTransition = true;
    if (RVState* current = _currentState.get()) current->Exit();
    // Set before Enter, so the new state already finds itself current.
    _currentState = value;
    if (value) value->Enter();
    _inTransition = false;
}
