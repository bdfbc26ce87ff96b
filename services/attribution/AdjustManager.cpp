/*
 * Waits for the attribution SDK, settles which network the user came from, and then starts the ads
 * with the configuration text that fits it. Start launches StartUp, which waits for the SDK to be
 * enabled and then starts two independent routines: one announces the attribution whenever it
 * comes, the other fixes the network under a time limit, waits for RemoteConfig and ends in
 * Complete. SDK callbacks hand their results over through the Shared block, by its atomics and its
 * mutex. In setup MMP, Complete also raises RemoteConfig::OnFetchComplete, so listeners of that
 * event get this raise after the variants are in place.
 */
#include "services/attribution/AdjustManager.h"

#include "ads/library/AdsManager.h"
#include "ads/library/NetConfigsSO.h"
#include "core/setup/VQ_SETUP.h"
#include "core/utils/Master.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "services/analytics/FirebaseEvent.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace VQ_Library::NET {

Event<> AdjustManager::OnNetworkReady;

namespace {

Ref<AdjustManager>& RegisteredAdjust() {
    static Ref<AdjustManager> ins;
    return ins;
}

}  // namespace

AdjustManager* AdjustManager::Ins() {
    return RegisteredAdjust().get();
}

std::optional<platform::attribution::Attribution> AdjustManager::AdjustAttri() const {
    std::lock_guard lock(shared_->m);
    return shared_->record;
}

bool AdjustManager::AttributionFromAdjustReady() const {
    return shared_->attributionReady;
}

bool AdjustManager::IsEnable() const {
    return shared_->isEnable;
}

std::string AdjustManager::ConvertString(const std::string& text) {
    return VQ_Library::Common::Master::ConvertString(text);
}

// Lower-case parts are enough for names that went through ConvertString: "Google Ads" becomes
// "google_ads" and gives 0. "time_out" contains none of the parts and gives -1, the same as an
// unknown network.
int AdjustManager::Classify(const std::string& name) {
    if (name.empty()) return -1;
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("google")) return 0;
    if (has("applovin")) return 1;
    if (has("mintegral") || has("mtg")) return 2;
    if (has("unity")) return 3;
    return -1;
}

void AdjustManager::Awake() {
    if (!RegisteredAdjust()) RegisteredAdjust() = this;
}

void AdjustManager::Start() {
    StartRoutine(StartUp());
}

Routine AdjustManager::StartUp() {
    bool enableTimedOut = false;
    // In the editor the enable wait is skipped, and detection goes straight to its own wait for
    // the attribution.
    if (!Application::isEditor()) {
        const float start = Time::time();
        StartRoutine(EnableWait());
        while (!shared_->isEnable) {
            if (Time::time() - start >= kWaitSeconds) {
                enableTimedOut = true;
                Debug::LogWarning(
                    "AdjustManager: the attribution SDK did not report itself enabled within 7 s; "
                    "the network is \"time_out\"");
                break;
            }
            co_await NextFrame{};
        }
        // Ends EnableWait after a timeout; otherwise that routine would keep asking every frame
        // for as long as the SDK stays disabled.
        enableWaitOver_ = true;
    }
    std::shared_ptr<Shared> shared = shared_;
    // Requested even after a timeout, so OnNetworkReady can still fire late although the network
    // name is then already "time_out". The lambda holds the Shared block, not this component.
    platform::attribution::GetAttribution(
        [shared](const platform::attribution::Attribution& attribution) {
            {
                std::lock_guard lock(shared->m);
                shared->record = attribution;
            }
            // Set after the record is stored, so a reader that sees the flag also finds the
            // record.
            shared->attributionReady = true;
        });
    StartRoutine(AttributionWait());
    StartRoutine(NetworkDetection(enableTimedOut));
}

