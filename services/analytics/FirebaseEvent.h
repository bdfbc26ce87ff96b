// FirebaseEvent: the ad library's one door to the analytics SDK and, for ad revenue, to the
// attribution SDK: fixed event and parameter names, flags and numbers as texts, the
// ad-impression value gate, and the optional echo of every event to the log.
// Depends on platform/analytics, platform/attribution, platform/javabridge and the engine log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/ScriptComponent.h"
#include "platform/analytics/Analytics.h"

namespace VQ_Library::NET {

using FirebaseParameter = platform::analytics::Parameter;

class FirebaseEvent final : public ScriptComponent {
public:
    // Reads the setup asset's firebaseDebuggable switch: events are echoed to the log while it
    // answers true. The ads library installs it when its setup asset loads (that asset lives
    // above this layer); with none installed nothing is echoed.
    static std::function<bool()> isDebuggable;

    static void SetUserProperty(const std::string& propertiesName, const std::string& value);
    static void LogEvent(const std::string& eventName,
                         const std::vector<FirebaseParameter>& parameters);
    static void LogEvent(const std::string& eventName);

    // "ad_request": one ad load ended.
    static void LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                  const std::string& adSource, const std::string& adUnitId,
                                  bool isLoad, int loadTime);
    static void LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                const std::string& adSource, const std::string& adUnitId,
                                const std::string& placement);
    static void LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                   const std::string& adSource, const std::string& adUnitId,
                                   const std::string& placement);
    static void LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement);
    static void LogEventAdComplete(const std::string& adFormat, const std::string& adMediation,
                                   const std::string& adSource, const std::string& adUnitId,
                                   const std::string& placement, int adDuration);
    // The standard ad-impression event, then the attribution revenue report; nothing at all
    // when the gate B refuses the impression.
    static void LogEventAdImpression(const std::string& adFormat, const std::string& adMediation,
                                     const std::string& adSource, const std::string& adUnitId,
                                     const std::string& placement, bool isShow, double adValue,
                                     const std::string& currencyCode);
    // True when an impression of that value and source would be reported: the value is at
    // most 0.3 taken in single precision and the source is not empty.
    static bool B(double adRev, const std::string& adSource);
    static void AdjustAdImpression(const std::string& platform, double adRev,
                                   const std::string& currencyCode, const std::string& adSource,
                                   const std::string& adsUnitName, const std::string& adsPlacement);
    // The standard screen-view event with the name in lower case and blanks as "_".
    static void TrackScene(const std::string& sceneName);
};

// Reads parameters back for the echo.
class FirebaseHelper {
public:
    // The value as the echo prints it: a text as it is, an integer as its number, any other
    // kind as a fixed placeholder text.
    static std::string ValueText(const FirebaseParameter& parameter);
    // "<color=blue>FIREBASE EVENT:</color> name: \n1. a = x\n2. b = y" (no list without
    // parameters).
    static std::string EchoLine(const std::string& eventName,
                                const std::vector<FirebaseParameter>& parameters);
};

}  // namespace VQ_Library::NET
