// The profile that drives every simulated SDK (fill, latency, failures, revenue, what the
// viewer does, server texts, attribution, permissions), as C++ records and as a JSON file.
// Depends on the SDK headers' enums; declares nlohmann::json only (Profile.cpp reads and writes
// it).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/device/DeviceClock.h"
#include "platform/notifications/Notifications.h"
#include "platform/review/Review.h"

namespace platform {

// The phone itself: what the Java bridge answers and the local clock at start.
struct DeviceProfile {
    enum class Plugin { Available, Missing, NoInstance };

    std::string androidId = "5f1d3c9a7b2e4d60";
    // The display density the bridge reports; 0: the engine screen's (dpi / 160).
    float density = 0;
    // The phone's local time when the app starts; local now = this + real time since start.
    device::LocalDateTime localTimeAtStart = device::DeviceClock::kDefaultStart;
    // The phone's time zone (a zone database name or a POSIX rule).
    std::string timeZone = device::DeviceClock::kDefaultZone;
    // False: the engine's player class has no current activity.
    bool hasActivity = true;
    // The full-screen native-ad plug-in: present, its class missing, or no instance.
    Plugin nativeAdsPlugin = Plugin::Available;
    // "Class.method" (or "Class.field") -> message of the exception a call to it throws.
    std::map<std::string, std::string> javaFailures;

    bool operator==(const DeviceProfile&) const = default;
};

// How one ad load ends.
struct LoadOutcome {
    enum class Kind { Fill, NoFill, Error };
    Kind kind = Kind::Fill;
    int code = 0;
    std::string message;

    static LoadOutcome Fill() { return {}; }
    static LoadOutcome NoFill() { return {Kind::NoFill, 3, "No fill."}; }
    static LoadOutcome Error(int code, std::string message) {
        return {Kind::Error, code, std::move(message)};
    }
    bool operator==(const LoadOutcome&) const = default;
};

// What the viewer does with a shown ad. Times are seconds of real time after the show
// (full-screen ads), after the impression (banners: the click; then closeAfter after the
// click for the landing page), or after the open (full-screen natives: at least the
// plug-in's own time).
struct ViewerProfile {
    double closeAfter = 3.0;
    bool click = false;
    double clickAfter = 1.0;
    bool earnReward = true;   // rewarded ads only
    double rewardAfter = -1;  // < 0: just before the close; after closeAfter: never
    bool failToShow = false;
    std::string failMessage = "The ad failed to show.";
    bool operator==(const ViewerProfile&) const = default;
};

struct NativeImageAsset {
    std::string name;
    int width = 0;
    int height = 0;
    bool operator==(const NativeImageAsset&) const = default;
};

// The assets of a native ad; an empty text or a missing image is an absent asset.
struct NativeAssetsProfile {
    std::string headline = "Sim Arcade Racer";
    std::string body = "Race through neon streets and collect every car.";
    std::string callToAction = "INSTALL";
    std::string advertiser = "Sim Studio";
    std::string price = "FREE";
    std::string store = "Store";
    std::optional<NativeImageAsset> icon = NativeImageAsset{"icon", 128, 128};
    std::optional<NativeImageAsset> adChoicesLogo = NativeImageAsset{"adchoices", 40, 40};
    std::vector<NativeImageAsset> images{{"image", 1200, 628}};
    double starRating = 4.0;  // 0: none
    bool operator==(const NativeAssetsProfile&) const = default;
};

// One ad unit (or the default of a format).
struct AdUnitProfile {
    // Outcomes of successive loads; the last one repeats.
    std::vector<LoadOutcome> fill{LoadOutcome::Fill()};
    double latency = 0.5;
    int64_t revenueMicros = 1500;
    std::string currency = "USD";
    int precision = 1;
    std::string adapterClassName = "platform.ads.sim.SimAdapter";
    std::string adSourceId = "1000";
    std::string adSourceName = "SimNetwork";
    std::string adSourceInstanceId = "1000-1";
    std::string adSourceInstanceName = "SimNetwork (default)";
    // Banners and natives: seconds from a visible load (banner) or the first registered
    // view (native) to the impression and its paid event.
    double impressionDelay = 0.0;
    std::string rewardType = "reward";
    double rewardAmount = 1;
    ViewerProfile viewer;
    NativeAssetsProfile native;
    bool operator==(const AdUnitProfile&) const = default;
};

struct AdsProfile {
    double initLatency = 0.2;
    double inspectorCloseAfter = 1.0;
    std::string inspectorError;  // "" : the inspector closes without an error
    AdUnitProfile defaults;
    // By format name (platform/ads/AdTypes.h): interstitial, rewarded, app_open, banner,
    // mrec, native, fullscreen_native.
    std::map<std::string, AdUnitProfile> formats;
    // By ad unit id; wins over the format.
    std::map<std::string, AdUnitProfile> units;

