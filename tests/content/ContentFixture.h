// A booted engine with the simulated services (the remote server holding the content's default
// texts) and the content registered, for tests that play the content's scenes.
#pragma once

#include <memory>

#include "ads/library/AdmobMediation.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "content/Content.h"
#include "platform/Services.h"
#include "tests/support/EngineFixture.h"

class ContentFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Profile profile;
        profile.remoteConfig.server = content::DefaultRemoteConfig();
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

    std::unique_ptr<platform::Services> services;
};
