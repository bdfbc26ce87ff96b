/*
 * Decides when an app-open ad may appear, along two separate paths. At launch a coroutine waits
 * for the ads SDK, reads the configuration and polls the launch source until an ad is ready or the
 * time limit passes. On a return from the background, OnResume goes through a chain of checks and
 * shows the ad through the facade's core. That second path is also held back by a block which a
 * full-screen opening sets and Update lifts some time after a close.
 */
#include "ads/library/appopen/AppOpenCaller.h"

#include <fmt/format.h>

#include "ads/library/AdmobMediation.h"
#include "ads/library/AdsManager.h"
#include "ads/library/VQ_Event.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "platform/ads/AdTypes.h"

namespace VQ_Library::NET {

using Common::VQ_Event;

bool AppOpenCaller::firstTimeOpenApp = true;
bool AppOpenCaller::IgnoreAppOpenResume = false;

// Each function looks the adapter up when it is called, not when the source is built, so the
// source can be made during static initialisation, before an adapter exists.
AppOpenCaller::LaunchSource AppOpenCaller::AdapterSource() {
    return LaunchSource{[] { return AdmobMediation::Ins() != nullptr; },
                        [] {
                            AdmobMediation* adapter = AdmobMediation::Ins();
                            return adapter && adapter->IsAppOpenReady();
                        },
                        [] {
                            if (AdmobMediation* adapter = AdmobMediation::Ins())
                                adapter->ShowAppOpen();
                        }};
}

AppOpenCaller::LaunchSource AppOpenCaller::launchSource = AppOpenCaller::AdapterSource();

float AppOpenCaller::WaitAppOpenTimer() {
    AdsManager* facade = AdsManager::Ins();
    return facade ? facade->adsConfig.openApp.waitTimeOut : 0.0f;
}

void AppOpenCaller::Awake() {
    openSub_ = VQ_Event::Common::FS_OnOpen.Subscribe(this, &AppOpenCaller::OnFullScreenOpened);
    auto closed = [this](const std::string&) { OnFullScreenClosed(); };
    closedSubs_[0] =
        VQ_Event::AdmobMediation::Interstitial::OnAdFullScreenContentClosed.Subscribe(closed);
    closedSubs_[1] =
        VQ_Event::AdmobMediation::Rewarded::OnAdFullScreenContentClosed.Subscribe(closed);
    closedSubs_[2] =
        VQ_Event::AdmobMediation::AppOpen::OnAdFullScreenContentClosed.Subscribe(closed);
}

void AppOpenCaller::Start() {
    StartRoutine(LaunchRoutine());
}

// An opening blocks resume ads and holds the timer until the next close.
void AppOpenCaller::OnFullScreenOpened() {
    AO_BlockAppOpenAfterAds = true;
    // A count left from an earlier close has to stop here: with 3 s already counted, it would lift
    // the block 1 s into the new ad.
    AO_ActiveBlockTimer = false;
    AO_BlockTimer = 0.0f;
}

// Each close counts the block's 4 s afresh.
void AppOpenCaller::OnFullScreenClosed() {
    AO_ActiveBlockTimer = true;
    AO_BlockTimer = 0.0f;
}

void AppOpenCaller::Update() {
    if (!AO_ActiveBlockTimer) return;
    AO_BlockTimer += Time::deltaTime();
    if (AO_BlockTimer >= kBlockTime) {
        AO_BlockAppOpenAfterAds = false;
        AO_ActiveBlockTimer = false;
        AO_BlockTimer = 0.0f;
        Debug::Log("[AO AD] Timeout block AO after fullscreen ads");
    }
}

Routine AppOpenCaller::LaunchRoutine() {
    co_await WaitUntil([] { return AdmobMediation::IsInitComplete.load(); });
    const bool firstLaunch = Preferences::GetInt(kFirstTimeKey, 0) == 0;
    // The flag is saved before the configuration is looked at, so a first launch with launch ads
    // switched off still uses up the first time.
    if (firstLaunch) Preferences::SetInt(kFirstTimeKey, 1);
    AdsManager* facade = AdsManager::Ins();
    if (!facade || !facade->adsConfig.openApp.isShowWhenLaunch) co_return;
    if (!firstLaunch) {
        co_await WaitToShowAOAdmob(false);
    } else if (!facade->adsConfig.openApp.ignoreFirstTimeLaunch) {
        co_await WaitToShowAOAdmob(true);
    } else {
        VQ_Event::Common::AO_UpdateStatus.Invoke("[AO AD] Ignore First Time!");
    }
}

Routine AppOpenCaller::WaitToShowAOAdmob(bool isFirstTime) {
    if (!launchSource.present || !launchSource.present()) co_return;
    while (true) {
        waitAdTimer += Time::deltaTime();
        // Time is checked before readiness, so an ad that is ready too late is not shown: with a
        // limit of 5 s, a step from 4.9 to 5.1 ends the wait. Without a facade the limit is 0, and
        // the first step above 0 ends it.
        if (waitAdTimer > WaitAppOpenTimer()) {
            Debug::Log("⏳ App Open Admob timeout");
            VQ_Event::Common::AO_UpdateStatus.Invoke(
                fmt::format("Time out, wait time : {0}s", WaitAppOpenTimer()));
            co_return;
        }
        if (launchSource.isReady && launchSource.isReady()) {
            VQ_Event::Common::AO_UpdateStatus.Invoke(fmt::format(
                "🎬 Show AO AdMob When Launch, First time: {0}", isFirstTime ? "True" : "False"));
            AdsManager::LastAppOpenPos = "open_app";
            AdsManager::TraceRequest(platform::ads::kFormatAppOpen, "open_app", "shown");
            if (launchSource.show) launchSource.show();
            co_return;
        }
        co_await NextFrame{};
    }
}

void AppOpenCaller::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) OnResume();
}

