// A booted engine with the simulated services (the remote server holding the content's default
// texts, by default with a launch without onboarding) and the content registered, for tests
// that play the content's scenes. The gameplay scene plays a later run (the tutorial done)
// unless a test chooses the first run before loading it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/library/AdmobMediation.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "content/Content.h"
#include "content/hud/GameplayHud.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "hero/vPlayerController.h"
#include "platform/Services.h"
#include "tests/support/EngineFixture.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/vPhoneCall.h"
#include "world/vTutorial.h"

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
        ChooseRun(Run::Later);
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

    // A first run opens the gameplay scene with the tutorial ("FirstTut" unset); a later run
    // hands the hero over at once and starts the mission cycle ("FirstTut" = 1).
    enum class Run { First, Later };
    static void ChooseRun(Run run) {
        if (run == Run::First) {
            Preferences::DeleteKey(GameMisison::kFirstTutKey);
        } else {
            Preferences::SetInt(GameMisison::kFirstTutKey, 1);
        }
    }

    // Loads the gameplay scene and steps two frames, so its objects have started, and on a later
    // run on to the hero's hand-over; `hub` is its hub.
    void LoadNight() {
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
        hub = GameManager::Instance;
        ASSERT_NE(hub, nullptr);
        if (Preferences::GetInt(GameMisison::kFirstTutKey, 0) == 1) {
            ASSERT_TRUE(StepToHandOver());
        }
    }
    // Steps until a later run's start-up hand-over is through (the hero free, the tutorial
    // disabled); false when it did not come within 2 s.
    bool StepToHandOver() {
        return StepUntilTrue(
            [] {
                GameManager* h = GameManager::Instance;
                return h && h->tutorial && !h->tutorial->enabled();
            },
            120);
    }
    GameManager* hub = nullptr;

    // The player nudges the movement stick: the scene hero seated at the start stands up (in
    // "Free Movement"). False when he was still seated after 1 s.
    bool StandUp() {
        GameManager* h = GameManager::Instance;
        auto* seat = h && h->player ? h->player->GetComponent<vPhoneCall>() : nullptr;
        if (!seat || !seat->isSit) return true;
        if (!InputSimulator::Drag(content::hud::kJoystick, {0, 80}, 0.2f)) return false;
        const bool up = StepUntilTrue([&] { return !seat->isSit; }, 60);
        StepFrames(20);  // the drag ends
        return up;
    }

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
