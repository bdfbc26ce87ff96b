/*
 * Returns a demo item to its pool by rebuilding the key from the object's name, so
 * "DemoItemPool(Clone)" goes back under the "DemoItemPool" key that SpawnItem uses.
 */
#include "core/utils/PoolingObj.h"

namespace WendoLib::Scripts::Common::Pool {

void DemoPoolManager::RemoveItem(DemoItemPool* item) {
    if (!item) return;
    std::string key = item->gameObject()->name();
    for (auto pos = key.find("(Clone)"); pos != std::string::npos; pos = key.find("(Clone)"))
        key.erase(pos, 7);
    const auto first = key.find_first_not_of(" \t\r\n");
    const auto last = key.find_last_not_of(" \t\r\n");
    // A blank name gives an empty key.
    key = first == std::string::npos ? std::string{} : key.substr(first, last - first + 1);
    pools.ReturnObject(key, item, waitingParent.get());
}

}  // namespace WendoLib::Scripts::Common::Pool
