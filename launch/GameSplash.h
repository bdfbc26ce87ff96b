// GameSplash: the loading screen of the first scene. It waits a bounded time for the remote
// configuration, runs a fake progress bar with status messages, shows the loading native and
// the launch interstitial, then runs the configured onboarding steps or hands over to the menu.
// Depends on RemoteConfig, CommonRemoteConfig, CallAdsManager, AdsManager, NativeUIManager,
// NativeInterManager, AppOpenCaller, LoadingScene, SplashTracking and the steps' base.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton/SingletonMono.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "services/remoteconfig/CustomConfig.h"

class GameObject;
class Image;
class Text;

namespace VQ_Library::NET::Native_custom {
class NativeUIManager;
}
namespace PirelLib::Scripts::Ads {
class NativeInterManager;
}

namespace WendoLib::Splash {

namespace Scripts {
class BaseStepSplash;
}

class GameSplash final : public SingletonMono<GameSplash> {
public:
    static constexpr float kConfigWait = 5.0f;          // seconds of scaled time
    static constexpr float kUnconfiguredDuration = 12;  // bar length without configuration
    static const std::array<const char*, 15> kLoadingTxt;

    Ref<Image> loadingBar;
    Ref<Text> loadingText;
    Ref<Text> currentProgressTxt;
    Ref<PirelLib::Scripts::Ads::NativeInterManager> nativeEnd;
    std::vector<Ref<Scripts::BaseStepSplash>> steps;
    int currentStep = 0;
    Ref<Scripts::BaseStepSplash> currentStepPanel;
    Ref<VQ_Library::NET::Native_custom::NativeUIManager> native;
    Ref<GameObject> loading;
    std::array<std::string, 15> loadingTxt;
    float loadDuration = 0;
    float currentTime = 0;
    float currentProgress = 0;
    float targetProgress = 0;
    float stopTimer = 0;
    float smoothSpeed = 0.02f;
    int currentMessageIndex = 0;

    GameSplash();

    void NextStep();
    // The hand-over to the menu.
    void CompleteAllStep();
    void StartStep();

    // One frame of the fake progress (public for tests of the bar).
    void HandleLoadingProgress();
    // The remote configuration client exists and has fetched.
    static bool IsFetched();

protected:
    void Start() override;

private:
    void SetUpStep();
    void FinishLoadingPhase();
    Routine AdsControl();
    Routine WaitToLoadScene();

    Coroutine adsControl_;
};

}  // namespace WendoLib::Splash
