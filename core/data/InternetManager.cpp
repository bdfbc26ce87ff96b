/*
 * Answers whether the network is reachable and lets a routine suspend until it is, by awaiting one
 * shared condition.
 */
#include "core/data/InternetManager.h"

#include "engine/system/Application.h"

namespace VQ_Library::Common {

bool InternetManager::IsInternetAvailable() {
    return Application::internetReachability() != NetworkAccess::Offline;
}

void InternetManager::WaitInternet(ScriptComponent* component, std::function<void()> callback) {
    if (component) component->StartRoutine(IEWaitInternet(std::move(callback)));
}

Routine InternetManager::IEWaitInternet(std::function<void()> callback) {
    co_await ieWaitInternet();
    if (callback) callback();
}

const WaitUntil& InternetManager::ieWaitInternet() {
    // Sharing one object works because its condition captures nothing and asks IsInternetAvailable
    // afresh at each check.
    static const WaitUntil wait([] { return IsInternetAvailable(); });
    return wait;
}

}  // namespace VQ_Library::Common
