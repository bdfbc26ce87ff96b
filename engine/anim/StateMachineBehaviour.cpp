#include "engine/anim/StateMachineBehaviour.h"

void StateMachineBehaviour::OnStateMove(Animator*, const AnimatorStateInfo&, int) {
    ++engine::detail::StateMoveProbe::defaultCalls;
}

void StateMachineBehaviour::OnStateMove(Animator*, const AnimatorStateInfo&, int,
                                        AnimatorControllerPlayable) {
    ++engine::detail::StateMoveProbe::defaultCalls;
}
