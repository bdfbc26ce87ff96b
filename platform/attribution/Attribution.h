// Simulated attribution SDK: enabled query, the attribution record with the acquisition
// network, ad-revenue reports, and the SDK's scene object. Depends on platform/sim.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::attribution {

// Which campaign brought the user; `network` names the acquisition network.
struct Attribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string installReferrer;
    bool operator==(const Attribution&) const = default;
};

// One ad-revenue report: where the revenue came from, how much, and which network, unit and
// placement served the ad.
struct AdRevenue {
    explicit AdRevenue(std::string source = "") : source(std::move(source)) {}
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    std::string source;
    std::optional<double> revenue;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

// The SDK's object in the first scene, as a tester's panel shows it.
struct SdkObject {
    std::string environment;
    std::string appToken;
    bool startManually = false;
    bool operator==(const SdkObject&) const = default;
};

// Answers on the SDK's thread after the profile's latency.
void IsEnabled(std::function<void(bool)> callback);
// Answers once on the SDK's thread when the attribution arrives (never, if the profile
// says so).
void GetAttribution(std::function<void(const Attribution&)> callback);
void TrackAdRevenue(const AdRevenue& revenue);
// None when the profile has no SDK object (or no simulation runs).
std::optional<SdkObject> FindSdkObject();

// Reports received by the running simulation, in order.
std::vector<AdRevenue> TrackedAdRevenues();

}  // namespace platform::attribution
