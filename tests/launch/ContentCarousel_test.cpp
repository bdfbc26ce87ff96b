/*
 * Drives a ContentCarousel in the simulated engine and checks its paging, swipes, dots and page
 * tilt. Build makes a scroll view with a grid of pages, adds the carousel last and steps one
 * frame, after which a test can read totalPages. A page change sets currentIndex and
 * targetPosition at once, while the grid position and the blends of dots and tilt need Settle
 * before they can be compared. The remote configuration value is static state, so the fixture
 * fills it before each test and clears it afterwards.
 */
#include "launch/ContentCarousel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

using WendoLib::Scripts::Common::CommonRemoteConfig;
using WendoLib::Splash::ContentCarousel;

class ContentCarouselTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WendoLib::Splash::SplashCustomConfigValue config;
        config.introConfig.emplace();
        // The number of dots comes from this value and not from the grid: a carousel built with no
        // pages still gets three dots.
        config.introConfig->tutorialCount = 3;
        CommonRemoteConfig::CustomConfigValue = config;
        Resources::RegisterTemplate("dot", [] {
            RectTransform* dot = RectTransform::Create("Dot");
            dot->gameObject()->AddComponent<Image>();
            return dot->gameObject();
        });
    }
    void TearDown() override {
        CommonRemoteConfig::CustomConfigValue.reset();
        EngineTest::TearDown();
    }

    ContentCarousel* Build(int pages, bool looping, int perPage = 1) {
        RectTransform* view = RectTransform::Create("Carousel");
        view->gameObject()->AddComponent<ScrollRect>();
        grid = RectTransform::Create("Grid", view->transform());
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->constraint(GridLayoutGroup::Constraint::FixedRowCount);
        // The row count is also the number of children in one page, so four children with two rows
        // make two pages.
        layout->constraintCount(perPage);
        for (int i = 0; i < pages; ++i)
            RectTransform::Create("Page" + std::to_string(i), grid->transform());
        // Added once the grid and its pages exist, because the carousel looks for a
        // GridLayoutGroup among its children. The fields below are filled before the first frame
        // is stepped.
        auto* carousel = view->gameObject()->AddComponent<ContentCarousel>();
        carousel->infiniteLooping = looping;
        carousel->carouselMode = true;
        carousel->dotPrefab = Resources::LoadTemplate("dot");
        carousel->dotsContainer = RectTransform::Create("Dots")->gameObject();
        StepFrames(1);
        return carousel;
    }
    // Settles the snap and the blends.
    void Settle() { StepFrames(240); }

    RectTransform* grid = nullptr;
};

TEST_F(ContentCarouselTest, LoopingWrapsBothWaysAndTheGridSlidesToThePage) {
    ContentCarousel* c = Build(3, true);
    EXPECT_EQ(c->totalPages, 3);
    c->MoveToNextPage();
    c->MoveToNextPage();
    Settle();
    // Pages lie 600 units apart and the grid moves left, so page 2 is at -2 x 600 = -1200.
    EXPECT_NEAR(grid->anchoredPosition().x, -1200.0f, 0.5f);
    c->MoveToNextPage();  // from page 2 to page 0
    EXPECT_EQ(c->currentIndex, 0);
    Settle();
    EXPECT_NEAR(grid->anchoredPosition().x, 0.0f, 0.5f);
    c->MoveToPreviousPage();  // from page 0 to page 2
    EXPECT_EQ(c->currentIndex, 2);
    // The target changes in the call itself, so no frames are needed before this check.
    EXPECT_FLOAT_EQ(c->targetPosition, -1200.0f);
}

TEST_F(ContentCarouselTest, WithoutLoopingTheLastPageStays) {
    ContentCarousel* c = Build(3, false);
    // Five moves over three pages: the index goes 0, 1, 2 and then holds at 2.
    for (int i = 0; i < 5; ++i) c->MoveToNextPage();
    EXPECT_EQ(c->currentIndex, 2);
    c->SetSnapTarget(1);
    EXPECT_FLOAT_EQ(c->targetPosition, -600.0f);
}

