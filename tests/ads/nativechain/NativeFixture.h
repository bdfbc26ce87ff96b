// Test support for the native chains: the facade with a recording core, native placements
// switched on with one all-price unit each, the simulated ads SDK (natives fill after 0.5 s)
// and native panels built as the scenes hold them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/library/native/NativeUIManager.h"
#include "platform/Services.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {

using VQ_Library::NET::Native_custom::NativeUIManager;
using WendoLib::Scripts::Common::CommonRemoteConfig;

class NativeTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        services = std::make_unique<platform::Services>();
    }
    void TearDown() override {
        services.reset();
        FacadeTest::TearDown();
    }

    // Every placement runs as a native; "interstitials" run as interstitials at any time.
    void StartAds(const std::vector<std::string>& natives,
                  const std::vector<std::string>& interstitials = {}) {
        std::string nativeInfos, unitInfos, interInfos;
        for (const std::string& pos : natives) {
            if (!nativeInfos.empty()) nativeInfos += ",";
            if (!unitInfos.empty()) unitInfos += ",";
            nativeInfos += R"({"isEnable": true, "pos": ")" + pos + R"(", "reloadTime": 0})";
            unitInfos += R"({"pos": ")" + pos +
                         R"(", "isUseAllPrice": true, "idAllPrice": "unit-)" + pos + R"("})";
        }
        for (const std::string& pos : interstitials) {
            if (!interInfos.empty()) interInfos += ",";
            interInfos += R"({"pos": ")" + pos + R"(", "isShow": true, "timeShow": 0})";
        }
        BuildFacade();
        AdsManager::InitAdsConfig(R"({"interstitial": {"isEnable": true, "posInfos": [)" +
                                  interInfos + R"(]}, "banner": {"isEnable": true},
            "native": {"isEnable": true, "posInfos": [)" +
                                  nativeInfos + "]}}");
        AdsManager::InitMediation(
            AdCoreConfigs("core0", "", "", "", R"({"unitInfos": [)" + unitInfos + "]}"));
        core->calls.clear();
    }

    // A panel object (inactive until it shows an ad, as the panel keeps itself).
    NativeUIManager* AddPanel(const std::string& name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent);
        return object->AddComponent<NativeUIManager>();
    }

    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(core->calls.begin(), core->calls.end(), call));
    }
    bool Logged(const std::string& fragment) const {
        return Debug::CapturedContains(LogType::Log, fragment);
    }
    // Steps until every panel has loaded (at most 5 s).
    bool LoadAll(const std::vector<NativeUIManager*>& panels) {
        return StepUntilTrue(
            [&] {
                return std::all_of(panels.begin(), panels.end(),
                                   [](NativeUIManager* p) { return p->IsReady(); });
            },
            300);
    }

    std::unique_ptr<platform::Services> services;
};

}  // namespace ads_test
