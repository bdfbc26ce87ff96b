// The crime-bus chase end to end in the gameplay scene: the spider hero zips onto the moving
// bus from its hook zone, kicks and fills the stop-car gauge to the success panel; the iron
// hero's hook press hands the bus to the hub, which ends the mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/bus/BusContent.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/system/Trace.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/TouchKeys.h"
#include "world/CrimeBus.h"
#include "world/GameManager.h"
#include "world/MissionComplete.h"
#include "world/TriggerHook.h"

namespace {

using Key = GameInput::LISTKEY;

class BusChaseTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(2);
        hub = GameManager::Instance;
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(StepToHandOver());
        ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    }

    // A mission bus from its template; it starts at the waypoint nearest the hero and drives.
    CrimeBus* SpawnBus() {
        GameObject* root = Object::Instantiate(Resources::LoadTemplate(content::bus::kBusTemplate),
                                               Vector3{0, 0, 0}, Quaternion::identity);
        StepFrames(2);
        return root->GetComponent<CrimeBus>();
    }

    // The hero 10 to the side of the bus's hook: inside its zone, within the slow band.
    void BesideTheBus(CrimeBus* bus) {
        Transform* hero = hub->player->transform();
        hero->position(bus->hook->transform()->position() + bus->transform()->right() * 10.0f -
                       Vector3{0, bus->hook->transform()->position().y, 0});
        ASSERT_TRUE(StepUntilTrue([&] { return hub->btHookCar->activeSelf(); }, 120));
        EXPECT_FLOAT_EQ(Time::timeScale(), TriggerHook::kSlowScale);
    }

    std::vector<float> TimeScales() const {
        std::vector<float> values;
        for (const auto& record : Trace::Captured("timescale"))
            values.push_back(record["value"].get<float>());
        return values;
    }

    GameManager* hub = nullptr;
};

TEST_F(BusChaseTest, TheSpiderZipsOntoTheBusKicksAndFillsTheGaugeToTheSuccessPanel) {
    CrimeBus* bus = SpawnBus();
    ASSERT_TRUE(bus->isInit);
    EXPECT_TRUE(InputSimulator::IsShown("MissionHUD/MissionPanel"));
    Ref<CrimeBus> alive = bus;
    BesideTheBus(bus);
    Trace::Clear();

    ASSERT_TRUE(InputSimulator::PointerDown("HUD/BtHookCar"));
    StepFrames(1);
    InputSimulator::PointerUp("HUD/BtHookCar");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    auto* takedown = hub->player->GetAbility<vStopCarController>();
    ASSERT_TRUE(StepUntilTrue([&] { return takedown->isActive; }, 600));
    EXPECT_TRUE(hub->player->transform()->IsChildOf(bus->transform()));
    EXPECT_TRUE(hub->btKickCar->activeSelf());
    const Vector3 seat = bus->hook->transform()->position();
    StepFrames(30);  // the bus drives on with the hero seated
    EXPECT_GT(Vector3::Distance(bus->hook->transform()->position(), seat), 1.0f);

    ASSERT_TRUE(InputSimulator::PointerDown("HUD/BtKickCar"));
    StepFrames(1);
    InputSimulator::PointerUp("HUD/BtKickCar");
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btStopCar->activeSelf(); }, 60 * 8));
    EXPECT_FALSE(bus->breakDoor->transform()->IsChildOf(bus->transform()));
    EXPECT_TRUE(takedown->springRopeL->isOnAction);
    EXPECT_TRUE(takedown->springRopeR->isOnAction);
    for (int tap = 0; tap < 6; ++tap) {
        ASSERT_TRUE(InputSimulator::Tap("HUD/BtStopCar"));
        StepFrames(2);
    }
    EXPECT_FALSE(hub->btStopCar->activeSelf());
    EXPECT_TRUE(bus->isStop);
    EXPECT_EQ(hub->player->transform()->parent(), nullptr);
    EXPECT_FALSE(hub->player->tpInput->lockInput);
    ASSERT_TRUE(
        StepUntilTrue([&] { return hub->missionComplete->gameObject()->activeSelf(); }, 60 * 3));
    // The hook's 1, the kick's two slow beats, each back to 1.
    EXPECT_EQ(TimeScales(), (std::vector<float>{1, 0.2f, 1, 0.2f, 1}));
    StepFrames(60 * 16);
    EXPECT_FALSE(alive);
}

TEST_F(BusChaseTest, TheIronHerosHookPressEndsTheMissionThroughTheHub) {
    hub->ChangeHero("iron");
    StepFrames(2);
    CrimeBus* bus = SpawnBus();
    BesideTheBus(bus);
    touchkeys::Press(Key::HOOK);
    StepFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(bus->isStop);
    EXPECT_FALSE(hub->player->GetAbility<vStopCarController>()->isActive);
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->btHookCar->activeSelf());
    EXPECT_TRUE(
        StepUntilTrue([&] { return hub->missionComplete->gameObject()->activeSelf(); }, 60 * 3));
}

}  // namespace
