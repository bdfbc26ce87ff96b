/*
 * Finds, for a placement name, its native-ad unit record and the ad configuration's native entry,
 * after InitConfigs has parsed the configuration text. The first component to awake becomes the
 * shared instance.
 */
#include "ads/library/AdmobNativeConfigs.h"

#include "ads/library/AdsManager.h"
#include "ads/library/ConfigText.h"
#include "engine/runtime/Ref.h"

namespace VQ_Library::NET {

namespace {
Ref<AdmobNativeConfigs>& RegisteredConfigs() {
    static Ref<AdmobNativeConfigs> ins;
    return ins;
}
}  // namespace

AdmobNativeConfigs::Configs::UnitInfo AdmobNativeConfigs::Configs::UnitInfo::CreateDefault() {
    UnitInfo info;
    info.pos = "test";
    info.isUseAllPrice = true;
    return info;
}

AdmobNativeConfigs::Configs AdmobNativeConfigs::Configs::GetDefault() {
    Configs configs;
    configs.unitInfos.emplace_back();
    return configs;
}

AdmobNativeConfigs* AdmobNativeConfigs::Ins() {
    return RegisteredConfigs().get();
}

void AdmobNativeConfigs::Awake() {
    if (!RegisteredConfigs()) RegisteredConfigs() = this;
}

void AdmobNativeConfigs::InitConfigs(const std::string& configSt) {
    configs = ConfigText::Read<Configs>(configSt, "admob_native_config");
}

AdmobNativeConfigs::NativeInfo AdmobNativeConfigs::GetNativeInfo(const std::string& pos) const {
    NativeInfo info;
    if (!configs) return info;
    for (const auto& unit : configs->unitInfos) {
        if (unit.pos == pos) {
            // The first match wins, so a later record with the same placement is not used.
            info.first = unit;
            break;
        }
    }
    // The two halves are filled independently: without a facade or a matching entry, `second`
    // stays empty while `first` may be set.
    if (AdsManager* facade = AdsManager::Ins()) {
        if (const auto* entry = facade->adsConfig.native.Find(pos)) info.second = *entry;
    }
    return info;
}

}  // namespace VQ_Library::NET
