// CommonRemoteConfig: parses the "custom_config" text once the remote configuration is final
// into the launch, ads and common records that the launch flow and native chains read.
// Depends on RemoteConfig (its text and completion event), CustomConfig and SingletonMono.
#pragma once

#include <optional>

#include "core/singleton/SingletonMono.h"
#include "engine/runtime/Event.h"
#include "services/remoteconfig/CustomConfig.h"

namespace WendoLib::Scripts::Common {

class CommonRemoteConfig final : public SingletonMono<CommonRemoteConfig> {
public:
    // The document has been parsed this run (also an empty or unparsable one).
    bool fetchComplete = false;

    // Each none when its top-level key is absent or unusable: readers treat none as "not
    // configured" (and none is what they see before the parse).
    static std::optional<Splash::SplashCustomConfigValue> CustomConfigValue;
    static std::optional<Splash::D_AdsConfig> adsConfig;
    static std::optional<CommonConfig> commonConfig;
    // Raised after each parse.
    static Event<> FetchDone;

    // The handler of RemoteConfig::OnFetchComplete.
    void FetchComplete();

protected:
    // Replaces the base's creation step: subscribes to the completion and stays across loads.
    void Awake() override;
    void OnDestroy() override;

private:
    Subscription fetchSubscription_;
};

}  // namespace WendoLib::Scripts::Common
