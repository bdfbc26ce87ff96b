// Test support for native panels: the facade with its native unit configuration, the
// simulated ads SDK with native units "hi", "me" and "all" (half a second per load), and a
// panel with a headline element. Records every native request with its time.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/elements/NativeUIElements.h"
#include "platform/Services.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {

using VQ_Library::NET::Native_custom::NativeUIManager;
using VQ_Library::NET::Native_custom::Elements::NativeUIHeadLine;
using Native = VQ_Event::AdmobMediation::NativeAdvance;
using platform::LoadOutcome;

class PanelTest : public FacadeTest {
protected:
    // Placements: "menu" (three tiers, no reload), "reload" (three tiers, 30 s), "all_only"
    // (the all-price unit alone), "off" (switched off), "no_units" (no unit record).
    static constexpr const char* kAdsConfig = R"({
      "native": {"isEnable": true, "posInfos": [
        {"pos": "menu", "isEnable": true, "reloadTime": 0},
        {"pos": "reload", "isEnable": true, "reloadTime": 30},
        {"pos": "all_only", "isEnable": true},
        {"pos": "off", "isEnable": false},
        {"pos": "no_units", "isEnable": true}]}})";
    static constexpr const char* kUnits = R"({"unitInfos": [
        {"pos": "menu", "idHighPrice": "hi", "idMediumPrice": "me", "idAllPrice": "all"},
        {"pos": "reload", "idHighPrice": "hi", "idMediumPrice": "me", "idAllPrice": "all"},
        {"pos": "all_only", "isUseAllPrice": true, "idHighPrice": "hi", "idAllPrice": "all"},
        {"pos": "off", "idAllPrice": "all"}]})";

    void SetUp() override {
        FacadeTest::SetUp();
        requests_ = Native::OnAdRequest.Subscribe(
            [this](std::string id) { requests.emplace_back(id, Time::time()); });
    }
    void TearDown() override {
        services.reset();
        FacadeTest::TearDown();
    }

    // Boots the SDK with these fill sequences per unit, then the facade.
    void Boot(std::vector<LoadOutcome> hi, std::vector<LoadOutcome> me,
              std::vector<LoadOutcome> all, const std::string& adsConfig = kAdsConfig) {
        platform::Profile p;
        p.ads.Unit(platform::ads::kFormatNative, "hi").fill = std::move(hi);
        p.ads.Unit(platform::ads::kFormatNative, "me").fill = std::move(me);
        auto& allUnit = p.ads.Unit(platform::ads::kFormatNative, "all");
        allUnit.fill = std::move(all);
        allUnit.native.headline = "All-price ad";
        profile = p;
        services = std::make_unique<platform::Services>(p);
        BuildFacade();
        AdsManager::InitAdsConfig(adsConfig);
        AdsManager::InitMediation(AdCoreConfigs("", "", "", "", kUnits));
    }

    // A panel (switched off by itself) with one headline element.
    NativeUIManager* MakePanel(const std::string& name = "Panel") {
        GameObject* root = GameObject::Create(name);
        NativeUIManager* panel = root->AddComponent<NativeUIManager>();
        GameObject* child = GameObject::Create(name + "Headline");
        child->transform()->SetParent(root->transform());
        headline = child->AddComponent<NativeUIHeadLine>();
        headline->headlineText = child->AddComponent<Text>();
        panel->elements.emplace_back(headline);
        return panel;
    }

    std::vector<std::string> RequestedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : requests) ids.push_back(r.first);
        return ids;
    }

    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
    NativeUIHeadLine* headline = nullptr;
    std::vector<std::pair<std::string, float>> requests;

private:
    Subscription requests_;
};

}  // namespace ads_test
