/*
 * Sends the launch moments to Firebase as events, with a matching line in the log. SetUserProperty
 * begins the sequence: it counts the start-up, sets the properties and calls LoadingStart, which
 * restarts the stopwatch that HomeShow later stops and reports. The stopwatches and the home flag
 * are static, so they outlive any screen and are put back by ResetStatics.
 */
#include "launch/SplashTracking.h"

#include <fmt/format.h>

#include "core/helpers/LogHelper.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "services/analytics/FirebaseEvent.h"
#include "services/remoteconfig/CommonRemoteConfig.h"

namespace WendoLib::Splash {

using VQ_Library::NET::FirebaseEvent;
using VQ_Library::NET::FirebaseParameter;
using ::WendoLib::Scripts::Common::CommonRemoteConfig;

platform::device::Stopwatch SplashTracking::loading_duration;
platform::device::Stopwatch SplashTracking::loadMenuDuration;
bool SplashTracking::isFirstTime = false;

int SplashTracking::CurrentGame() {
    return Preferences::GetInt(kCurrentGameKey, 0);
}

void SplashTracking::CurrentGame(int value) {
    Preferences::SetInt(kCurrentGameKey, value);
}

void SplashTracking::Send(const std::string& eventName) {
    LogHelper::LogPurple("[TRACKING] " + eventName);
    FirebaseEvent::LogEvent(eventName);
}

void SplashTracking::SetUserProperty() {
    if (!CommonRemoteConfig::instance()->fetchComplete) return;
    // The stored count is 0 when the key is absent, so the first counted start-up reports "1". It
    // is raised before the property is set, and a start-up that returned above is not counted.
    CurrentGame(CurrentGame() + 1);
    FirebaseEvent::SetUserProperty("current_game", std::to_string(CurrentGame()));
    const auto& config = CommonRemoteConfig::CustomConfigValue;
    FirebaseEvent::SetUserProperty("test_segment",
                                   std::to_string(config ? config->testSegment : 0));
    LoadingStart();
}

void SplashTracking::LoadingStart() {
    Send("fn_loading_start");
    loadMenuDuration.Restart();
}

void SplashTracking::LoadingEnd() {
    // This only stops and reads the stopwatch, so the caller has to start it before.
    loading_duration.Stop();
    const int64_t ms = loading_duration.ElapsedMilliseconds();
    LogHelper::LogPurple(fmt::format("[TRACKING] fn_loading_end_{}", ms));
    FirebaseEvent::LogEvent("fn_loading_end",
                            {FirebaseParameter("loading_duration", std::to_string(ms))});
}

void SplashTracking::PolicyShow() {
    Send("fn_policy_show");
}

void SplashTracking::PolicyEnd(bool isAutoClose) {
    const char* flag = isAutoClose ? "1" : "0";
    LogHelper::LogPurple(fmt::format("[TRACKING] fn_policy_end_isAutoClose_{}", flag));
    FirebaseEvent::LogEvent("fn_policy_end", {FirebaseParameter("is_auto_close", flag)});
}

void SplashTracking::OnboardingShow(int step) {
    // The 0 is literal text, not padding: step 1 gives "fn_onboarding_01_show" and step 10 would
    // give "fn_onboarding_010_show".
    Send(fmt::format("fn_onboarding_0{}_show", step));
}

void SplashTracking::OnboardingNext(int step) {
    Send(fmt::format("fn_onboarding_0{}_next", step));
}

void SplashTracking::ShowNativeFull() {
    Send("fn_show_native_full");
}

void SplashTracking::HomeShow() {
    // The flag is false until the first home show and true afterwards, so fn_home_show goes out
    // once until ResetStatics clears it.
    if (isFirstTime) return;
    isFirstTime = true;
    loadMenuDuration.Stop();
    const int64_t ms = loadMenuDuration.ElapsedMilliseconds();
    LogHelper::LogPurple(fmt::format("[TRACKING] fn_home_show_{}", ms));
    FirebaseEvent::LogEvent("fn_home_show", {FirebaseParameter("duration", std::to_string(ms))});
}

void SplashTracking::SelectLanguageShow() {
    Send("fn_language_show");
}

void SplashTracking::SelectLanguageHide() {
    Send("fn_language_hide");
}

void SplashTracking::Rating(int star) {
    LogHelper::LogPurple("[TRACKING] game_rating");
    FirebaseEvent::LogEvent("game_rating", {FirebaseParameter("value", std::to_string(star))});
}

}  // namespace WendoLib::Splash

namespace {
void ResetStatics() {
    using WendoLib::Splash::SplashTracking;
    SplashTracking::loading_duration = {};
    SplashTracking::loadMenuDuration = {};
    SplashTracking::isFirstTime = false;
}

const ProcessReset::Entry kProcessReset{"SplashTracking", ResetStatics};
}  // namespace
