#include "core/data/InternetManager.h"

#include "engine/system/Application.h"

namespace VQ_Library::Common {

bool InternetManager::IsInternetAvailable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void InternetManager::WaitInternet(MonoBehaviour* component, std::function<void()> callback) {
    if (component) component->StartCoroutine(IEWaitInternet(std::move(callback)));
}

IEnumerator InternetManager::IEWaitInternet(std::function<void()> callback) {
    co_await ieWaitInternet();
    if (callback) callback();
}

const WaitUntil& InternetManager::ieWaitInternet() {
    static const WaitUntil wait([] { return IsInternetAvailable(); });
    return wait;
}

}  // namespace VQ_Library::Common
