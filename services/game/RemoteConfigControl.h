// RemoteConfigControl: the game's own remote values. Once the ad library's configuration is
// final it registers eleven plain keys of its own, fetches again and caches their values under
// their preference names. Depends on RemoteConfig (its completion event), the remote-config
// SDK (platform/) and the preference store.
#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/sim/Task.h"

class RemoteConfigControl final : public ScriptComponent {
public:
    static RemoteConfigControl* instance();
    // The stored instance, else a new object "RemoteConfig" carrying a new one.
    static RemoteConfigControl* GetInstance();

    int ads_time = 20;
    int native_ads = 0;
    int force_ads = 1;
    int banner = 0;
    int open_ads = 0;
    int break_time = 60;
    int double_ads = 0;
    std::string ga_bn;
    std::string ga_rw;
    std::string ga_in;
    int btRope = 0;
    bool isFirebaseInitialized = false;
    platform::analytics::DependencyStatus dependencyStatus =
        platform::analytics::DependencyStatus::UnavailableOther;

    // The handler of RemoteConfig::OnFetchComplete: cached values as defaults, then a fetch.
    void OnFetchComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFetchEnded(const platform::Task<>& task);
    void Read();

    Subscription fetchSubscription_;
};
