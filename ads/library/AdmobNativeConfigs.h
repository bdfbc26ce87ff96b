// AdmobNativeConfigs: the native-ad unit identifiers per placement ("admob_native_config"),
// on the facade's object; with the ad configuration's native entry it tells a panel whether
// its placement runs and with which units. Depends on StructAdsConfig and the facade.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/library/StructAdsConfig.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/system/FieldJson.h"

namespace VQ_Library::NET {

class AdmobNativeConfigs final : public ScriptComponent {
public:
    struct Configs {
        struct UnitInfo {
            std::string pos;
            bool isUseAllPrice = false;
            std::string idAllPrice;
            std::string idMediumPrice;
            std::string idHighPrice;

            const std::string& Pos() const { return pos; }
            bool IsUseAllPrice() const { return isUseAllPrice; }
            const std::string& IdAllPrice() const { return idAllPrice; }
            const std::string& IdMediumPrice() const { return idMediumPrice; }
            const std::string& IdHighPrice() const { return idHighPrice; }
            // Placement "test", all prices, no identifiers.
            static UnitInfo CreateDefault();
            JSON_FIELDS(UnitInfo, pos, isUseAllPrice, idAllPrice, idMediumPrice, idHighPrice)
        };
        std::vector<UnitInfo> unitInfos;
        const std::vector<UnitInfo>& UnitInfos() const { return unitInfos; }
        // One empty unit record.
        static Configs GetDefault();
        JSON_FIELDS(Configs, unitInfos)
    };

    using NativePosInfo = StructAdsConfig::NativeInfor::PosInfo;
    // The unit record and the ad configuration's native entry of one placement (each none
    // when absent).
    using NativeInfo = std::pair<std::optional<Configs::UnitInfo>, std::optional<NativePosInfo>>;

    // The first one created (later ones are ignored).
    static AdmobNativeConfigs* Ins();

    // Editor-set: the native unit configuration is used at all.
    bool IsAble = true;
    // The parsed configuration; none until InitConfigs.
    std::optional<Configs> configs;

    // Parses the "admob_native_config" text; a text that is not a valid record gives the
    // empty configuration (no units: every panel stays unable).
    void InitConfigs(const std::string& configSt);
    // Both none while the configuration was never parsed.
    NativeInfo GetNativeInfo(const std::string& pos) const;

protected:
    void Awake() override;
};

}  // namespace VQ_Library::NET