    const AdUnitProfile& For(std::string_view format, const std::string& unit) const;
    // The unit's own profile, made from its format's (or the defaults) on first use.
    AdUnitProfile& Unit(std::string_view format, const std::string& unit);
    AdUnitProfile& Format(std::string_view format);
    bool operator==(const AdsProfile&) const = default;
};

struct AnalyticsProfile {
    analytics::DependencyStatus dependencyStatus = analytics::DependencyStatus::Available;
    double dependencyLatency = 0.1;
    bool operator==(const AnalyticsProfile&) const = default;
};

// How one fetch ends.
struct FetchOutcome {
    enum class Status { Success, Failure, Pending };
    enum class Reason { None, Error, Throttled };
    enum class TaskEnd { Completed, Faulted, Canceled };
    Status status = Status::Success;
    Reason reason = Reason::None;
    TaskEnd task = TaskEnd::Completed;

    static FetchOutcome Success() { return {}; }
    static FetchOutcome Error() { return {Status::Failure, Reason::Error, TaskEnd::Faulted}; }
    static FetchOutcome Throttled() {
        return {Status::Failure, Reason::Throttled, TaskEnd::Faulted};
    }
    static FetchOutcome Canceled() { return {Status::Failure, Reason::Error, TaskEnd::Canceled}; }
    static FetchOutcome Pending() { return {Status::Pending, Reason::None, TaskEnd::Completed}; }
    bool operator==(const FetchOutcome&) const = default;
};

struct RemoteConfigProfile {
    // The server's texts by key. Empty: every value falls back to the registered defaults.
    std::map<std::string, std::string> server;
    double setDefaultsLatency = 0.0;
    double fetchLatency = 0.3;
    double activateLatency = 0.0;
    // Outcomes of successive fetches that reach the server; the last one repeats.
    std::vector<FetchOutcome> fetch{FetchOutcome::Success()};
    double throttleSeconds = 3600;
    bool operator==(const RemoteConfigProfile&) const = default;
};

struct AttributionProfile {
    bool enabled = true;
    double enabledLatency = 0.1;
    bool arrives = true;
    double latency = 0.5;
    attribution::Attribution attribution = [] {
        attribution::Attribution a;
        a.trackerToken = "abc123";
        a.trackerName = "Organic";
        a.network = "Organic";
        return a;
    }();
    std::optional<attribution::SdkObject> sdkObject =
        attribution::SdkObject{"sandbox", "simapptoken01", false};
    bool operator==(const AttributionProfile&) const = default;
};

struct NotificationsProfile {
    bool permissionGranted = false;
    notifications::PermissionResult answer = notifications::PermissionResult::Granted;
    double answerLatency = 0.5;
    bool operator==(const NotificationsProfile&) const = default;
};

struct ReviewProfile {
    review::ReviewErrorCode requestResult = review::ReviewErrorCode::NoError;
    review::ReviewErrorCode launchResult = review::ReviewErrorCode::NoError;
    double requestLatency = 0.2;
    double launchLatency = 1.0;
    bool operator==(const ReviewProfile&) const = default;
};

struct Profile {
    DeviceProfile device;
    AdsProfile ads;
    AnalyticsProfile analytics;
    RemoteConfigProfile remoteConfig;
    AttributionProfile attribution;
    NotificationsProfile notifications;
    ReviewProfile review;

    // Reads a profile document; every key is optional and an absent one keeps its default.
    // Unknown keys and wrong types are errors; `error` then names the key ("ads.units.x.
    // latency: expected a number"). "server_file" paths are relative to baseDir.
    static std::optional<Profile> FromJson(const nlohmann::json& doc, std::string* error,
                                           const std::string& baseDir = "");
    static std::optional<Profile> FromJsonText(const std::string& text, std::string* error,
                                               const std::string& baseDir = "");
    static std::optional<Profile> LoadFile(const std::string& path, std::string* error);
    // The complete document of this profile; FromJson reads it back to an equal profile.
    nlohmann::json ToJson() const;

    bool operator==(const Profile&) const = default;
};

}  // namespace platform
