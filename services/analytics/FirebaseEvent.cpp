/*
 * Turns ad happenings and scene names into analytics events. The ad methods build a parameter
 * list, all but the request event through AdParameters, and hand it to LogEvent, which sends it
 * and then echoes it to the log if the debug switch is on. An impression has to pass gate B first
 * and then goes to attribution as well. Scene views and user properties call the analytics SDK
 * directly. The only state is the isDebuggable function, asked anew for each echo and cleared by
 * the reset entry at the end.
 */
#include "services/analytics/FirebaseEvent.h"

#include <cctype>
#include <variant>

#include <fmt/format.h>

#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "platform/attribution/Attribution.h"
#include "platform/javabridge/JavaBridge.h"

namespace VQ_Library::NET {

namespace analytics = platform::analytics;

std::function<bool()> FirebaseEvent::isDebuggable;

namespace {

// Tests that a function is installed before calling it, because calling an empty std::function
// throws. The answer is not cached, so the switch can change between two events.
bool Debuggable() {
    return FirebaseEvent::isDebuggable && FirebaseEvent::isDebuggable();
}

// Gives text rather than a bool, so is_load and is_show are sent as string parameters.
const char* Flag(bool on) {
    return on ? "1" : "0";
}

// The parameters every ad event starts with: format, platform, source, unit, placement.
std::vector<FirebaseParameter> AdParameters(const std::string& adFormat,
                                            const std::string& adMediation,
                                            const std::string& adSource,
                                            const std::string& adUnitId,
                                            const std::string& placement) {
    // The order matters for the echo, which numbers parameters as they stand in the list; fields
    // appended by a caller start at 6.
    return {{analytics::kParameterAdFormat, adFormat},
            {analytics::kParameterAdPlatform, adMediation},
            {analytics::kParameterAdSource, adSource},
            {"ad_unit_id", adUnitId},
            {"placement", placement}};
}

}  // namespace

// get_if returns null when the variant holds another type, so each test falls through to the next
// without throwing.
std::string FirebaseHelper::ValueText(const FirebaseParameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&parameter.value)) return std::to_string(*number);
    return "NỜ Ô NÔ ( BẮN STRING OR INT ĐI )";
}

std::string FirebaseHelper::EchoLine(const std::string& eventName,
                                     const std::vector<FirebaseParameter>& parameters) {
    std::string line = "<color=blue>FIREBASE EVENT:</color> " + eventName + ": \n";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The break goes before every entry but the first, so the line has no trailing newline
        // after its last parameter. With an empty list it ends right after the heading's own
        // newline.
        if (i > 0) line += "\n";
        // Numbers start at 1 while the index starts at 0: parameters[0] prints as "1. name =
        // value".
        line += fmt::format("{0}. {1} = {2}", i + 1, parameters[i].name, ValueText(parameters[i]));
    }
    return line;
}

// Not echoed, even while the debug switch is on.
void FirebaseEvent::SetUserProperty(const std::string& propertiesName, const std::string& value) {
    analytics::SetUserProperty(propertiesName, value);
}

// The event is sent whatever the switch says; the echo text is built only when it is on, so normal
// runs skip the formatting.
void FirebaseEvent::LogEvent(const std::string& eventName,
                             const std::vector<FirebaseParameter>& parameters) {
    analytics::LogEvent(eventName, parameters);
    if (Debuggable()) Debug::Log(FirebaseHelper::EchoLine(eventName, parameters));
}

// Calls the SDK's overload without parameters, and its echo has no colon or list after the name.
void FirebaseEvent::LogEvent(const std::string& eventName) {
    analytics::LogEvent(eventName);
    if (Debuggable()) Debug::Log("<color=blue>FIREBASE EVENT:</color> " + eventName);
}

void FirebaseEvent::LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                      const std::string& adSource, const std::string& adUnitId,
                                      bool isLoad, int loadTime) {
    // Builds its own list because a request has no placement. Both outcomes of a load use this
    // event: isLoad true with loadTime 3 sends is_load "1" and load_time "3", a failed load sends
    // is_load "0".
    LogEvent("ad_request", {{analytics::kParameterAdFormat, adFormat},
                            {analytics::kParameterAdPlatform, adMediation},
                            {analytics::kParameterAdSource, adSource},
                            {"ad_unit_id", adUnitId},
                            {"is_load", Flag(isLoad)},
                            {"load_time", std::to_string(loadTime)}});
}

