#include "devtools/BreakAdToggle.h"

#include <fmt/format.h>

#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "devtools/DebugBuild.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/ui/Text.h"

namespace VQ_Library::DEBUG {

using VQ_Library::NET::BreakAdsInterstitial;

void BreakAdToggle::DefineClass(ClassDefinition<BreakAdToggle>& c) {
    c.Method("Callback_OnClick", &BreakAdToggle::Callback_OnClick);
}

void BreakAdToggle::Awake() {
    if (RemoveOutsideDebugBuild("BreakAdToggle")) Destroy(gameObject());
}

void BreakAdToggle::OnEnable() {
    if (!IsDebugBuild()) return;
    // Without the break interstitial nothing counts down: shown as off.
    const BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins();
    isPause = breakAds ? breakAds->IsPause() : true;
    ShowState();
}

void BreakAdToggle::OnDisable() {
    if (refresh_.isRunning()) StopRoutine(refresh_);
    refresh_ = {};
}

void BreakAdToggle::Callback_OnClick() {
    BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins();
    if (!breakAds) {
        Debug::LogWarning("BreakAdToggle: no break interstitial in this run");
        return;
    }
    breakAds->IsPause(!breakAds->IsPause());
    isPause = breakAds->IsPause();
    ShowState();
}

void BreakAdToggle::ShowState() {
    if (isPause) {
        if (refresh_.isRunning()) StopRoutine(refresh_);
        refresh_ = {};
        const BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins();
        if (text)
            text->text(fmt::format("Break Ad Off: {:.1f}s", breakAds ? breakAds->Timer() : 0.0f));
        return;
    }
    if (!refresh_.isRunning()) refresh_ = StartRoutine(Refresh());
}

Routine BreakAdToggle::Refresh() {
    while (true) {
        const BreakAdsInterstitial* breakAds = BreakAdsInterstitial::Ins();
        if (text)
            text->text(fmt::format("Break Ad On: {:.1f}s", breakAds ? breakAds->Timer() : 0.0f));
        co_await WaitForSeconds(0.5f);
    }
}

}  // namespace VQ_Library::DEBUG
