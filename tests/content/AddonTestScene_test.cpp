// The character add-on's test scene: the character on the add-on's chain crouches under the
// low ceiling and stands up in the open, and enters the ladder at its own height.
#include "content/addon/AddonTestScene.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/SceneManager.h"
#include "hero/addon/mvAudioPlayer.h"
#include "hero/addon/mvLadderAction.h"
#include "hero/addon/mvSceneLinkedSMB.h"
#include "hero/addon/mvStateTriggerSMB.h"
#include "hero/addon/mvThirdPersonCamera.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvThirdPersonInput.h"
#include "hero/addon/mvWindForce.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

// Loads the scene afresh for each test and starts it with the character at rest on the ground. A
// fatal failure in SetUp keeps the test body from running, so the tests can use `cc` without
// checking it.
class AddonTestSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterContent();
        SceneManager::LoadScene(content::addon::kAddonTestScene);
        StepFrames(1);
        GameObject* g = GameObject::Find("AddonCharacter");
        ASSERT_NE(g, nullptr);
        cc = g->GetComponent<mvThirdPersonController>();
        ASSERT_NE(cc, nullptr);
        // Gives the character up to 120 frames to reach the ground. The ten frames after that let
        // it settle before a test moves or measures it.
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(10);
    }
    // Holds the key until the character's position passes the test.
    bool WalkUntil(KeyCode key, const std::function<bool(const Vector3&)>& arrived) {
        InputSimulator::KeyDown(key);
        const bool ok = StepUntilTrue([&] { return arrived(cc->transform()->position()); }, 600);
        InputSimulator::KeyUp(key);
        StepFrames(10);
        return ok;
    }
    // Belongs to the loaded scene, not to the fixture.
    mvThirdPersonController* cc = nullptr;
};

TEST_F(AddonTestSceneTest, TheCharacterStandsOnTheAddOnChainWithItsCamera) {
    auto* input = cc->gameObject()->GetComponent<mvThirdPersonInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->cc.get(), cc);
    EXPECT_EQ(mvThirdPersonCamera::Instance(),
              GameObject::Find("CameraRig")->GetComponent<mvThirdPersonCamera>());
    EXPECT_EQ(mvThirdPersonCamera::Instance()->mainTarget.get(), cc->transform());
    EXPECT_EQ(GameObject::Find("LowCeiling")->layer(), content::addon::kAutoCrouchLayer);
    EXPECT_TRUE(cc->CanExitCrouch(true));
}

TEST_F(AddonTestSceneTest, UnderTheLowCeilingStandingUpIsRefusedUntilTheOpen) {
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    ASSERT_TRUE(cc->isCrouching);
    ASSERT_TRUE(WalkUntil(KeyCode::D, [](const Vector3& p) { return p.x >= 5.0f; }));
    // At x of 5 or more the character is under the ceiling, so this press is refused, and 30
    // frames later it still crouches.
    InputSimulator::PressKey(KeyCode::C);  // stand up
    StepFrames(30);
    EXPECT_TRUE(cc->isCrouching);
    EXPECT_TRUE(cc->autoCrouch);
    // No further key press is made: by x = 8 the character has to have stood up by itself.
    ASSERT_TRUE(WalkUntil(KeyCode::D, [](const Vector3& p) { return p.x >= 8.0f; }));
    EXPECT_FALSE(cc->isCrouching);
}

TEST_F(AddonTestSceneTest, TheLadderTakesTheCharacterAtItsOwnHeight) {
    auto* action = cc->gameObject()->GetComponent<mvLadderAction>();
    ASSERT_NE(action, nullptr);
    // Ignores the position and walks until the ladder's trigger has noticed the character.
    ASSERT_TRUE(WalkUntil(KeyCode::W, [&](const Vector3&) { return action->ladderTrigger; }));
    // Measured after the walk has settled and before the key press, so the 0.1 checked below is
    // the lift from entering the ladder.
    const float feet = cc->transform()->position().y;
    InputSimulator::PressKey(KeyCode::E);
    StepFrames(2);
    ASSERT_TRUE(action->isUsingLadder);
    EXPECT_NEAR(cc->transform()->position().y, feet + 0.1f, 0.01f);
    EXPECT_NEAR(GameObject::Find("EnterMatchTarget")->transform()->position().y, feet + 0.1f,
                0.01f);
}

TEST_F(AddonTestSceneTest, TheWindPushesItsTargetsAndLeavesThePostAndTheRock) {
    auto* wind = GameObject::Find("WindSource")->GetComponent<mvWindForce>();
    ASSERT_NE(wind, nullptr);
    wind->StartOneTimeForce(true);
    EXPECT_TRUE(GameObject::Find("WindSource/GroundVfx")->activeSelf());
    EXPECT_EQ(wind->windTargets.size(), 4u);  // crate, barrel, sign and post
    StepFrames(1, 0.02f);                     // one physics step
    // The named object must exist and have a Rigidbody, as neither is checked. The post is
    // therefore judged by its position instead.
    auto speed = [](const char* name) {
        return GameObject::Find(name)->GetComponent<Rigidbody>()->velocity();
    };
    // Only the sign of the speed is checked, one axis per target, so the strength of the wind can
    // be tuned without touching the test.
    EXPECT_GT(speed("WindCrate").x, 0.0f);   // east of the source
    EXPECT_GT(speed("WindBarrel").z, 0.0f);  // north
    EXPECT_LT(speed("WindSign").x, 0.0f);    // west, by its board's bounds
    // The rock is not among the four targets counted above, so its speed must be exactly zero.
    EXPECT_EQ(speed("WindRock"), Vector3::zero);
    EXPECT_EQ(GameObject::Find("WindPost")->transform()->position(), Vector3(-6, 0.25f, -1.5f));
}

TEST_F(AddonTestSceneTest, TheStateBehaviourStatesActWhenPlayed) {
    auto* animator = cc->GetComponent<Animator>();
    auto* linked = animator->GetBehaviour<mvSceneLinkedSMB<mvThirdPersonController>>();
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->behaviour.get(), cc);

    animator->Play("Footstep");
    StepFrames(1);
    auto* sound = animator->GetBehaviour<mvTriggerSoundSMB>();
    // Fatal because the next line reaches through this object. It must be set after a single frame
    // in the state.
    ASSERT_TRUE(sound->audioSourceObject);
    EXPECT_TRUE(sound->audioSourceObject->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(sound->clipList.size(),
              Resources::Load<mvAudioClipListSO>(content::addon::kFootstepClips)->list.size());

    animator->Play("SlowMotion");
    // The slow phase has to be seen first, since waiting for 1.0 alone could succeed before the
    // state had begun. Both values are exact in binary, so comparing with == works.
    ASSERT_TRUE(StepUntilTrue([] { return Time::timeScale() == 0.5f; }, 120));
    ASSERT_TRUE(StepUntilTrue([] { return Time::timeScale() == 1.0f; }, 240));
    // Nothing else is played after "SlowMotion", so the animator must have found its own way back
    // to this state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Free Movement"));
}

}  // namespace
