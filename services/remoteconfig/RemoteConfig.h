// RemoteConfig: fetches the remote configuration once per start, keeps each value as raw JSON
// text, caches every text in the preference store and hands the final configuration to the ads.
// Depends on the remote-configuration and analytics SDKs (platform/), the ad facade and its
// setup asset (ads/library), the preference store and the engine log.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/library/AdsCore.h"
#include "ads/library/NetConfigsSO.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/sim/Task.h"

namespace VQ_Library::NET {

class RemoteConfig final : public ScriptComponent {
public:
    // The instance created last (none before it or once it is destroyed).
    static RemoteConfig* Ins();

    // The ad and custom configuration are final.
    static Event<> OnFetchComplete;
    // Every text has been read; raised before the texts are cached.
    static Event<> OnAllJsonsComplete;

    bool isDataFetched = false;
    bool isFirebaseInitialized = false;
    platform::analytics::DependencyStatus dependencyStatus =
        platform::analytics::DependencyStatus::UnavailableOther;

    std::string ads_config;
    std::string ads_config_google;
    std::string ads_config_applovin;
    std::string ads_config_mtg;
    std::string ads_config_unity;
    AdCoreConfigs ad_core_configs;
    std::string custom_config;
    std::string custom_config_google;
    std::string custom_config_applovin;
    std::string custom_config_mtg;
    std::string custom_config_unity;
    std::vector<AdCoreType> listAdCores;  // editor-set; not read
    int adCoreLength = 0;

    // The networks' variants of the ad and custom texts, by network order: google, applovin,
    // mtg, unity.
    std::array<std::string*, 4> AdsVariants() {
        return {&ads_config_google, &ads_config_applovin, &ads_config_mtg, &ads_config_unity};
    }
    std::array<std::string*, 4> CustomVariants() {
        return {&custom_config_google, &custom_config_applovin, &custom_config_mtg,
                &custom_config_unity};
    }

    // The remote key of an ad core's text: "ad_core_config_{0}".
    static std::string CoreKey(int typeNumber);
    // The line for a last fetch that is pending, throttled or failed with an error; "" for
    // any other status or reason.
    static std::string UnfinishedFetchLine(const platform::remoteconfig::ConfigInfo& info);

protected:
    void Awake() override;
    // Sends "Init Firebase" and starts the analytics SDK's dependency check.
    void Start() override;

private:
    void OnDependencies(platform::analytics::DependencyStatus status);
    // Fills defaults_ with the default text of every key (cached text, else the setup
    // asset's) and adCoreLength.
    void BuildDefaults();
    void OnFetchEnded(const platform::Task<>& task);
    // Reads every text from the SDK (or, without it, from the defaults), then finishes.
    void ReadAll(bool fromSdk);
    void Finish();
    void Cache();
    std::string Value(const std::string& key, bool fromSdk) const;

    // Core type numbers of the facade's cores in list order; none (and one warning) when there
    // is no facade.
    std::vector<int> CoreTypes();
    // AdmobNativeConfigs.Ins.IsAble; false (and one warning) when there is none.
    bool NativeAble();

    std::map<std::string, std::string> defaults_;
    bool warnedNoFacade_ = false;
    bool warnedNoNative_ = false;
};

}  // namespace VQ_Library::NET
