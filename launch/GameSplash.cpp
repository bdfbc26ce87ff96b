/*
 * Runs the launch sequence as two coroutines started together: one waits for the configuration and
 * brings up the loading native, the other waits a bounded time, drives the progress bar and then
 * chooses between the onboarding steps and the menu. The bar is paced by elapsed time, not by real
 * loading work. Once the first step has been entered, progress depends on calls to NextStep, which
 * walks the ordered panels and, past the last one, shows a completion ad. The paths that finish
 * meet in CompleteAllStep, which loads the menu.
 */
#include "launch/GameSplash.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "ads/library/AdsManager.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/nativechain/NativeInterManager.h"
#include "core/helpers/CommonHelper.h"
#include "core/scene/LoadingScene.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launch/BaseStepSplash.h"
#include "launch/SplashTracking.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace WendoLib::Splash {

using PirelLib::Scripts::Ads::CallAdsManager;
using Scripts::BaseStepSplash;
using VQ_Library::NET::AdsManager;
using VQ_Library::NET::AppOpenCaller;
using VQ_Library::NET::RemoteConfig;
using ::WendoLib::Scripts::Common::CommonRemoteConfig;

// HandleLoadingProgress has the count written in as 14 and 15, so adding or removing a message
// means changing those numbers too.
const std::array<const char*, 15> GameSplash::kLoadingTxt = {
    "Checking network connection...",    "Loading user profile data...",
    "Initializing game assets...",       "Fetching remote configurations...",
    "Initializing Firebase services...", "Loading ads configuration...",
    "Preparing game environment...",     "Syncing player data...",
    "Setting up audio manager...",       "Loading game resources...",
    "Initializing leaderboard...",       "Establishing server connection...",
    "Loading in-game tutorials...",      "Setting up user preferences...",
    "Finalizing game setup...",
};

namespace {
// The launch record, none while the configuration is not parsed or has no "Splash".
const SplashCustomConfigValue* Config() {
    const auto& value = CommonRemoteConfig::CustomConfigValue;
    return value ? &*value : nullptr;
}
}  // namespace

GameSplash::GameSplash() {
    std::copy(kLoadingTxt.begin(), kLoadingTxt.end(), loadingTxt.begin());
}

bool GameSplash::IsFetched() {
    RemoteConfig* client = RemoteConfig::Ins();
    return client && client->isDataFetched;
}

void GameSplash::Start() {
    // The timer restarts before either routine begins. Only the ads routine's handle is kept,
    // because WaitToLoadScene stops it when the steps take over.
    SplashTracking::loading_duration.Restart();
    adsControl_ = StartRoutine(AdsControl());
    StartRoutine(WaitToLoadScene());
}

Routine GameSplash::AdsControl() {
    // This wait has no time limit of its own, but it doesn't hold up the bar, which runs in the
    // other routine.
    co_await WaitUntil([] { return CommonRemoteConfig::instance()->fetchComplete; });
    const SplashCustomConfigValue* config = Config();
    if (config && config->launchInter) CallAdsManager::LoadInterByGroup("launch");
    if (!native) co_return;
    native->Request("loading");
    // The wait also ends when the native is gone, so the check below is needed before Show.
    co_await WaitUntil([this] { return !native || native->Loaded(); });
    if (!native) co_return;
    native->Show();
    // The placeholder is hidden only after the native is shown, so it stays up if the native does
    // not load.
    CommonHelper::HideObject(loading.get());
}