void FirebaseEvent::LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement) {
    LogEvent("ad_click", AdParameters(adFormat, adMediation, adSource, adUnitId, placement));
}

void FirebaseEvent::LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                       const std::string& adSource, const std::string& adUnitId,
                                       const std::string& placement) {
    LogEvent("ad_expanded", AdParameters(adFormat, adMediation, adSource, adUnitId, placement));
}

void FirebaseEvent::LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                        const std::string& adSource, const std::string& adUnitId,
                                        const std::string& placement) {
    LogEvent("ad_collapsed", AdParameters(adFormat, adMediation, adSource, adUnitId, placement));
}

void FirebaseEvent::LogEventAdComplete(const std::string& adFormat, const std::string& adMediation,
                                       const std::string& adSource, const std::string& adUnitId,
                                       const std::string& placement, int adDuration) {
    auto parameters = AdParameters(adFormat, adMediation, adSource, adUnitId, placement);
    // Comes sixth, after the shared five, and as text: 15 is sent as "15".
    parameters.emplace_back("ad_duration", std::to_string(adDuration));
    LogEvent("ad_complete", parameters);
}

// Zero and negative values pass too, as there is no lower bound. With a source given, 0.3 passes,
// being just under the widened cap, and 0.31 is refused. The negated comparison also lets NaN
// through, which a plain <= would refuse.
bool FirebaseEvent::B(double adRev, const std::string& adSource) {
    // The cap is 0.3 as a float widened to double (0.30000001192092896), kept as it stands.
    return !(adRev > static_cast<double>(0.3f)) && !adSource.empty();
}

void FirebaseEvent::LogEventAdImpression(const std::string& adFormat,
                                         const std::string& adMediation,
                                         const std::string& adSource, const std::string& adUnitId,
                                         const std::string& placement, bool isShow, double adValue,
                                         const std::string& currencyCode) {
    // Has to come before both reports, since neither LogEvent nor AdjustAdImpression checks the
    // gate itself.
    if (!B(adValue, adSource)) return;
    auto parameters = AdParameters(adFormat, adMediation, adSource, adUnitId, placement);
    parameters.emplace_back("is_show", Flag(isShow));
    // Passed as a double, unlike the durations and load times above, which are turned into text
    // first.
    parameters.emplace_back(analytics::kParameterValue, adValue);
    parameters.emplace_back(analytics::kParameterCurrency, currencyCode);
    LogEvent(analytics::kEventAdImpression, parameters);
    // The mediation name fills the platform argument, and the value and currency are the same ones
    // just sent to analytics, so both reports agree.
    AdjustAdImpression(adMediation, adValue, currencyCode, adSource, adUnitId, placement);
}

void FirebaseEvent::AdjustAdImpression(const std::string& platform, double adRev,
                                       const std::string& currencyCode, const std::string& adSource,
                                       const std::string& adsUnitName,
                                       const std::string& adsPlacement) {
    // The parameter named platform does not hide the namespace here: a name before :: is looked up
    // among namespaces and types only, while the argument in parentheses is the string.
    platform::attribution::AdRevenue revenue(platform);
    revenue.SetRevenue(adRev, currencyCode);
    revenue.adRevenueNetwork = adSource;
    revenue.adRevenueUnit = adsUnitName;
    revenue.adRevenuePlacement = adsPlacement;
    platform::attribution::TrackAdRevenue(revenue);
}

// Works on a copy so the echo below can print the name as given: "Main Menu" is sent as
// "main_menu" but logged as "Main Menu".
void FirebaseEvent::TrackScene(const std::string& sceneName) {
    std::string screen = sceneName;
    for (char& c : screen) {
        if (c == ' ') c = '_';
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for bytes of non-ASCII text.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    analytics::LogEvent(analytics::kEventScreenView, {{analytics::kParameterScreenName, screen},
                                                      {analytics::kParameterScreenClass,
                                                       platform::javabridge::kActivityClassName}});
    if (Debuggable()) Debug::Log("<color=blue>FIREBASE LOG SCENE:</color> " + sceneName);
}

}  // namespace VQ_Library::NET

namespace {
// Puts the switch back to its initial empty state, after which nothing is echoed until a function
// is installed again.
const ProcessReset::Entry kProcessReset{
    "FirebaseEvent", [] { VQ_Library::NET::FirebaseEvent::isDebuggable = nullptr; }};
}  // namespace
