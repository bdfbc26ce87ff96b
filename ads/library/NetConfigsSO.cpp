/*
 * Holds the access path to one configuration asset and fills it with the default texts.
 * RegisterAsset ties kPath to ApplyDefaults, and Ins loads from that same path and keeps the
 * result in a shared Ref.
 */
#include "ads/library/NetConfigsSO.h"

#include "ads/library/NetConfigsDefaults.h"
#include "core/data/LoadSource.h"
#include "services/analytics/FirebaseEvent.h"

namespace VQ_Library::NET {

const std::string& AdCoreConfigs::ForCore(int typeNumber) const {
    // Static because the function returns a reference; a local string would be gone by the time
    // the caller read it.
    static const std::string empty;
    switch (typeNumber) {
        case 0:
            return adConfigCore0;
        case 1:
            return adConfigCore1;
        case 2:
            return adConfigCore2;
        case 3:
            return adConfigCore3;
        default:
            return empty;
    }
}

Ref<NetConfigsSO>& NetConfigsSO::Cached() {
    static Ref<NetConfigsSO> cached;
    return cached;
}

NetConfigsSO* NetConfigsSO::Ins() {
    Ref<NetConfigsSO>& cached = Cached();
    // Loads again whenever the Ref is empty, so a failed load is retried on the next call.
    if (!cached) cached = Common::LoadSource::LoadObject<NetConfigsSO>(kPath);
    return cached.get();
}

bool NetConfigsSO::Switch(bool NetConfigsSO::*flag) {
    NetConfigsSO* asset = Ins();
    // A missing asset reads as a switch that is off.
    return asset && asset->*flag;
}

void NetConfigsSO::Awake() {
    // The lambda captures no asset; each call goes through Ins and reads the flag's current value.
    FirebaseEvent::isDebuggable = [] { return Switch(&NetConfigsSO::firebaseDebuggable); };
}

void NetConfigsSO::ApplyDefaults(NetConfigsSO& asset) {
    asset.SetupAdType = InitNetType::RemoteConfigs;
    asset.IsInitFAManually = true;
    asset.IsInitBNManually = true;
    asset.adsConfigsAndroid = NetConfigsDefaults::AdsConfig();
    asset.adCoreConfigsAndroid = AdCoreConfigs(NetConfigsDefaults::AdCoreConfig0(), "", "", "",
                                               NetConfigsDefaults::AdmobNativeConfig());
    asset.customConfigsAndroid = NetConfigsDefaults::CustomConfig();
}

void NetConfigsSO::RegisterAsset() {
    Resources::RegisterAsset<NetConfigsSO>(kPath, ApplyDefaults);
}

}  // namespace VQ_Library::NET
