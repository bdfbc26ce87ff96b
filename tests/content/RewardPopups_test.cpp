/*
 * Checks the two rewarded-ad popups as the gameplay scene lays them out: how each opens, which
 * methods its buttons are bound to and how it closes. The shared set-up loads the scene and steps
 * one frame; each test then finds its popup by type and its buttons by hierarchy path. Clicks are
 * raised by invoking the button's event directly, so pointer input plays no part.
 */
#include "content/ads/RewardPopups.h"

#include <gtest/gtest.h>

#include "ads/presentation/CallAdsManager.h"
#include "ads/presentation/ConfirmRewardPopup.h"
#include "ads/presentation/RewardNotReady.h"
#include "content/Content.h"
#include "engine/ui/Button.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace PirelLib::Scripts::Ads;

class RewardPopupsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(1);
    }
    // Gives null both when nothing lies at the path and when the object there has no Button, so
    // callers assert the result before using it.
    static Button* ButtonAt(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<Button>() : nullptr;
    }
};

// The not-ready popup answers a rewarded request without a video; its button hides it.
TEST_F(RewardPopupsTest, NotReadyPopupOpensWithoutAVideoAndItsButtonHidesIt) {
    auto* popup = Object::FindObjectOfType<RewardNotReady>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->parent && popup->content);
    GameObject* panel = popup->parent->gameObject();
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_FALSE(panel->activeSelf());
    bool paid = false;
    // No frame is stepped between this call and the next check, so the panel has to open within
    // the call itself.
    CallAdsManager::ShowRewardVideo("", [&] { paid = true; });
    EXPECT_TRUE(panel->activeSelf());
    StepFrames(30);
    Button* ok = ButtonAt("PopupCanvas/RewardNotReady/Panel/Body/OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->onClick.GetPersistentEventCount(), 1);
    EXPECT_EQ(ok->onClick.GetPersistentMethodName(0), "Hide");
    // The cast gives null for a missing target as well as for one of another type, so one check
    // rejects both.
    EXPECT_NE(dynamic_cast<RewardNotReady*>(ok->onClick.GetPersistentTarget(0)), nullptr);
    ok->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(paid);
}

// The confirmation popup's buttons are bound to Confirm and Cancel; Cancel closes it.
TEST_F(RewardPopupsTest, ConfirmPopupButtonsAreBoundAndCancelClosesIt) {
    // The popup's own object starts inactive, so the search passes true to take in inactive
    // objects. The not-ready popup needs no such flag, as only its panel is hidden.
    auto* popup = Object::FindObjectOfType<ConfirmRewardPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    ASSERT_EQ(popup->content.size(), 1u);
    popup->Show(0, [] {});
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Each name serves twice: "Confirm" gives the path ending in ConfirmButton and is also the
    // expected method name.
    for (const char* name : {"Confirm", "Cancel"}) {
        Button* button =
            ButtonAt(std::string("PopupCanvas/ConfirmRewardPopup/Content/") + name + "Button");
        ASSERT_NE(button, nullptr) << name;
        ASSERT_EQ(button->onClick.GetPersistentEventCount(), 1);
        EXPECT_EQ(button->onClick.GetPersistentMethodName(0), name);
        EXPECT_EQ(button->onClick.GetPersistentTarget(0), popup);
    }
    ButtonAt("PopupCanvas/ConfirmRewardPopup/Content/CancelButton")->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Closing must also drop the callback handed to Show, so that nothing of the cancelled request
    // is left behind.
    EXPECT_FALSE(popup->completeCallback);
}

}  // namespace
