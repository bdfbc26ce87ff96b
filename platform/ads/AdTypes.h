// Records of the simulated ads SDK: requests, errors, paid values, response information,
// rewards, sizes, positions and the request configuration. Depends on the std lib only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

// Format names used by profiles and the trace.
inline constexpr const char* kFormatInterstitial = "interstitial";
inline constexpr const char* kFormatRewarded = "rewarded";
inline constexpr const char* kFormatAppOpen = "app_open";
inline constexpr const char* kFormatBanner = "banner";
inline constexpr const char* kFormatMrec = "mrec";
inline constexpr const char* kFormatNative = "native";
inline constexpr const char* kFormatFullScreenNative = "fullscreen_native";

struct AdRequest {
    std::vector<std::string> keywords;
};

// Error codes of load and show errors.
enum AdErrorCode : int {
    kErrorInternal = 0,
    kErrorInvalidRequest = 1,
    kErrorNetwork = 2,
    kErrorNoFill = 3,
    kErrorAdAlreadyUsed = 4,
    kErrorAdNotReady = 5,
    kErrorAnotherAdShowing = 6,
};

struct AdError {
    int code = 0;
    std::string message;
    std::string domain = "platform.ads";

    int GetCode() const { return code; }
    const std::string& GetMessage() const { return message; }
    const std::string& GetDomain() const { return domain; }
    // "Code: 3, Message: No fill., Domain: platform.ads"
    std::string ToString() const;
};

// What one mediation adapter did for a request.
struct AdapterResponseInfo {
    std::string adapterClassName;
    std::string adSourceId;
    std::string adSourceName;
    std::string adSourceInstanceId;
    std::string adSourceInstanceName;
    std::map<std::string, std::string> adUnitMapping;
    int64_t latencyMillis = 0;
    std::optional<AdError> adError;
    // A JSON text of the fields above.
    std::string ToString() const;
};

// What served a request: the adapters tried and the one that loaded the ad.
struct ResponseInfo {
    std::string responseId;
    std::optional<AdapterResponseInfo> loadedAdapter;
    std::vector<AdapterResponseInfo> adapterResponses;

    const std::string& GetResponseId() const { return responseId; }
    // None when no adapter loaded an ad.
    const AdapterResponseInfo* GetLoadedAdapterResponseInfo() const {
        return loadedAdapter ? &*loadedAdapter : nullptr;
    }
    std::string GetMediationAdapterClassName() const {
        return loadedAdapter ? loadedAdapter->adapterClassName : "";
    }
    const std::vector<AdapterResponseInfo>& GetAdapterResponses() const { return adapterResponses; }
    // A JSON text of the response.
    std::string ToString() const;
};

struct LoadAdError : AdError {
    ResponseInfo responseInfo;
    const ResponseInfo& GetResponseInfo() const { return responseInfo; }
};

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// One paid impression: the value in micros of the currency.
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// A banner view's size in density-independent units.
struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr int FullWidth = -1;
    static const AdSize Banner;           // 320 x 50
    static const AdSize MediumRectangle;  // 300 x 250
    // The anchored adaptive banner for the current orientation at the given width
    // (FullWidth: the screen's width); its height is a tenth of the width, at least 50 and
    // at most 90.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
enum class TagForChildDirectedTreatment { Unspecified, False, True };
enum class TagForUnderAgeOfConsent { Unspecified, False, True };

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
};

enum class AdapterState { NotReady, Ready };

struct InitializationStatus {
    std::map<std::string, AdapterState> adapterStates;
};

struct AdInspectorError : AdError {};

}  // namespace platform::ads
