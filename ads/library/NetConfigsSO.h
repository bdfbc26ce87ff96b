// NetConfigsSO: the ad library's setup asset "Configs SO" (switches that say when and how the
// ads start, the default configuration texts) and AdCoreConfigs, the per-core texts.
// Depends on the engine's data assets and Resources (through LoadSource).
#pragma once

#include <string>

#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Ref.h"

namespace VQ_Library::NET {

// The per-core configuration texts ("ad_core_config_{0}") and the native-ad unit text
// ("admob_native_config").
class AdCoreConfigs {
public:
    AdCoreConfigs() = default;
    AdCoreConfigs(std::string core0, std::string core1, std::string core2, std::string core3,
                  std::string native)
        : adConfigCore0(std::move(core0)),
          adConfigCore1(std::move(core1)),
          adConfigCore2(std::move(core2)),
          adConfigCore3(std::move(core3)),
          admobNative(std::move(native)) {}

    const std::string& AdConfigCore0() const { return adConfigCore0; }
    const std::string& AdConfigCore1() const { return adConfigCore1; }
    const std::string& AdConfigCore2() const { return adConfigCore2; }
    const std::string& AdConfigCore3() const { return adConfigCore3; }
    const std::string& AdmobNative() const { return admobNative; }
    // The text of the core of that type number; the empty text for any other number.
    const std::string& ForCore(int typeNumber) const;

    std::string adConfigCore0;
    std::string adConfigCore1;
    std::string adConfigCore2;
    std::string adConfigCore3;
    std::string admobNative;
};

// When the ad configuration is applied: by the facade from this asset when it is created
// (value 0), by remote configuration after its fetch, or by the attribution manager once the
// acquisition network is known.
enum class InitNetType { Default = 0, RemoteConfigs = 1, MMP = 2 };

enum class AdjustVersion { Adjust_v4 = 0, Adjust_v5 = 1 };

class NetConfigsSO final : public DataAsset {
public:
    // Resource path of the asset.
    static constexpr const char* kPath = "Configs SO";

    // The cached asset, loaded from kPath when none is cached (none while it is absent).
    static NetConfigsSO* Ins();

    // Fills a newly built asset with the run's default switches and texts (NetConfigsDefaults).
    static void ApplyDefaults(NetConfigsSO& asset);
    // Registers the asset at kPath, filled by ApplyDefaults.
    static void RegisterAsset();

    bool firebaseDebuggable = false;
    AdjustVersion adjustVersion = AdjustVersion::Adjust_v5;
    InitNetType SetupAdType = InitNetType::Default;
    bool IsMediationManually = false;
    bool IsInitAOManually = false;
    bool IsInitFAManually = false;
    bool IsInitRWManually = false;
    bool IsInitBNManually = false;
    bool IsInitMRECManually = false;
    bool breakAdsIgnoreTimeScale = true;
    std::string adsConfigsAndroid;
    AdCoreConfigs adCoreConfigsAndroid;
    std::string customConfigsAndroid;

    const std::string& AdsConfigsDefault() const { return adsConfigsAndroid; }
    const AdCoreConfigs& AdCoreConfigsDefault() const { return adCoreConfigsAndroid; }
    const std::string& CustomConfigsDefault() const { return customConfigsAndroid; }

    // A switch of the loaded asset; false while the asset is absent.
    static bool Switch(bool NetConfigsSO::*flag);

protected:
    // Makes the analytics echo follow firebaseDebuggable.
    void Awake() override;

private:
    static Ref<NetConfigsSO>& Cached();
};

}  // namespace VQ_Library::NET
