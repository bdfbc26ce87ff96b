/*
 * Takes the component from its start to one settled set of configuration texts. Start leads to
 * OnDependencies, which builds the defaults and then either reads them directly or asks the SDK to
 * fetch. OnFetchEnded goes on to ReadAll whether or not the fetch worked, so a failed fetch still
 * yields a configuration. ReadAll fills the public text fields and calls Finish, which raises the
 * events, caches the texts and starts the ads as the setup asset says. Texts cached in one run
 * serve as defaults in the next.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <fmt/format.h>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/VQ_Event.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"

namespace VQ_Library::NET {

namespace sdk = platform::remoteconfig;
using platform::analytics::DependencyStatus;

Event<> RemoteConfig::OnFetchComplete;
Event<> RemoteConfig::OnAllJsonsComplete;

namespace {

// The function-local static is built on first use, so it needs no order among the static objects
// of other files. Being a Ref, it reads as none once the component is destroyed.
Ref<RemoteConfig>& RegisteredConfig() {
    static Ref<RemoteConfig> ins;
    return ins;
}

void Status(const std::string& text) {
    Common::VQ_Event::FB_UpdateStatus.Invoke(text);
}

// These suffixes pair by index with AdsVariants() and CustomVariants(), so all three must keep the
// same order. Index 2, for example, joins "ads_config" and "_mtg" and fills ads_config_mtg.
const char* const kNetworks[] = {"_google", "_applovin", "_mtg", "_unity"};

std::string CoreTypeName(int n) {
    return (n >= 0 && n <= 3) ? fmt::format("Core{}", n) : std::to_string(n);
}

// The caller must check that n is 0..3, as ReadAll does. Any other number falls to the default
// case, so an unchecked 7 would overwrite the text of core 3.
std::string& CoreSlot(AdCoreConfigs& configs, int n) {
    switch (n) {
        case 0:
            return configs.adConfigCore0;
        case 1:
            return configs.adConfigCore1;
        case 2:
            return configs.adConfigCore2;
        default:
            return configs.adConfigCore3;
    }
}

}  // namespace

RemoteConfig* RemoteConfig::Ins() {
    return RegisteredConfig().get();
}

std::string RemoteConfig::CoreKey(int typeNumber) {
    return fmt::format("ad_core_config_{0}", typeNumber);
}

std::string RemoteConfig::UnfinishedFetchLine(const sdk::ConfigInfo& info) {
    if (info.lastFetchStatus == sdk::LastFetchStatus::Pending)
        return "Latest Fetch call still pending.";
    if (info.lastFetchStatus != sdk::LastFetchStatus::Failure) return "";
    if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
        return "Fetch throttled until " + info.throttledEndTime.ToString();
    if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
        return "Fetch failed for unknown reason";
    return "";
}

void RemoteConfig::Awake() {
    RegisteredConfig() = this;
}

void RemoteConfig::Start() {
    Status("Init Firebase");
    platform::Task<DependencyStatus> check = platform::analytics::CheckAndFixDependenciesAsync();
    if (!check.IsValid()) {  // no analytics SDK runs at all
        OnDependencies(DependencyStatus::UnavailableOther);
        return;
    }
    // The continuation holds a Ref instead of a bare this, because the check can end after the
    // component is destroyed. In that case get() gives null and the sequence stops there.
    Ref<RemoteConfig> self(this);
    check.ContinueWithOnMainThread([self](const platform::Task<DependencyStatus>& task) {
        if (RemoteConfig* rc = self.get())
            rc->OnDependencies(task.IsCompletedSuccessfully() ? task.Result()
                                                              : DependencyStatus::UnavailableOther);
    });
}

void RemoteConfig::OnDependencies(DependencyStatus status) {
    dependencyStatus = status;
    // This comes before the branch because both ways out need defaults_: ReadAll(false) reads it
    // directly, and the SDK receives it through SetDefaultsAsync.
    BuildDefaults();
    if (status != DependencyStatus::Available) {
        Debug::LogError("Could not resolve all Firebase dependencies: " +
                        platform::analytics::ToString(status));
        ReadAll(false);  // complete the cycle on the defaults so no waiter is left waiting
        return;
    }
    isFirebaseInitialized = true;
    sdk::SetDefaultsAsync(defaults_);
    Status("RemoteConfig configured and ready, cache: False");
    platform::Task<> fetch = sdk::FetchAsync(0);
    // An invalid task cannot carry a continuation, so the end handler is called directly. Its
    // first check catches the same task and reads the values without a fetch.
    if (!fetch.IsValid()) {
        OnFetchEnded(fetch);
        return;
    }
    Ref<RemoteConfig> self(this);
    fetch.ContinueWithOnMainThread([self](const platform::Task<>& task) {
        if (RemoteConfig* rc = self.get()) rc->OnFetchEnded(task);
    });
}

void RemoteConfig::BuildDefaults() {
    NetConfigsSO* setup = NetConfigsSO::Ins();
    if (!setup)
        Debug::LogWarning("RemoteConfig: no setup asset \"Configs SO\"; defaults are empty");
    const AdCoreConfigs shipped = setup ? setup->AdCoreConfigsDefault() : AdCoreConfigs();
    // A text cached by an earlier run wins over the one in the setup asset. The asset's text
    // therefore counts only for a key that has no cached value yet.
    auto cachedOr = [](const std::string& key, const std::string& fallback) {
        return Preferences::GetString(key, fallback);
    };

    // emplace does not replace an entry that exists, so old entries must go before a rebuild. For
    // the same reason two cores of one type simply share the first entry.
    defaults_.clear();
    defaults_.emplace("ads_config",
                      cachedOr("ads_config", setup ? setup->AdsConfigsDefault() : ""));
    defaults_.emplace("custom_config",
                      cachedOr("custom_config", setup ? setup->CustomConfigsDefault() : ""));
    if (NativeAble())
        defaults_.emplace("admob_native_config",
                          cachedOr("admob_native_config", shipped.AdmobNative()));
    const std::vector<int> types = CoreTypes();
    adCoreLength = static_cast<int>(types.size());
    for (int n : types) {
        // Only types 0..3 have a text in the setup asset. A core of type 5 gets the key
        // "ad_core_config_5" with an empty default, and it still counts in adCoreLength.
        if (n < 0 || n > 3) {
            Debug::LogWarning(fmt::format("No default config found for {0}", CoreTypeName(n)));
            defaults_.emplace(CoreKey(n), "");
            continue;
        }
        defaults_.emplace(CoreKey(n), cachedOr(CoreKey(n), shipped.ForCore(n)));
    }
}

void RemoteConfig::OnFetchEnded(const platform::Task<>& task) {
    if (!task.IsValid() || task.IsCanceled() || task.IsFaulted()) {
        Status("Fetch canceled");
        // The SDK was already given the defaults in OnDependencies, so it remains the source even
        // though the fetch did not complete.
        ReadAll(true);
        return;
    }
    const sdk::ConfigInfo info = sdk::Info();
    if (info.lastFetchStatus == sdk::LastFetchStatus::Success) {
        platform::Task<bool> activation = sdk::ActivateAsync();
        Status(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                           info.fetchTime.ToString()));
        // Fetched values are served only after activation, so the read waits for the continuation.
        // The task's bool is ignored because the texts are read either way. An invalid activation
        // task drops through to the ReadAll at the end.
        if (activation.IsValid()) {
            Ref<RemoteConfig> self(this);
            activation.ContinueWithOnMainThread([self](const platform::Task<bool>&) {
                if (RemoteConfig* rc = self.get()) rc->ReadAll(true);
            });
            return;
        }
    } else if (std::string line = UnfinishedFetchLine(info); !line.empty()) {
        Status(line);
    }
    ReadAll(true);
}

std::string RemoteConfig::Value(const std::string& key, bool fromSdk) const {
    if (fromSdk) return sdk::GetValue(key).StringValue();
    auto it = defaults_.find(key);
    return it == defaults_.end() ? "" : it->second;
}

void RemoteConfig::ReadAll(bool fromSdk) {
    ads_config = Value("ads_config", fromSdk);
    for (int i = 0; i < 4; ++i)
        *AdsVariants()[i] = Value(std::string("ads_config") + kNetworks[i], fromSdk);

    // The set is built from empty and assigned whole, so a core type that is no longer listed does
    // not keep its text from an earlier read.
    AdCoreConfigs configs;
    const std::vector<int> types = CoreTypes();
    // adCoreLength was counted when the defaults were built, while the list is taken anew here.
    // With 3 counted and 2 cores left, the loop stops at 2; with 4 cores now, the last is not
    // read.
    for (int i = 0; i < adCoreLength && i < static_cast<int>(types.size()); ++i) {
        const int n = types[i];
        if (n >= 0 && n <= 3) CoreSlot(configs, n) = Value(CoreKey(n), fromSdk);
    }
    configs.admobNative = NativeAble() ? Value("admob_native_config", fromSdk) : "";
    ad_core_configs = configs;

    custom_config = Value("custom_config", fromSdk);
    for (int i = 0; i < 4; ++i)
        *CustomVariants()[i] = Value(std::string("custom_config") + kNetworks[i], fromSdk);
    Finish();
}

void RemoteConfig::Finish() {
    // isDataFetched is still false while these handlers run. It turns true before OnFetchComplete,
    // so handlers of that event can rely on it.
    OnAllJsonsComplete.Invoke();
    Cache();
    isDataFetched = true;
    NetConfigsSO* setup = NetConfigsSO::Ins();
    // Without a setup asset the Default case applies: the event is raised, but no ads are
    // initialised here.
    switch (setup ? setup->SetupAdType : InitNetType::Default) {
        case InitNetType::RemoteConfigs:
            // The ads receive their texts before the event, so its handlers run after both calls.
            AdsManager::InitAdsConfig(ads_config);
            AdsManager::InitMediation(ad_core_configs);
            OnFetchComplete.Invoke();
            break;
        case InitNetType::Default:
            OnFetchComplete.Invoke();
            break;
        case InitNetType::MMP:
            break;  // the attribution manager swaps the network's variants in and hands over
    }
}

void RemoteConfig::Cache() {
    Preferences::SetString("ads_config", ads_config);
    for (int i = 0; i < 4; ++i)
        Preferences::SetString(std::string("ads_config") + kNetworks[i], *AdsVariants()[i]);
    Preferences::SetString("custom_config", custom_config);
    for (int i = 0; i < 4; ++i)
        Preferences::SetString(std::string("custom_config") + kNetworks[i], *CustomVariants()[i]);

    if (AdsManager::Ins()) {
        const std::vector<int> types = CoreTypes();
        adCoreLength = static_cast<int>(types.size());
        for (int n : types) {
            const std::string& text = ad_core_configs.ForCore(n);  // "" for types beyond 0..3
            // An empty text is not written, so a good text cached by an earlier run stays
            // available as the next default.
            if (!text.empty()) Preferences::SetString(CoreKey(n), text);
        }
        if (NativeAble() && !ad_core_configs.admobNative.empty())
            Preferences::SetString("admob_native_config", ad_core_configs.admobNative);
    }
    Preferences::Save();
}

std::vector<int> RemoteConfig::CoreTypes() {
    std::vector<int> types;
    AdsManager* facade = AdsManager::Ins();
    if (!facade) {
        if (!warnedNoFacade_)
            Debug::LogWarning("RemoteConfig: no AdsManager; no ad core configuration is fetched");
        warnedNoFacade_ = true;
        return types;
    }
    // List order is kept and duplicates stay in. Empty references are skipped, so the result can
    // be shorter than the facade's list.
    for (const Ref<AdsCore>& core : facade->ListAvailableAdCore())
        if (core) types.push_back(static_cast<int>(core->Type()));
    return types;
}

// BuildDefaults, ReadAll and Cache all ask this in one cycle, and the flag keeps the warning to
// one per component.
bool RemoteConfig::NativeAble() {
    AdmobNativeConfigs* natives = AdmobNativeConfigs::Ins();
    if (!natives) {
        if (!warnedNoNative_)
            Debug::LogWarning(
                "RemoteConfig: no AdmobNativeConfigs; \"admob_native_config\" is not fetched");
        warnedNoNative_ = true;
        return false;
    }
    return natives->IsAble;
}

}  // namespace VQ_Library::NET

namespace {
// The events are static and outlive the component, so their handlers must be dropped explicitly.
void ResetStatics() {
    using VQ_Library::NET::RemoteConfig;
    RemoteConfig::OnFetchComplete.Clear();
    RemoteConfig::OnAllJsonsComplete.Clear();
}

const ProcessReset::Entry kProcessReset{"RemoteConfig", ResetStatics};
}  // namespace
