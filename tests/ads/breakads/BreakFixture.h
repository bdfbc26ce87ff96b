// Test support for the break interstitial: the facade with a recording core, the countdown
// component, the warning UI with its widgets, and a clock of the countdown's own start.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "ads/library/breakads/BreakAdsUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {

class BreakTest : public FacadeTest {
protected:
    static std::string Config(bool use, int noti, int breakTime, bool interstitialOn = true) {
        return fmt::format(
            R"({{"interstitial": {{"isEnable": {}, "breakAd":
                {{"isUse": {}, "notiTimeBeforeBreakAd": {}, "breakTime": {}}}}}}})",
            interstitialOn, use, noti, breakTime);
    }

    BreakAdsInterstitial* AddBreakAds() {
        breakAds = GameObject::Create("BreakAdsInterstitial")->AddComponent<BreakAdsInterstitial>();
        return breakAds;
    }

    BreakAdsUI* AddUI() {
        GameObject* root = GameObject::Create("BreakAdsUI");
        warning = GameObject::Create("Content");
        warning->transform()->SetParent(root->transform());
        warning->SetActive(false);
        ui = root->AddComponent<BreakAdsUI>();
        ui->content = warning;
        ui->_fillCountDown = warning->AddComponent<Image>();
        ui->_timeTxt = warning->AddComponent<Text>();
        return ui;
    }

    // The configuration arrives: the countdown starts now.
    void Fetch() {
        RemoteConfig::OnFetchComplete.Invoke();
        start = Time::realtimeSinceStartup();
    }
    // Steps until `seconds` of real time have passed since the last Fetch or Mark.
    void At(float seconds) { StepUntil(start + seconds); }
    void Mark() { start = Time::realtimeSinceStartup(); }

    int BreakRequests() const {
        return static_cast<int>(
            std::count(core->calls.begin(), core->calls.end(), "ShowFA:vq_break_ads"));
    }
    std::string Shown() const { return ui->_timeTxt->text(); }

    BreakAdsInterstitial* breakAds = nullptr;
    BreakAdsUI* ui = nullptr;
    GameObject* warning = nullptr;
    float start = 0.0f;
};

}  // namespace ads_test