TEST_F(ContentCarouselTest, SwipesByVelocityOrDistanceAndShortSlowDragsSnapBack) {
    struct Case {
        float seconds, lastDeltaX, movedX;
        int expected;
    };
    // Start on page 1 each time: a flick right goes back, a long slow drag left goes on.
    for (const Case& k : {Case{0.1f, 5.0f, 10.0f, 0}, Case{2.0f, -0.1f, -130.0f, 2},
                          Case{2.0f, -0.1f, -50.0f, 1}}) {
        SCOPED_TRACE(k.movedX);
        ContentCarousel* c = Build(3, false);
        c->MoveToNextPage();
        PointerEventData data;
        data.position = {500, 500};
        c->OnBeginDrag(data);
        // StepUntil takes an absolute time, so the length of the drag is added to the present one.
        StepUntil(Time::realtimeSinceStartup() + k.seconds);
        data.position = {500 + k.movedX, 500};
        // The delta is only the last movement, while the position carries the whole drag. The
        // flick covers 10 units in 0.1 s and turns the page; 50 units in 2 s do not, but 130 do.
        data.delta = {k.lastDeltaX, 0};
        c->OnEndDrag(data);
        EXPECT_EQ(c->currentIndex, k.expected);
        EXPECT_FLOAT_EQ(c->targetPosition, -600.0f * static_cast<float>(k.expected));
        // The next case builds its own carousel, so this one is destroyed and given a frame to go.
        Object::Destroy(c->gameObject());
        StepFrames(1);
    }
}

TEST_F(ContentCarouselTest, DotsFollowTheCurrentPageAndTheFarthestPageTiltsLeast45) {
    ContentCarousel* c = Build(3, true);
    Transform* dots = c->dotsContainer->transform();
    ASSERT_EQ(dots->childCount(), 3);
    Settle();
    // The dot of the current page grows to 20 wide while the others rest at 10.
    EXPECT_NEAR(dots->GetChild(0)->GetComponent<RectTransform>()->sizeDelta().x, 20.0f, 0.1f);
    EXPECT_NEAR(dots->GetChild(1)->GetComponent<RectTransform>()->sizeDelta().x, 10.0f, 0.1f);
    // Page 2 is farthest: 45 x 2/3 = 30 degrees about the screen axis.
    EXPECT_NEAR(grid->transform()->GetChild(2)->localEulerAngles().z, 30.0f, 0.5f);
    c->MoveToNextPage();
    Settle();
    EXPECT_NEAR(dots->GetChild(1)->GetComponent<RectTransform>()->sizeDelta().x, 20.0f, 0.1f);
    EXPECT_NEAR(dots->GetChild(1)->GetComponent<Image>()->color().g, 235.0f / 255.0f, 0.01f);
    EXPECT_NEAR(grid->transform()->GetChild(1)->localEulerAngles().z, 0.0f, 0.5f);
}

TEST_F(ContentCarouselTest, EmptyGridsAndMissingDotsAreHarmless) {
    // No pages: paging stays on page 0; fewer dots than configured pages.
    ContentCarousel* c = Build(0, true);
    EXPECT_EQ(c->totalPages, 0);
    c->MoveToNextPage();
    c->MoveToPreviousPage();
    c->SetSnapTarget(4);
    EXPECT_FLOAT_EQ(c->targetPosition, 0.0f);
    // Takes away the last of three dots, so the frames in Settle run with one dot fewer than
    // tutorialCount.
    Object::Destroy(c->dotsContainer->transform()->GetChild(2)->gameObject());
    Settle();
    // Two pages per column of four children make two pages.
    ContentCarousel* two = Build(4, true, 2);
    EXPECT_EQ(two->totalPages, 2);
}

TEST_F(ContentCarouselTest, WithoutAGridItReportsAndStops) {
    RectTransform* view = RectTransform::Create("Bare");
    view->gameObject()->AddComponent<ContentCarousel>();
    StepFrames(2);
    EXPECT_TRUE(LoggedError("GridLayoutGroup not found in children. Make sure it is present."));
}

}  // namespace