void AppOpenCaller::OnResume() {
    if (firstTimeOpenApp) {
        Debug::Log("Ignore AO launch app, On Application Pause");
        firstTimeOpenApp = false;
        return;
    }
    AdsManager* facade = AdsManager::Ins();
    // The block is tested before the pending action below, so an action set while the block holds
    // is kept for a later return.
    if (!facade || !facade->adsConfig.openApp.isShowWhenResume || !AdsManager::IsOpenAppReady() ||
        AO_BlockAppOpenAfterAds)
        return;
    if (VQ_SETUP::OpenAdAction != EOAAction::NONE) {
        VQ_Event::Common::AO_UpdateStatus.Invoke(
            fmt::format("Open ads ignore by {0}", EOAActionName(VQ_SETUP::OpenAdAction)));
        // The action excuses a single return; left set, it would suppress the resume ad on later
        // ones too.
        VQ_SETUP::OpenAdAction = EOAAction::NONE;
        return;
    }
    auto& status = VQ_Event::MaxMediation::AppOpen::UpdateStatus;
    // Unlike the action above, this flag is not cleared here and holds until other code resets it.
    if (IgnoreAppOpenResume) {
        status.Invoke("[AO AD] Ignore App Open when Resume By Script");
        return;
    }
    status.Invoke("[AO AD] Show open ads when resume");
    AdsManager::LastAppOpenPos = "resume_app";
    AdsManager::TraceRequest(platform::ads::kFormatAppOpen, "resume_app", "shown");
    facade->AdsCoreIns()->ShowOpenApp();  // IsOpenAppReady answered true: the core exists
}

}  // namespace VQ_Library::NET

namespace {
void ResetStatics() {
    using VQ_Library::NET::AppOpenCaller;
    AppOpenCaller::firstTimeOpenApp = true;
    AppOpenCaller::IgnoreAppOpenResume = false;
    // A replaced source must be put back as well, or it would carry over past the reset.
    AppOpenCaller::launchSource = AppOpenCaller::AdapterSource();
}

const ProcessReset::Entry kProcessReset{"AppOpenCaller", ResetStatics};
}  // namespace
