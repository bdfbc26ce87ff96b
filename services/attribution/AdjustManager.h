// AdjustManager: asks the attribution SDK which ad network brought the user, reduces it to a
// network name and class, records it as the user property "vq_network" and, in setup MMP,
// swaps in that network's configuration variants before starting the ads.
// Depends on the attribution SDK (platform/), RemoteConfig, FirebaseEvent, the ad facade and
// setup asset (ads/library), VQ_SETUP and the preference store.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/attribution/Attribution.h"

namespace VQ_Library::NET {

class AdjustManager final : public ScriptComponent {
public:
    // Seconds of game time the SDK has to report itself enabled, and then to deliver the
    // attribution, before the network is taken as "time_out".
    static constexpr float kWaitSeconds = 7.0f;

    // The first instance created (none before it or once it is destroyed).
    static AdjustManager* Ins();
    // The attribution has arrived (however late).
    static Event<> OnNetworkReady;

    // The record as received; none until the attribution callback has run.
    std::optional<platform::attribution::Attribution> AdjustAttri() const;
    bool AttributionFromAdjustReady() const;
    bool IsEnable() const;

    std::string NetworkName;
    int UserSourceOrder = -1;

    // 0 google, 1 applovin, 2 mintegral or mtg, 3 unity, -1 other, empty or none: the first
    // case-sensitive substring match in that order.
    static int Classify(const std::string& networkName);
    // The analytics name rule: one leading digit dropped, blanks to "_", only letters, digits
    // and "_", lower case, at most 30 characters.
    static std::string ConvertString(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    // What the SDK's callbacks write on its thread and the routines poll on the main thread;
    // shared so that a late callback never outlives it.
    struct Shared {
        std::atomic<bool> isEnable{false};
        std::atomic<bool> attributionReady{false};
        mutable std::mutex m;
        std::optional<platform::attribution::Attribution> record;
    };

    Routine StartUp();
    Routine EnableWait();
    Routine AttributionWait();
    Routine NetworkDetection(bool enableTimedOut);
    void TakeNetwork();
    void Complete();

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    bool enableWaitOver_ = false;
};

}  // namespace VQ_Library::NET
