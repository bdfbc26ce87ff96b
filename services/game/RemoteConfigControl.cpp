/*
 * Keeps the game's own remote values in step with the server and with the preference store. When
 * the ad library's configuration is complete, the cached values become the SDK's defaults, and a
 * chain of tasks follows: register defaults, fetch, activate, read. Each step starts from the
 * completion of the one before, and holds the component through a Ref so that the chain stops
 * quietly if the component is destroyed meanwhile. Read then fills the fields and writes them back
 * to the preferences, which supply the defaults for the next round. Two tables, kIntKeys and
 * kTextKeys, drive both directions.
 */
#include "services/game/RemoteConfigControl.h"

#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace sdk = platform::remoteconfig;

namespace {

Ref<RemoteConfigControl>& RegisteredControl() {
    static Ref<RemoteConfigControl> ins;
    return ins;
}

// One remote value of the game: its remote key, its cache key and the cache's default.
struct IntKey {
    const char* remote;
    const char* cache;
    int fallback;
    // The pointer to member lets one table row serve registration, reading and saving; a new
    // integer value needs a field and a row, and no further code here.
    int RemoteConfigControl::*field;
};
struct TextKey {
    const char* remote;
    std::string RemoteConfigControl::*field;
};

const IntKey kIntKeys[] = {
    {"ads_time", "remote_ads_time", 10, &RemoteConfigControl::ads_time},
    {"force_ads", "remote_force_ads", 1, &RemoteConfigControl::force_ads},
    {"banner", "remote_banner", 0, &RemoteConfigControl::banner},
    {"native_ads", "native_ads", 0, &RemoteConfigControl::native_ads},
    {"break_time", "break_time", 60, &RemoteConfigControl::break_time},
    {"double_ads", "double_ads", 0, &RemoteConfigControl::double_ads},
    {"open_ads", "open_ads", 0, &RemoteConfigControl::open_ads},
    {"btrope", "btrope", 0, &RemoteConfigControl::btRope},
};
// Text keys are cached under their own names, with "" as the default.
const TextKey kTextKeys[] = {
    {"ga_bn", &RemoteConfigControl::ga_bn},
    {"ga_in", &RemoteConfigControl::ga_in},
    {"ga_rw", &RemoteConfigControl::ga_rw},
};

// A number truncated towards zero; out-of-range values are held at the int limits.
int Truncated(double value) {
    // Tested first because NaN fails every comparison below and would reach the cast, which is
    // undefined for it. Examples: 12.9 gives 12, -3.7 gives -3, and 1e12 gives 2147483647.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

}  // namespace

RemoteConfigControl* RemoteConfigControl::instance() {
    return RegisteredControl().get();
}

RemoteConfigControl* RemoteConfigControl::GetInstance() {
    if (RemoteConfigControl* ins = instance()) return ins;
    GameObject* object = GameObject::Create("RemoteConfig");
    // The new component enters the registry through its Awake, not here.
    return object->AddComponent<RemoteConfigControl>();
}

void RemoteConfigControl::Awake() {
    // The latest instance to wake takes the slot, even when an earlier one is still registered.
    RegisteredControl() = this;
    fetchSubscription_ = VQ_Library::NET::RemoteConfig::OnFetchComplete.Subscribe(
        this, &RemoteConfigControl::OnFetchComplete);
}

void RemoteConfigControl::OnDestroy() {
    fetchSubscription_.Unsubscribe();
}

void RemoteConfigControl::OnFetchComplete() {
    // Registered in the order ads_time, force_ads, banner, ga_bn, ga_in, ga_rw, native_ads,
    // break_time, double_ads, open_ads, btrope (the SDK keeps them by key).
    std::map<std::string, std::string> defaults;
    // Defaults are handed over as text under the remote key: a cached "remote_ads_time" of 25 is
    // registered as "ads_time" = "25", and with nothing cached it is "10".
    for (const IntKey& k : kIntKeys)
        defaults[k.remote] = std::to_string(Preferences::GetInt(k.cache, k.fallback));
    for (const TextKey& k : kTextKeys) defaults[k.remote] = Preferences::GetString(k.remote, "");

    // The callbacks below can run after this object is gone, so they carry a Ref and test it
    // instead of capturing this.
    Ref<RemoteConfigControl> self(this);
    auto fetch = [self] {
        RemoteConfigControl* rc = self.get();
        if (!rc) return;
        Debug::Log("RemoteConfig configured and ready!");
        rc->isFirebaseInitialized = true;
        Debug::Log("Fetching data...");
        platform::Task<> task = sdk::FetchAsync(0);
        // An invalid task has no completion to continue from, so the end handler is called
        // directly; it tests validity before anything else.
        if (!task.IsValid()) return rc->OnFetchEnded(task);
        task.ContinueWithOnMainThread([self](const platform::Task<>& t) {
            if (RemoteConfigControl* r = self.get()) r->OnFetchEnded(t);
        });
    };
    platform::Task<> registration = sdk::SetDefaultsAsync(defaults);
    // Without a registration nothing is fetched, and both the fields and the preferences stay as
    // they are.
    if (!registration.IsValid()) {
        Debug::LogWarning("RemoteConfigControl: no remote-configuration SDK; cached values kept");
        return;
    }
    registration.ContinueWithOnMainThread([fetch](const platform::Task<>&) { fetch(); });
}

void RemoteConfigControl::OnFetchEnded(const platform::Task<>& task) {
    if (!task.IsValid() || task.IsCanceled())
        Debug::Log("Fetch canceled.");
    else if (task.IsFaulted())
        Debug::Log("Fetch encountered an error.");
    else
        Debug::Log("Fetch completed successfully!");
    // The task's state above decides just the log text. Whether to go on is decided by the SDK's
    // last fetch status, and any status but Success ends the chain before Read, leaving fields and
    // cache untouched.
    const sdk::ConfigInfo info = sdk::Info();
    if (info.lastFetchStatus != sdk::LastFetchStatus::Success) {
        if (std::string line = VQ_Library::NET::RemoteConfig::UnfinishedFetchLine(info);
            !line.empty())
            Debug::Log(line);
        return;
    }
    platform::Task<bool> activation = sdk::ActivateAsync();
    if (!activation.IsValid()) return;
    Ref<RemoteConfigControl> self(this);
    // Formatted now and captured by value, so the logged time is that of the fetch examined above.
    const std::string line = fmt::format("Remote data loaded and ready (last fetch time {0}).",
                                         info.fetchTime.ToString());
    // The activation's result is not examined: the values are read whichever way it reports.
    activation.ContinueWithOnMainThread([self, line](const platform::Task<bool>&) {
        Debug::Log(line);
        if (RemoteConfigControl* rc = self.get()) rc->Read();
    });
}

void RemoteConfigControl::Read() {
    // Fetched as a double and then truncated, so a remote 30.5 is stored as 30.
    for (const IntKey& k : kIntKeys)
        this->*k.field = Truncated(sdk::GetValue(k.remote).DoubleValue());
    for (const TextKey& k : kTextKeys) this->*k.field = sdk::GetValue(k.remote).StringValue();
    // Saved under the cache key, which for some rows differs from the remote key; OnFetchComplete
    // reads the same key back.
    for (const IntKey& k : kIntKeys) Preferences::SetInt(k.cache, this->*k.field);
    for (const TextKey& k : kTextKeys) Preferences::SetString(k.remote, this->*k.field);
}
