/*
 * Both default state-move callbacks do nothing but raise one shared counter; an override that
 * calls its base form raises it too.
 */
#include "engine/anim/StateMachineBehaviour.h"

void StateMachineBehaviour::OnStateMove(Animator*, const AnimatorStateInfo&, int) {
    ++engine::detail::StateMoveProbe::defaultCalls;
}

void StateMachineBehaviour::OnStateMove(Animator*, const AnimatorStateInfo&, int,
                                        AnimatorControllerView) {
    ++engine::detail::StateMoveProbe::defaultCalls;
}