Routine AdjustManager::EnableWait() {
    std::shared_ptr<Shared> shared = shared_;
    while (!shared->isEnable && !enableWaitOver_) {
        platform::attribution::IsEnabled([shared](bool enabled) {
            if (enabled) shared->isEnable = true;
        });
        co_await NextFrame{};
    }
}

Routine AdjustManager::AttributionWait() {
    co_await WaitUntil([this] { return AttributionFromAdjustReady(); });
    OnNetworkReady.Invoke();
}

void AdjustManager::TakeNetwork() {
    std::lock_guard lock(shared_->m);
    NetworkName = ConvertString(shared_->record ? shared_->record->network : std::string());
}

Routine AdjustManager::NetworkDetection(bool enableTimedOut) {
    if (enableTimedOut) {
        NetworkName = "time_out";
    } else {
        // The clock starts afresh here: an SDK enabled after 6 s still leaves the attribution 7 s
        // of its own, about 13 s in all.
        const float start = Time::time();
        while (true) {
            if (AttributionFromAdjustReady()) {
                TakeNetwork();
                break;
            }
            if (Time::time() - start < kWaitSeconds) {
                co_await NextFrame{};
                continue;
            }
            // Looks once more, because the callback may have set the flag on its thread between
            // the first test and the clock test.
            if (AttributionFromAdjustReady())
                TakeNetwork();
            else
                NetworkName = "time_out";
            break;
        }
    }

    bool warned = false;
    co_await WaitUntil([&warned] {
        RemoteConfig* rc = RemoteConfig::Ins();
        if (!rc && !warned) {
            Debug::LogWarning("AdjustManager: no RemoteConfig yet; waiting for it");
            warned = true;
        }
        // Either flag is enough to go on to the classification; the fetched data itself is awaited
        // further down, before Complete.
        return rc && (rc->isFirebaseInitialized || rc->isDataFetched);
    });

    // Classification.
    if (VQ_SETUP* setup = VQ_SETUP::Ins(); setup && setup->isDebug) {
        // The override replaces the detected name exactly as stored, without ConvertString, so
        // "Unity" would classify as -1 and "unity" as 3.
        const std::string over = Preferences::GetString("debug_source_path", "");
        if (!over.empty()) NetworkName = over;
    }
    UserSourceOrder = Classify(NetworkName);
    if (RemoteConfig* rc = RemoteConfig::Ins(); rc && rc->isFirebaseInitialized)
        FirebaseEvent::SetUserProperty("vq_network", NetworkName.empty() ? "blank" : NetworkName);

    co_await WaitUntil([] {
        RemoteConfig* rc = RemoteConfig::Ins();
        return rc && rc->isDataFetched;
    });
    Complete();
}

void AdjustManager::Complete() {
    NetConfigsSO* setup = NetConfigsSO::Ins();
    RemoteConfig* rc = RemoteConfig::Ins();
    if (!setup || setup->SetupAdType != InitNetType::MMP || !rc) return;
    // The class doubles as the index into the variants, e.g. 2 picks the mintegral texts. An empty
    // variant leaves the general text in force, and class -1 leaves both texts alone.
    if (UserSourceOrder >= 0 && UserSourceOrder <= 3) {
        const std::string& custom = *rc->CustomVariants()[UserSourceOrder];
        const std::string& ads = *rc->AdsVariants()[UserSourceOrder];
        if (!custom.empty()) rc->custom_config = custom;
        if (!ads.empty()) rc->ads_config = ads;
    }
    // Has to follow the swap above, since it takes the final ads_config; the event comes last
    // because its handlers read the final custom_config.
    AdsManager::InitAdsConfig(rc->ads_config);
    AdsManager::InitMediation(rc->ad_core_configs);
    RemoteConfig::OnFetchComplete.Invoke();
}

}  // namespace VQ_Library::NET

namespace {
const ProcessReset::Entry kProcessReset{
    "AdjustManager", [] { VQ_Library::NET::AdjustManager::OnNetworkReady.Clear(); }};
}  // namespace
