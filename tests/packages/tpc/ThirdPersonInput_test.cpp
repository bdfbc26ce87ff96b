// The third-person input's frame: its steps run in their documented order, each can be
// overridden, the lock flags skip what they lock, and camera states follow the posture.
#include "packages/tpc/ThirdPersonInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

// Records every step it runs, then runs the package's own.
class RecordingInput : public ThirdPersonInput {
public:
    std::vector<std::string> steps;
    // Lets a test veto the jump through the overridden condition, leaving the character's own
    // state untouched.
    bool refuseJump = false;

    void Update() override {
        // Recorded before the base call, so the entries of steps that run inside the frame come
        // after it.
        steps.push_back("Update");
        ThirdPersonInput::Update();
    }
    void InputHandle() override {
        Rec("InputHandle", [&] { ThirdPersonInput::InputHandle(); });
    }
    void MoveInput() override {
        Rec("MoveInput", [&] { ThirdPersonInput::MoveInput(); });
    }
    void SprintInput() override {
        Rec("SprintInput", [&] { ThirdPersonInput::SprintInput(); });
    }
    void CrouchInput() override {
        Rec("CrouchInput", [&] { ThirdPersonInput::CrouchInput(); });
    }
    void StrafeInput() override {
        Rec("StrafeInput", [&] { ThirdPersonInput::StrafeInput(); });
    }
    void JumpInput() override {
        Rec("JumpInput", [&] { ThirdPersonInput::JumpInput(); });
    }
    // Being const, this override cannot append to steps, so the condition leaves no entry in the
    // recorded order. With refuseJump set, the base check is not evaluated at all.
    bool JumpConditions() const override {
        return !refuseJump && ThirdPersonInput::JumpConditions();
    }
    void RollInput() override {
        Rec("RollInput", [&] { ThirdPersonInput::RollInput(); });
    }
    // Records the step without running the base version, so these tests need no HUD.
    void UpdateHUD() override { steps.push_back("UpdateHUD"); }
    void CameraInput() override {
        Rec("CameraInput", [&] { ThirdPersonInput::CameraInput(); });
    }
    void UpdateCameraStates() override {
        Rec("UpdateCameraStates", [&] { ThirdPersonInput::UpdateCameraStates(); });
    }

private:
    template <class F>
    void Rec(const char* name, F base) {
        // The name goes in before the base runs. If a step calls another one, the outer name
        // therefore stands first, which is the order the tests compare against.
        steps.push_back(name);
        base();
    }
};

class InputTest : public EngineTest {
protected:
    // Each test calls this first. It returns void because ASSERT_TRUE leaves the function with a
    // plain return.
    void Build() {
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        input = cc->gameObject()->AddComponent<RecordingInput>();
        // The event writes into the same list as the steps, which pins its place between Update
        // and InputHandle.
        input->onUpdate.AddListener([&] { input->steps.push_back("onUpdate"); });
        GameObject* rig = GameObject::Create("Camera Rig");
        camera = rig->AddComponent<ThirdPersonCamera>();
        // Only the names are filled in, as the tests compare states by name. "Default" is expected
        // later although it is not added here.
        for (const char* n : {"Crouch", "Strafing"}) {
            CameraState s;
            s.name = n;
            camera->states.push_back(s);
        }
        CameraState custom;
        custom.name = "Parachute";
        camera->states.push_back(custom);
        // The jump and crouch checks start from a character standing on the ground, so up to 120
        // frames are allowed for it to settle.
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(5);
        // The settling frames have already recorded many steps; without this the one-frame
        // comparisons would see them too.
        input->steps.clear();
    }
    ThirdPersonController* cc = nullptr;
    RecordingInput* input = nullptr;
    ThirdPersonCamera* camera = nullptr;
};

TEST_F(InputTest, OneFrameRunsTheStepsInOrder) {
    Build();
    StepFrames(1);
    const std::vector<std::string> expected{"Update",      "onUpdate",    "InputHandle",
                                            "MoveInput",   "SprintInput", "CrouchInput",
                                            "StrafeInput", "JumpInput",   "RollInput",
                                            "UpdateHUD",   "CameraInput", "UpdateCameraStates"};
    EXPECT_EQ(input->steps, expected);
}

TEST_F(InputTest, LocksSkipTheirStepsAndAFrameWithoutControllerDoesNothing) {
    Build();
    // The basic lock removes the six steps from MoveInput to RollInput, while the HUD and camera
    // steps still run.
    input->SetLockBasicInput(true);
    StepFrames(1);
    EXPECT_EQ(input->steps,
              (std::vector<std::string>{"Update", "onUpdate", "InputHandle", "UpdateHUD",
                                        "CameraInput", "UpdateCameraStates"}));
    // This has to lift the basic lock set above as well: the W key can bring input.z to 1 further
    // down only if MoveInput runs again.
    input->SetLockAllInput(false);

    // Locked move input reads as zero even while the stick is held.
    input->lockMoveInput = true;
    // The key stays down across both checks, so the change from 0 to 1 comes from the lock flag
    // alone.
    InputSimulator::KeyDown(KeyCode::W);
    StepFrames(10);
    EXPECT_EQ(cc->input.z, 0.0f);
    input->lockMoveInput = false;
    StepFrames(2);
    EXPECT_EQ(cc->input.z, 1.0f);
    InputSimulator::KeyUp(KeyCode::W);

    input->steps.clear();
    // Without a controller the frame ends before onUpdate fires, so Update is the single entry.
    input->cc = nullptr;
    StepFrames(1);
    EXPECT_EQ(input->steps, std::vector<std::string>{"Update"});
}

TEST_F(InputTest, AnOverriddenConditionDecidesTheJump) {
    Build();
    input->refuseJump = true;
    InputSimulator::PressKey(KeyCode::Space);
    StepFrames(10);
    EXPECT_FALSE(cc->isJumping);
    EXPECT_TRUE(cc->isGrounded);
    input->refuseJump = false;
    // A fresh press is needed: the refused one was given ten frames and must not turn into a jump
    // later.
    InputSimulator::PressKey(KeyCode::Space);
    StepFrames(3);
    EXPECT_TRUE(cc->isJumping);
}

TEST_F(InputTest, CameraStatesFollowThePostureUntilAnAbilityAsksForItsOwn) {
    Build();
    // The test assigns no target itself; the camera has picked up the character during the frames
    // run in Build.
    EXPECT_EQ(camera->mainTarget.get(), cc->transform());
    StepFrames(1);
    EXPECT_EQ(camera->currentState().name, "Default");
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    EXPECT_EQ(camera->currentState().name, "Crouch");
    // The requested state outranks the posture: the character is still crouching while "Parachute"
    // is active.
    input->ChangeCameraState("Parachute", true);
    StepFrames(1);
    EXPECT_EQ(camera->currentState().name, "Parachute");
    // Dropping the request leads back to "Crouch" and not to "Default", because the state is
    // chosen again from the current posture.
    input->ResetCameraState();
    StepFrames(1);
    EXPECT_EQ(camera->currentState().name, "Crouch");
}

}  // namespace
