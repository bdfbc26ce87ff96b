// Test support for the attribution manager: the services fixture with setup MMP, server texts
// with network variants, and the first scene's facade, client and manager.
// Depends on ServicesFixture and AdjustManager.
#pragma once

#include <string>

#include "services/attribution/AdjustManager.h"
#include "tests/services/ServicesFixture.h"

namespace services_test {

inline const std::string kBaseAds = R"({"typeMediation":0,"banner":{"isEnable":true}})";
inline const std::string kGoogleAds = R"({"typeMediation":0,"interstitial":{"isEnable":true}})";
inline const std::string kBaseCustom = R"({"CommonConfig":{"isProduct":false}})";
inline const std::string kGoogleCustom = R"({"CommonConfig":{"isProduct":true}})";

class AttributionTest : public ServicesTest {
protected:
    void SetUp() override {
        setupType = InitNetType::MMP;
        ServicesTest::SetUp();
        profile.remoteConfig.server = {{"ads_config", kBaseAds},
                                       {"ads_config_google", kGoogleAds},
                                       {"custom_config", kBaseCustom},
                                       {"custom_config_google", kGoogleCustom}};
        profile.attribution.attribution.network = "Google Ads";
    }

    // Boots the SDKs and builds the first scene's objects; counts the completions.
    void Start() {
        BootServices();
        BuildFacade();
        rc = AddRemoteConfig();
        adjust = GameObject::Create("AdjustManager")->AddComponent<AdjustManager>();
        completeSub_ = RemoteConfig::OnFetchComplete.Subscribe([this] { ++completions; });
        readySub_ = AdjustManager::OnNetworkReady.Subscribe([this] { ++networkReady; });
    }

    // Steps until the manager has classified (the user property is set or skipped) and the
    // configuration is final; at most 20 s.
    bool UntilClassified() {
        return StepUntilTrue([this] { return !adjust->NetworkName.empty() && rc->isDataFetched; },
                             1200);
    }

    static std::string UserProperty(const std::string& name) {
        auto props = platform::analytics::UserProperties();
        auto it = props.find(name);
        return it == props.end() ? "<unset>" : it->second;
    }

    RemoteConfig* rc = nullptr;
    AdjustManager* adjust = nullptr;
    int completions = 0;
    int networkReady = 0;

private:
    Subscription completeSub_;
    Subscription readySub_;
};

}  // namespace services_test
