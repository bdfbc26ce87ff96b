// Test support for the services: the ad facade's fixture (recording core, setup asset) plus the
// simulated SDKs driven by a profile, and the remote-configuration client on its own object.
// Depends on the ads tests' fixture, platform::Services and the services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/system/Debug.h"
#include "platform/Services.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/ads/library/FacadeFixture.h"

namespace services_test {

using namespace VQ_Library::NET;
using VQ_Library::Common::VQ_Event;

// The shipped texts of the setup asset in these tests.
inline const std::string kShippedAds = R"({"typeMediation":0,"banner":{"isEnable":true}})";
inline const std::string kShippedCustom = R"({"Splash":{"loadIntro":true}})";
inline const std::string kShippedCore0 = R"({"core":"shipped0"})";
inline const std::string kShippedNative = R"({"unitInfos":[]})";

class ServicesTest : public ads_test::FacadeTest {
protected:
    InitNetType setupType = InitNetType::RemoteConfigs;
    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
    std::vector<std::string> fbStatus;

    void ConfigureAsset(NetConfigsSO& asset) override {
        asset.SetupAdType = setupType;
        asset.adsConfigsAndroid = kShippedAds;
        asset.customConfigsAndroid = kShippedCustom;
        asset.adCoreConfigsAndroid = AdCoreConfigs(kShippedCore0, "", "", "", kShippedNative);
    }

    void SetUp() override {
        ads_test::FacadeTest::SetUp();
        profile.remoteConfig.fetchLatency = 0.3;
        fbSub_ = VQ_Event::FB_UpdateStatus.Subscribe(
            [this](std::string line) { fbStatus.push_back(std::move(line)); });
    }
    void TearDown() override {
        services.reset();
        ads_test::FacadeTest::TearDown();
    }

    // Starts the simulated SDKs from `profile` (a running one is shut down first).
    void BootServices() {
        services.reset();
        services = std::make_unique<platform::Services>(profile);
    }

    RemoteConfig* AddRemoteConfig() {
        return GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    }

    // Steps frames until the client has read and cached (at most 20 s).
    bool UntilFetched(RemoteConfig* rc) {
        return StepUntilTrue([rc] { return rc->isDataFetched; }, 1200);
    }

    static bool Warned(const std::string& fragment) {
        return Debug::CapturedContains(LogType::Warning, fragment);
    }

private:
    Subscription fbSub_;
};

}  // namespace services_test
