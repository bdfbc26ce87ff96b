// SplashTracking: the launch funnel's analytics events and user properties, its two
// stopwatches and the start-up counter "CurrentGame".
// Depends on FirebaseEvent, CommonRemoteConfig, LogHelper, the preference store, the device clock.
#pragma once

#include <string>

#include "platform/device/DeviceClock.h"

namespace WendoLib::Splash {

class SplashTracking {
public:
    static constexpr const char* kCurrentGameKey = "CurrentGame";

    // From the start of the loading screen to the first step.
    static platform::device::Stopwatch loading_duration;
    // From the end of the loading bar to the home screen.
    static platform::device::Stopwatch loadMenuDuration;
    static bool isFirstTime;

    static int CurrentGame();
    static void CurrentGame(int value);

    // Only once the custom configuration was parsed: counts the start-up, sets "current_game"
    // and "test_segment" ("0" without the launch record), then sends "fn_loading_start".
    static void SetUserProperty();
    static void LoadingStart();
    static void LoadingEnd();
    static void PolicyShow();
    static void PolicyEnd(bool isAutoClose);
    static void OnboardingShow(int step);
    static void OnboardingNext(int step);
    static void ShowNativeFull();
    static void HomeShow();
    static void SelectLanguageShow();
    static void SelectLanguageHide();
    static void Rating(int star);

private:
    static void Send(const std::string& eventName);
};

}  // namespace WendoLib::Splash
