// A booted engine with the simulated services (the remote server holding the content's default
// texts, by default with a launch without onboarding) and the content registered, for tests
// that play the content's scenes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/library/AdmobMediation.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "content/Content.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Debug.h"
#include "platform/Services.h"
#include "tests/support/EngineFixture.h"
#include "world/GameManager.h"

class ContentFixture : public EngineTest {
protected:
    // The custom configuration of a launch without onboarding: a 1 s bar, then the menu.
    static constexpr const char* kQuickLaunch =
        R"({"Splash": {"loadIntro": false, "timeoutMin": 1}})";

    void SetUp() override {
        EngineTest::SetUp();
        profile.remoteConfig.server = content::DefaultRemoteConfig();
        profile.remoteConfig.server["custom_config"] = kQuickLaunch;
        services = std::make_unique<platform::Services>(profile);
        // The simulated ads SDK is new for each test: its start-up has not completed yet.
        VQ_Library::NET::AdmobMediation::IsInitComplete = false;
        // No app-open ad at launch: it would stop game time for its length and move every
        // timing the content's tests check (the launch ad has tests of its own).
        VQ_Library::NET::AppOpenCaller::launchSource = {};
        content::RegisterContent();
    }
    void TearDown() override {
        services.reset();
        VQ_Library::NET::AppOpenCaller::launchSource =
            VQ_Library::NET::AppOpenCaller::AdapterSource();
        EngineTest::TearDown();
    }

    // Restarts the simulated services with the content's default texts unchanged (the full
    // onboarding); call before loading a scene.
    void UseDefaultRemoteConfig() {
        services.reset();
        profile.remoteConfig.server = content::DefaultRemoteConfig();
        services = std::make_unique<platform::Services>(profile);
    }

    // Loads the gameplay scene and steps two frames, so its objects have started; `hub` is its
    // hub.
    void LoadNight() {
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
        hub = GameManager::Instance;
        ASSERT_NE(hub, nullptr);
    }
    GameManager* hub = nullptr;

    // Steps until the menu scene is active; false when it did not come within 20 s.
    bool StepToMenu() {
        return StepUntilTrue(
            [] { return SceneManager::GetActiveScene().name() == content::kMenuScene; }, 1200);
    }

    // Error lines other than the full-screen native source's "no interstitial found for group"
    // (the launch loads interstitial groups by name, and the default texts give that source the
    // gameplay group alone).
    static std::vector<std::string> UnexpectedErrors() {
        std::vector<std::string> errors;
        for (const std::string& text : Debug::CapturedText(LogType::Error))
            if (text.find("[FSNA Android] InitializeInterstitial: No interstitial found") ==
                std::string::npos)
                errors.push_back(text);
        return errors;
    }

    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
};
