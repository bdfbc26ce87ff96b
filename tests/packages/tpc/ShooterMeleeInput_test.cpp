// The shooter-and-melee input: a drawn weapon aims and shoots, melee attacks wait while a
// shooter weapon is active, camera states follow aiming, and the draw-on-aim condition.
#include "packages/tpc/ShooterMeleeInput.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

// Counts the weak attacks the input asks for. The override does not call the base, so no attack is
// carried out and the count shows just where the fire key was routed.
class CountingShooter : public ShooterMeleeInput {
public:
    int weakAttacks = 0;
    void TriggerWeakAttack() override { ++weakAttacks; }
};

class ShooterTest : public EngineTest {
protected:
    // Each test calls this itself, since it is not part of SetUp. An ASSERT that fails in here
    // returns from Build alone; the test body would go on.
    void Build() {
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        cc->gameObject()->AddComponent<MeleeManager>();
        input = cc->gameObject()->AddComponent<CountingShooter>();
        GameObject* gun = GameObject::Create("Pistol");
        gun->transform()->parent(cc->transform());
        weapon = gun->AddComponent<ShooterWeapon>();
        // An inactive weapon object is a hidden weapon, so each test starts with nothing drawn.
        gun->SetActive(false);
        drawHide = cc->gameObject()->AddComponent<DrawHideShooterWeapons>();
        drawHide->weapon = weapon;
        camera = GameObject::Create("Rig")->AddComponent<ThirdPersonCamera>();
        // The two aiming states are added by name next to the camera's own; "Default", which the
        // test expects after aiming, is not added here.
        for (const char* n : {"Aiming", "CrouchingAiming"}) {
            CameraState s;
            s.name = n;
            camera->states.push_back(s);
        }
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(2);
    }
    ThirdPersonController* cc = nullptr;
    CountingShooter* input = nullptr;
    ShooterWeapon* weapon = nullptr;
    DrawHideShooterWeapons* drawHide = nullptr;
    ThirdPersonCamera* camera = nullptr;
};

TEST_F(ShooterTest, AimingDrawsTheWeaponShootsItsClipAndSwitchesTheCamera) {
    Build();
    // Without a drawn weapon the fire key is the weak attack.
    InputSimulator::PressKey(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_EQ(input->weakAttacks, 1);

    // KeyDown holds the aim key until the KeyUp further down, so the character keeps aiming
    // through the shots and the reload between them.
    InputSimulator::KeyDown(KeyCode::Mouse1);
    StepFrames(3);
    EXPECT_EQ(input->shooterWeapon.get(), weapon);
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_TRUE(input->isAiming);
    EXPECT_EQ(camera->currentState().name, "Aiming");

    int shots = 0, empty = 0;
    weapon->onShot.AddListener([&] { ++shots; });
    weapon->onEmptyClip.AddListener([&] { ++empty; });
    // One round for two presses: the first shoots and leaves 0, the second finds the clip empty
    // and raises onEmptyClip instead of onShot.
    weapon->ammo = 1;
    for (int i = 0; i < 2; ++i) {
        InputSimulator::PressKey(KeyCode::Mouse0);
        StepFrames(2);
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(input->weakAttacks, 1);  // no melee while a shooter weapon is active
    InputSimulator::PressKey(KeyCode::R);
    StepFrames(2);
    EXPECT_EQ(weapon->ammo, weapon->clipSize);

    InputSimulator::KeyUp(KeyCode::Mouse1);
    StepFrames(2);
    EXPECT_FALSE(input->isAiming);
    EXPECT_EQ(camera->currentState().name, "Default");
    // Releasing the aim key ends aiming, but the weapon is put away by this explicit call. After
    // it the fire key is the weak attack again, which takes the count from 1 to 2.
    drawHide->HideWeapon();
    EXPECT_FALSE(weapon->gameObject()->activeSelf());
    InputSimulator::PressKey(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_EQ(input->weakAttacks, 2);
}

TEST_F(ShooterTest, NoDrawDuringACustomActionOrWithShooterInputLocked) {
    Build();
    // The aim key goes down while the action runs and stays down. Clearing the flag is then enough
    // to draw, without a new press.
    cc->customAction = true;
    InputSimulator::KeyDown(KeyCode::Mouse1);
    StepFrames(3);
    EXPECT_EQ(input->shooterWeapon.get(), nullptr);
    cc->customAction = false;
    StepFrames(2);
    ASSERT_EQ(input->shooterWeapon.get(), weapon);
    // The key is still held here, so it is the lock that ends the aiming.
    input->SetLockShooterInput(true);
    StepFrames(2);
    EXPECT_FALSE(input->isAiming);
    InputSimulator::KeyUp(KeyCode::Mouse1);
}

}  // namespace
