// The melee flight: the hand weapons hidden when the boost starts a sprint and put back as they
// were when it ends, and the weapon idle while a weapon is shown (held, not restarted).
#include "hero/abilities/vFreeFlyingMelee.h"

#include "hero/input/ButtonSpeedUp.h"
#include "tests/hero/abilities/FlightTestKit.h"

using namespace flighttest;

namespace {

class FlightMeleeTest : public FlightTest {
protected:
    vFreeFlyingMelee* MeleeHero() {
        // The melee parts first: the flight takes them when it starts.
        GameObject* sword = GameObject::Create("Sword");
        weapon = sword->AddComponent<tpc::MeleeWeapon>();
        vFreeFlyingMelee* f = Hero<vFreeFlyingMelee>({0, 3, 0});
        auto* manager = f->gameObject()->AddComponent<tpc::MeleeManager>();
        manager->rightWeapon = weapon;
        sword->transform()->SetParent(f->transform(), false);
        f->gameObject()->AddComponent<tpc::DrawHideMeleeWeapons>()->meleeManager = manager;
        f->meleeManager = manager;
        f->drawHideWeapons = f->gameObject()->GetComponent<tpc::DrawHideMeleeWeapons>();
        return f;
    }
    tpc::MeleeWeapon* weapon = nullptr;
};

TEST_F(FlightMeleeTest, WeaponsHideForTheSprintAndComeBackAsTheyWere) {
    vFreeFlyingMelee* f = MeleeHero();
    auto* gauge = GameObject::Create("BoostButton")->AddComponent<ButtonSpeedUp>();
    gauge->player = root;
    gauge->OnSpeedUpDown();
    StepFrames(1);
    gauge->OnSpeedUpUp();
    ASSERT_TRUE(cc->isSprinting);
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    f->CancelSprint();
    EXPECT_TRUE(weapon->gameObject()->activeSelf());

    // Without autoDrawHideWeapon the weapons stay as they are.
    f->autoDrawHideWeapon = false;
    StepUntil(Time::realtimeSinceStartup() + 15.0f);  // the gauge refills
    gauge->OnSpeedUpDown();
    StepFrames(1);
    gauge->OnSpeedUpUp();
    ASSERT_TRUE(cc->isSprinting);
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
}

TEST_F(FlightMeleeTest, AShownWeaponHoldsTheWeaponIdle) {
    vFreeFlyingMelee* f = MeleeHero();
    TakeOff();
    EXPECT_TRUE(f->HasWeapon());
    // The idle is asked for every frame; only the first ask cross-fades, so the idle settles.
    StepFrames(40);
    EXPECT_EQ(f->FlyingIdle(), vFreeFlying::FlyingIdleType::HasWeapon);
    EXPECT_EQ(cc->animator()->GetInteger("IdleRandom"), 2);
    EXPECT_TRUE(InState(vFreeFlying::kIdleHasWeaponState));
    EXPECT_FALSE(cc->animator()->IsInTransition(0));

    weapon->gameObject()->SetActive(false);
    EXPECT_FALSE(f->HasWeapon());
}

}  // namespace
