// Network reachability as the device reports it, and a routine that waits for it.
// Depends on Application and the engine's routines.
#pragma once

#include <functional>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/ScriptComponent.h"

namespace VQ_Library::Common {

class InternetManager {
public:
    // The device reports the network as reachable by any carrier.
    static bool IsInternetAvailable();
    // Runs IEWaitInternet on component.
    static void WaitInternet(ScriptComponent* component, std::function<void()> callback);
    // Waits (checking once per frame) until the network is reachable, then calls callback.
    static Routine IEWaitInternet(std::function<void()> callback);
    // The one shared wait "until the network is reachable", made at first use.
    static const WaitUntil& ieWaitInternet();
};

}  // namespace VQ_Library::Common
