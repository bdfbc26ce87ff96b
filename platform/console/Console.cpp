/*
 * Notes in the current context that the console was started and traces each start; without a
 * context Start does nothing and IsStarted answers false.
 */
#include "platform/console/Console.h"

#include "platform/sim/Context.h"

namespace platform::console {

void Start() {
    auto context = platform::detail::CurrentContext();
    if (!context) return;
    context->consoleStarted = true;
    context->runtime->Trace("console", {{"op", "start"}});
}

bool IsStarted() {
    auto context = platform::detail::CurrentContext();
    return context && context->consoleStarted;
}

}  // namespace platform::console