Routine GameSplash::WaitToLoadScene() {
    co_await WaitForEndOfFrame{};
    float timeout = kConfigWait;
    // Leaves as soon as the fetch is done, or after about 5 seconds of scaled time without it.
    while (!IsFetched() && timeout > 0) {
        timeout -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Without the launch record the bar runs as if nothing had been fetched.
    const SplashCustomConfigValue* config = Config();
    loadDuration =
        IsFetched() && config ? static_cast<float>(config->timeoutMin) : kUnconfiguredDuration;
    if (loadingBar) loadingBar->fillAmount(0);
    if (currentProgressTxt) currentProgressTxt->text("0%");
    // HandleLoadingProgress advances currentTime, so this loop ends on time and not on a full bar.
    // With a duration of 0 it is skipped altogether.
    while (loadDuration > currentTime) {
        HandleLoadingProgress();
        co_await NextFrame{};
    }
    FinishLoadingPhase();
    // Stays set while the steps run; CompleteAllStep clears it again.
    AppOpenCaller::IgnoreAppOpenResume = true;
    SplashTracking::SetUserProperty();

    config = Config();  // read again: the parse may have come during the bar
    if (!(IsFetched() && config && config->loadIntro)) {
        CompleteAllStep();
        co_await WaitForSeconds(1.0f);
        co_return;
    }
    // A loading native that loads from here on would show over the steps.
    StopRoutine(adsControl_);
    if (loadingBar) TweenManager::TweenFillImageTime(loadingBar.get(), 1.0f, 0.2f);
    if (currentProgressTxt) currentProgressTxt->text("100%");
    // Has to come before the empty check and steps.front(), since it replaces the panels with
    // those the configuration names, in its order.
    SetUpStep();
    if (steps.empty()) {
        Debug::LogWarning("[Splash] no onboarding step matches the configuration: hand-over");
        CompleteAllStep();
        co_return;
    }
    co_await WaitForEndOfFrame{};
    if (native) native->FinishNative(true);
    if (config->launchInter) CallAdsManager::ShowInter("launch_fa");
    // NextStep later passes the same "complete_all_step" name to CallNA.
    if (config->completeAdsType == CompleteAdsType::NA && nativeEnd)
        nativeEnd->Load("complete_all_step");
    CallAdsManager::LoadInterByGroup("intro");
    SplashTracking::LoadingEnd();
    CommonHelper::HideObject(currentProgressTxt.get());
    // Index and panel are set before Enter, because NextStep counts on from currentStep and
    // CompleteAllStep hides currentStepPanel.
    currentStep = 0;
    currentStepPanel = steps.front();
    currentStepPanel->Enter();
}

void GameSplash::HandleLoadingProgress() {
    const float dt = Time::deltaTime();
    // A frame moves the progress only when the draw is 3 and no pause is running. The other frames
    // count the pause down, and a timer below 0 means the same as 0.
    if (Random::Range(0, 4) == 3 && stopTimer <= 0) {
        const float step = Random::Range(0.001f, 0.01f);
        // The step is capped at the elapsed share of time: 0.200 plus 0.008 with a target of 0.205
        // gives 0.205. The inner max keeps a lower target from pulling the progress back.
        currentProgress =
            std::min(currentProgress + step, std::max(targetProgress, currentProgress));
        if (Random::value() > 0.9f) stopTimer = Random::Range(0.35f, 0.85f);
    } else {
        stopTimer -= dt;
    }
    if (loadingBar) {
        const float fill = loadingBar->fillAmount();
        // Each call closes 2% of the gap at the default smoothSpeed: a fill of 0.40 with progress
        // 0.50 becomes 0.402, shown as 40% because the cast truncates. The bar therefore trails
        // the progress, and the easing depends on the frame rate.
        loadingBar->fillAmount(
            std::clamp(fill + (currentProgress - fill) * smoothSpeed, 0.0f, 1.0f));
        if (currentProgressTxt)
            currentProgressTxt->text(
                fmt::format("{}%", static_cast<int>(loadingBar->fillAmount() * 100.0f)));
    }
    // Message n appears once progress reaches n/15, so the second comes at about 0.067 and the
    // last, index 14, at about 0.933. One call advances by one message at most.
    if (currentMessageIndex < 14 &&
        currentProgress >= static_cast<float>(currentMessageIndex + 1) / 15.0f) {
        ++currentMessageIndex;
        if (loadingText) loadingText->text(loadingTxt[static_cast<size_t>(currentMessageIndex)]);
    }
    currentTime += dt;
    // Used by the next call: 3 seconds of 12 give 0.25. A duration of 0 counts as complete and
    // avoids the division.
    targetProgress = loadDuration > 0 ? std::clamp(currentTime / loadDuration, 0.0f, 1.0f) : 1.0f;
}

// Time can run out while the eased bar is still short of the end, so a half-second tween fills the
// rest while the text goes straight to 100%.
void GameSplash::FinishLoadingPhase() {
    if (loadingText) loadingText->text("Starting game...");
    if (loadingBar) TweenManager::TweenFillImageTime(loadingBar.get(), 1.0f, 0.5f);
    if (currentProgressTxt) currentProgressTxt->text("100%");
}

void GameSplash::SetUpStep() {
    // The first panel of each kind serves it; kinds without a panel are skipped.
    std::map<SplashType, Ref<BaseStepSplash>> byKind;
    for (const Ref<BaseStepSplash>& panel : steps)
        if (panel && !byKind.count(panel->splashType)) byKind[panel->splashType] = panel;
    std::vector<Ref<BaseStepSplash>> ordered;
    if (const SplashCustomConfigValue* config = Config()) {
        // The order comes from the configuration. A kind listed twice puts the same panel in
        // twice, and without a launch record the list ends up empty.
        for (const SplashConfig& entry : config->splashConfigs) {
            auto found = byKind.find(entry.type);
            if (found != byKind.end()) {
                ordered.push_back(found->second);
            } else {
                Debug::LogWarning("[Splash] no panel for step kind {}",
                                  static_cast<int>(entry.type));
            }
        }
    }
    steps = std::move(ordered);
}

void GameSplash::NextStep() {
    ++currentStep;
    if (currentStep < static_cast<int>(steps.size())) {
        currentStepPanel = steps[static_cast<size_t>(currentStep)];
        if (currentStepPanel) currentStepPanel->Enter();
        return;
    }
    const SplashCustomConfigValue* config = Config();
    // The interstitial also serves when there is no record or no native chain, and then the
    // hand-over follows at once. Otherwise it waits for the chain's callback.
    if (!config || config->completeAdsType == CompleteAdsType::Inter || !nativeEnd) {
        CallAdsManager::ShowInter("complete_all_step");
        CompleteAllStep();
        return;
    }
    Ref<GameSplash> self(this);
    nativeEnd->CallNA("complete_all_step", [self] {
        if (self) self->CompleteAllStep();
    });
}

// Also reached without any step having run, in which case currentStepPanel is null and there is
// nothing to hide.
void GameSplash::CompleteAllStep() {
    AdsManager::InitBannerManually();
    CallAdsManager::LoadInterByGroup("gameplay");
    CallAdsManager::LoadInterByGroup("break");
    if (currentStepPanel) currentStepPanel->gameObject()->SetActive(false);
    CallAdsManager::HideMRECApplovin();
    SingletonMono<LoadingScene>::instance()->LoadMenu();
    AppOpenCaller::IgnoreAppOpenResume = false;
}

// Enters the current panel again without moving the index, and does nothing before the first panel
// is set.
void GameSplash::StartStep() {
    if (currentStepPanel) currentStepPanel->Enter();
}

}  // namespace WendoLib::Splash
