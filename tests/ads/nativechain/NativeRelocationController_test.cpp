/*
 * Checks that gameplay slots with native ads follow the remote config: a slot whose id has an
 * active row loads and shows its ad, and the others are hidden without a request. The config
 * record and the slots must be in place before the controller is activated, because it matches
 * them at that point. Afterwards slots are hidden and shown again by id through the controller's
 * static instance.
 */
#include "ads/presentation/nativechain/NativeRelocationController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/ads/nativechain/NativeFixture.h"

namespace ads_test {
namespace {

using WendoLib::Gameplay::NativeRelocationController;
using WendoLib::Gameplay::NativeRelocationObj;
using WendoLib::Splash::D_AdsConfig;
using WendoLib::Splash::GameplayNative;

class NativeRelocationControllerTest : public NativeTest {
protected:
    // A slot object with its native panel as a child.
    NativeRelocationObj* AddSlot(int id) {
        GameObject* object = GameObject::Create("Slot " + std::to_string(id));
        NativeRelocationObj* slot = object->AddComponent<NativeRelocationObj>();
        slot->id = id;
        // The panel hangs below the slot, so hiding the slot object takes the ad off the screen
        // without touching the panel's own state.
        slot->nativeUI = AddPanel("Native " + std::to_string(id), object->transform());
        slots.push_back(slot);
        return slot;
    }
    // Call it after the AddSlot calls: the slots are copied into NativeObjects while the
    // controller is inactive, and activation then works through that list.
    void AddController() {
        GameObject* object = GameObject::Create("NativeRelocationController");
        object->SetActive(false);
        auto* controller = object->AddComponent<NativeRelocationController>();
        for (NativeRelocationObj* slot : slots) controller->NativeObjects.emplace_back(slot);
        object->SetActive(true);
    }
    std::vector<NativeRelocationObj*> slots;
};

TEST_F(NativeRelocationControllerTest, ActiveSlotsLoadAndShowOthersHide) {
    StartAds({"gameplay_na_1", "gameplay_na_2"});
    D_AdsConfig config;
    // Each row holds an id, a placement and an active flag. Id 1 appears twice and the first row
    // wins: taking the later one would hide slot 1 and name "ignored". Slot 3 has no row and is
    // treated like an inactive one.
    config.relocationNative = std::vector<GameplayNative>{
        {1, "gameplay_na_1", true}, {2, "gameplay_na_2", false}, {1, "ignored", false}};
    CommonRemoteConfig::adsConfig = config;
    NativeRelocationObj* on = AddSlot(1);
    NativeRelocationObj* off = AddSlot(2);
    NativeRelocationObj* missing = AddSlot(3);
    AddController();

    EXPECT_TRUE(on->active);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_FALSE(missing->gameObject()->activeSelf());
    EXPECT_FALSE(missing->active);
    // The request was started by the controller's activation; the steps just give the simulated
    // SDK its 0.5 s to fill.
    ASSERT_TRUE(StepUntilTrue([&] { return on->nativeUI->ShowingAd(); }, 300));
    EXPECT_EQ(on->nativeUI->Pos(), "gameplay_na_1");
    EXPECT_TRUE(Logged("Relocation native gameplay_na_1"));
    // An inactive slot must not spend an ad request, even though its placement is available.
    EXPECT_FALSE(off->nativeUI->Requesting());

    // Controls are bound to the controller's named methods with the slot's id.
    Button* hide = GameObject::Create("Hide")->AddComponent<Button>();
    hide->onClick.AddPersistentListener(NativeRelocationController::instance(), "HideId",
                                        BoundArgument(1));
    hide->onClick.Invoke();
    EXPECT_FALSE(on->gameObject()->activeSelf());
    NativeRelocationController::instance()->ShowId(1);
    EXPECT_TRUE(on->gameObject()->activeSelf());
    // No frame is stepped between hiding and showing, so the ad on screen is the one loaded before
    // and not a new one.
    EXPECT_TRUE(on->nativeUI->ShowingAd());
    NativeRelocationController::instance()->ShowId(2);  // inactive: stays hidden
    EXPECT_FALSE(off->gameObject()->activeSelf());
}

TEST_F(NativeRelocationControllerTest, WithoutAdsConfigRecordEverySlotIsHidden) {
    StartAds({"gameplay_na_1"});
    // The record is static, so it is cleared explicitly instead of relying on what ran earlier.
    CommonRemoteConfig::adsConfig.reset();
    NativeRelocationObj* slot = AddSlot(1);
    AddController();
    EXPECT_FALSE(slot->active);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    // About 1 s at the fixture's rate of 300 steps for 5 s, which leaves room for a late request
    // to start.
    StepFrames(60);
    EXPECT_FALSE(slot->nativeUI->Requesting());
}

}  // namespace
}  // namespace ads_test
