/*
 * Answers from the set-up component's two flags whether developer tools may exist; without that
 * component the answer is no.
 */
#include "devtools/DebugBuild.h"

#include "core/setup/VQ_SETUP.h"
#include "engine/system/Debug.h"

namespace VQ_Library::DEBUG {

bool IsDebugBuild() {
    const VQ_SETUP* setup = VQ_SETUP::Ins();
    return setup && (setup->isDebug || setup->isHack);
}

bool RemoveOutsideDebugBuild(const char* who) {
    if (IsDebugBuild()) return false;
    Debug::Log("{} removed: not a debug build", who);
    return true;
}

}  // namespace VQ_Library::DEBUG
