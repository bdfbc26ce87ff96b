// AppOpenCaller: decides when the app-open ad shows: once at launch ("open_app", as soon as the
// ads SDK has started and an ad is ready in time) and on returns from the background
// ("resume_app"), blocked from any full-screen ad's opening until 4 s after the next close.
// Depends on AdsManager (core, configuration), AdmobMediation, VQ_Event and VQ_SETUP.
#pragma once

#include <functional>

#include "engine/runtime/Event.h"
#include "engine/runtime/ScriptComponent.h"

namespace VQ_Library::NET {

class AppOpenCaller final : public ScriptComponent {
public:
    // Seconds of game time the resume block lasts after a full-screen ad's close.
    static constexpr float kBlockTime = 4.0f;
    static constexpr const char* kFirstTimeKey = "AppOpenFirstTime";

    // Where the launch ad comes from: the ads SDK adapter unless replaced (tests do).
    struct LaunchSource {
        std::function<bool()> present;
        std::function<bool()> isReady;
        std::function<void()> show;
    };
    static LaunchSource AdapterSource();
    static LaunchSource launchSource;

    bool AO_ActiveBlockTimer = false;
    float AO_BlockTimer = 0.0f;
    bool AO_BlockAppOpenAfterAds = false;
    // The next return notice is the one that belongs to the launch.
    static bool firstTimeOpenApp;
    // Set by the start-up flow between the end of loading and the end of onboarding.
    static bool IgnoreAppOpenResume;
    float waitAdTimer = 0.0f;

    // The configured longest wait for the launch ad (0 without a facade).
    static float WaitAppOpenTimer();

protected:
    // Subscribes to the full-screen opened event and the ads SDK's closed events.
    void Awake() override;
    // Starts the launch routine.
    void Start() override;
    // Counts the block timer on scaled time.
    void Update() override;
    // The return from the background decides the resume ad.
    void OnApplicationPause(bool pauseStatus) override;

private:
    Routine LaunchRoutine();
    Routine WaitToShowAOAdmob(bool isFirstTime);
    void OnFullScreenOpened();
    void OnFullScreenClosed();
    void OnResume();

    Subscription openSub_;
    Subscription closedSubs_[3];
};

}  // namespace VQ_Library::NET
