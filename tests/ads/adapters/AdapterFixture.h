// Test support for the ad adapters: boots the simulated services from a profile the test
// edits, builds the facade with the real ad core, applies the ad and core texts, and reads
// back the trace, the analytics events and the log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/library/AdmobMediation.h"
#include "ads/library/AdsManager.h"
#include "ads/library/AndroidMediation.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/VQ_Event.h"
#include "engine/Engine.h"
#include "engine/system/Screen.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "tests/support/EngineFixture.h"

namespace ads_adapters_test {

using namespace VQ_Library::NET;
using VQ_Library::Common::VQ_Event;

class AdapterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterAsset<NetConfigsSO>(NetConfigsSO::kPath, [](NetConfigsSO& a) {
            a.SetupAdType = InitNetType::RemoteConfigs;
        });
        Screen::SetResolution(1080, 1920);
        profile.device.density = 3.0f;
        profile.ads.initLatency = 0.2;
        profile.ads.defaults.latency = 0.0;
        profile.ads.defaults.viewer.closeAfter = 3.0;
    }
    void TearDown() override {
        services.reset();
        EngineTest::TearDown();
    }

    // Boots the services from `profile`, builds the facade with the real core and starts it.
    Game3DCore2* Start(const std::string& adsConfig, const std::string& coreConfig) {
        services = std::make_unique<platform::Services>(profile);
        GameObject* object = GameObject::Create("AdsManager");
        object->SetActive(false);
        core = object->AddComponent<Game3DCore2>();
        facade = object->AddComponent<AdsManager>();
        facade->listAvailableAdCore.push_back(Ref<AdsCore>(core));
        object->SetActive(true);
        AdsManager::InitAdsConfig(adsConfig);
        AdsManager::InitMediation(AdCoreConfigs(coreConfig, "", "", "", ""));
        return core;
    }
    AdmobMediation& Sdk() { return *core->admobMediation(); }
    AndroidMediation& Natives() { return *core->androidCall(); }
    platform::AdUnitProfile& Unit(const char* format, const std::string& unit) {
        return profile.ads.Unit(format, unit);
    }

    // The ads-SDK trace records of `op`, of `unit` when one is given.
    static std::vector<nlohmann::json> Ads(const std::string& op, const std::string& unit = "") {
        std::vector<nlohmann::json> out;
        for (auto& r : Trace::Captured("ad"))
            if (r.value("op", "") == op && (unit.empty() || r.value("unit", "") == unit))
                out.push_back(r);
        return out;
    }
    static std::vector<double> Times(const std::vector<nlohmann::json>& records) {
        std::vector<double> out;
        for (auto& r : records) out.push_back(r.value("t", 0.0));
        return out;
    }
    // The analytics events of that name, in order.
    static std::vector<platform::analytics::LoggedEvent> Events(const std::string& name) {
        std::vector<platform::analytics::LoggedEvent> out;
        for (auto& e : platform::analytics::LoggedEvents())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::optional<platform::analytics::Parameter::Value> Param(
        const platform::analytics::LoggedEvent& e, const std::string& name) {
        for (auto& p : e.parameters)
            if (p.name == name) return p.value;
        return std::nullopt;
    }
    static bool Logged(const std::string& fragment) { return Debug::CapturedContains(fragment); }

    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
    Game3DCore2* core = nullptr;
    AdsManager* facade = nullptr;
};

}  // namespace ads_adapters_test
