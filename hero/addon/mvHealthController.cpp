/*
 * Runs the base change first, then raises onChangeMaxHealth with the value passed in.
 */
#include "hero/addon/mvHealthController.h"

namespace com::torvane::games {

void mvHealthController::ChangeMaxHealth(int value) {
    tpc::HealthController::ChangeMaxHealth(value);
    onChangeMaxHealth.Invoke(value);
}

}  // namespace com::torvane::games
