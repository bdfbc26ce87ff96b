/*
 * Runs the in-app review flow and the dormant rater against platform services built from a test
 * profile. A test sets the profile's result codes, Boot builds the services, and stepping the
 * engine lets the started routine run. The outcome is read from the "review" trace, through
 * ReviewOps, and from the captured log.
 */
#include "services/review/AppReviewAndroid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/setup/DDOL.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "services/review/AppraterScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::review::ReviewErrorCode;
using VQ_Library::IAR::InAppReviewManager;

class AppReviewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The action is static and outlives a test, so it starts at NONE; otherwise the RATE check
        // could pass on an old value.
        VQ_SETUP::OpenAdAction = EOAAction::NONE;
    }
    void TearDown() override {
        // The services go while the engine is still up, because the base TearDown shuts it down.
        services.reset();
        EngineTest::TearDown();
    }
    void Boot() { services = std::make_unique<platform::Services>(profile); }
    static std::vector<std::string> ReviewOps() {
        std::vector<std::string> ops;
        // A record without an "op" gives an empty string here instead of throwing.
        for (auto& r : Trace::Captured("review")) ops.push_back(r.value("op", ""));
        return ops;
    }

    platform::Profile profile;
    std::unique_ptr<platform::Services> services;
};

TEST_F(AppReviewTest, MarksTheDepartureAndRunsRequestThenLaunchOnThePersistentRoot) {
    Boot();
    InAppReviewManager::ShowReview();
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::RATE);
    // The routine lives on DDOL, so a scene load does not end it.
    SceneManager::LoadScene("elsewhere");
    // The argument is a reading of the realtime clock, not a span to wait.
    StepUntil(3.0f);
    EXPECT_EQ(ReviewOps(),
              (std::vector<std::string>{"request", "request_done", "launch", "launch_done"}));
    EXPECT_TRUE(Debug::CapturedContains("Complete review!"));
    EXPECT_FALSE(VQ_Library::IAR::AppReviewAndroid::reviewInfo.has_value());
}

TEST_F(AppReviewTest, FailuresAreLoggedByTheirCodeName) {
    struct Case {
        ReviewErrorCode request, launch;
        const char* logged;
        // A failed request ends after its two records; a failed launch still leaves four.
        size_t ops;
    };
    for (const Case& c :
         {Case{ReviewErrorCode::NetworkError, ReviewErrorCode::NoError, "NetworkError", 2},
          Case{ReviewErrorCode::NoError, ReviewErrorCode::InternalError, "InternalError", 4}}) {
        SCOPED_TRACE(c.logged);
        // The trace is not cleared between cases, so the second counts 6 - 2 = 4.
        const size_t before = ReviewOps().size();
        profile.review.requestResult = c.request;
        profile.review.launchResult = c.launch;
        Boot();
        InAppReviewManager::ShowReview();
        StepFrames(240);
        EXPECT_TRUE(LoggedError(c.logged));
        EXPECT_EQ(ReviewOps().size() - before, c.ops);
        EXPECT_FALSE(Debug::CapturedContains("Complete review!"));
        // Assigning in Boot would build the new services before destroying the old ones; this
        // keeps the two from overlapping.
        services.reset();
    }
}

TEST_F(AppReviewTest, DormantRaterKeepsOneSharedInstanceAndCountsItsModel) {
    Boot();
    AppraterScript* shared = AppraterScript::SharedController();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->gameObject()->name(), "AppraterScript");
    EXPECT_EQ(AppraterScript::SharedController(), shared);
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<AppraterScript>();
    StepFrames(1);
    // The Ref turns false because the second object was destroyed within the frame.
    EXPECT_FALSE(second);
    shared->model.numberOfDays = AppRaterModel::Number::Ten;
    shared->model.numberOfGamePlays = static_cast<AppRaterModel::Number>(12);
    EXPECT_EQ(shared->GetDays(), 10);
    EXPECT_EQ(shared->GetGamePlays(), 0);
    int now = 0;
    // The callback holds a reference to a local, so it must be cleared before the test returns.
    AppraterScript::ReviewNowAction = [&now] { ++now; };
    shared->ReviewNowPressed("");
    shared->ReviewLaterPressed("");  // no callback set: only the line
    AppraterScript::ReviewNowAction = nullptr;
    EXPECT_EQ(now, 1);
    EXPECT_TRUE(Debug::CapturedContains("review later"));
    AppraterScript::ShowRaterPopup();
    StepUntil(3.0f);
    EXPECT_EQ(ReviewOps().size(), 4u);
}

}  // namespace
