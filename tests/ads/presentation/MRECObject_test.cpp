/*
 * Checks how an MRECObject lays out its rectangles and which ad calls it makes. The fixture builds
 * a parent with the content inside it, a button anchor and one band; the tests then set fields on
 * the component, call it and read the rectangles back. Calls that reach the ad library are read
 * from the list in core.
 */
#include "ads/presentation/MRECObject.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::MRECObject;

// A canvas of scale 1 on a 320 dpi screen: the content becomes 600 x 500.
class MRECObjectTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        StartWith(R"({"mrec": {"isEnable": true}})");
        Screen::SetDpi(320.0f);
        GameObject* root = GameObject::Create("Canvas");
        RectTransform::Ensure(root);
        root->AddComponent<Canvas>();
        Transform* t = root->transform();
        mrec = root->AddComponent<MRECObject>();
        mrec->parent = RectTransform::Create("Parent", t);
        mrec->content = RectTransform::Create("Content", mrec->parent->gameObject()->transform());
        mrec->content->anchoredPosition(Vector2(0.0f, 40.0f));
        mrec->buttonAnchorParent = RectTransform::Create("Buttons", t);
        RectTransform* band = RectTransform::Create("Band", t);
        // The band's width of 10 matches no expected value, so a band that was not resized fails;
        // its height of 30 must survive.
        band->sizeDelta(Vector2(10.0f, 30.0f));
        mrec->resizedObjects.emplace_back(band);
        mrec->pos = "step_age";
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    MRECObject* mrec = nullptr;
    Camera* camera = nullptr;
};

TEST_F(MRECObjectTest, ShowMrecSizesTheContentAndHangsItHalfAWidthToTheAnchoredSide) {
    struct Case {
        bool anchorLeft;
        float x;
    };
    // The shift is half the content's width of 600: x is -300 with anchorLeft false and +300 with
    // it true, while y keeps the 40 set by the fixture.
    for (const Case& c : {Case{false, -300.0f}, Case{true, 300.0f}}) {
        // The whole list is compared below, so calls left from start-up or the previous case would
        // fail the check.
        core->calls.clear();
        mrec->anchorLeft = c.anchorLeft;
        mrec->ShowMREC(camera, true);
        EXPECT_EQ(mrec->content->sizeDelta(), Vector2(600.0f, 500.0f));
        EXPECT_EQ(mrec->content->anchoredPosition(), Vector2(c.x, 40.0f)) << c.anchorLeft;
        EXPECT_EQ(mrec->resizedObjects[0]->sizeDelta(), Vector2(600.0f, 30.0f));
        EXPECT_EQ(core->calls, std::vector<std::string>{"ShowMrec:camera"});
        EXPECT_EQ(AdsManager::ScreenName, "step_age");
    }
    core->calls.clear();
    mrec->UpdateMREC(camera);
    EXPECT_EQ(core->calls, std::vector<std::string>{"UpdateMrecPos:camera"});
}

TEST_F(MRECObjectTest, SetDefaultPlacesTheParentAndButtonsAndHidesTheContent) {
    mrec->spaceRight = 12;
    mrec->spaceTop = -80;
    // SetDefault works from the content's present size: the buttons get 1.8 times 300 x 250, which
    // is 540 x 450, and x is minus half of 300.
    mrec->content->sizeDelta(Vector2(300.0f, 250.0f));
    mrec->SetDefault();
    EXPECT_EQ(mrec->parent->anchoredPosition(), Vector2(12.0f, -80.0f));
    EXPECT_EQ(mrec->buttonAnchorParent->sizeDelta(), Vector2(540.0f, 450.0f));
    EXPECT_EQ(mrec->buttonAnchorParent->anchoredPosition(), Vector2(-150.0f, 40.0f));
    EXPECT_FALSE(mrec->content->gameObject()->activeSelf());
    EXPECT_EQ(mrec->resizedObjects[0]->sizeDelta(), Vector2(300.0f, 30.0f));
}

}  // namespace
}  // namespace ads_test
