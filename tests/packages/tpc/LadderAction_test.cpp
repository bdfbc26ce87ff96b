// Ladders: the enter key in a ladder zone puts the character at the match target, the
// vertical axis climbs and the top ends the climb; automatic zones enter without a key, once
// per visit.
#include "packages/tpc/LadderAction.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

class LadderTest : public EngineTest {
protected:
    void Build(bool automatic) {
        MakeGround();
        BoxCollider* zone = MakeBox(Vector3{0, 1.5f, 0}, Vector3{2, 3, 2}, "Ladder");
        zone->isTrigger(true);
        zone->transform()->position(Vector3{0, 0, 0});
        zone->center(Vector3{0, 1.5f, 0});
        ladder = zone->gameObject()->AddComponent<LadderTrigger>();
        ladder->autoAction = automatic;
        ladder->topHeight = 2.0f;
        GameObject* match = GameObject::Create("Match");
        match->transform()->position(Vector3{0, 0.2f, 0.3f});
        ladder->matchTarget = match->transform();
        cc = MakeCharacter(Vector3{0, 0, 0});
        input = cc->gameObject()->AddComponent<ThirdPersonInput>();
        action = cc->gameObject()->AddComponent<LadderAction>();
    }
    LadderTrigger* ladder = nullptr;
    ThirdPersonController* cc = nullptr;
    ThirdPersonInput* input = nullptr;
    LadderAction* action = nullptr;
};

TEST_F(LadderTest, EnterKeyClimbsToTheTopAndHandsControlBack) {
    Build(false);
    StepFrames(10);
    ASSERT_EQ(action->ladderTrigger.get(), ladder);
    EXPECT_FALSE(action->isUsingLadder);
    InputSimulator::PressKey(KeyCode::E);
    StepFrames(2);
    ASSERT_TRUE(action->isUsingLadder);
    EXPECT_TRUE(cc->customAction);
    EXPECT_NEAR(cc->transform()->position().z, 0.3f, 1e-4f);
    InputSimulator::KeyDown(KeyCode::W);
    ASSERT_TRUE(StepUntilTrue([&] { return !action->isUsingLadder; }, 300));
    InputSimulator::KeyUp(KeyCode::W);
    EXPECT_GE(cc->transform()->position().y, 2.0f);
    EXPECT_FALSE(cc->customAction);
    EXPECT_FALSE(input->lockInput);
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
}

TEST_F(LadderTest, AnAutomaticZoneEntersWithoutAKey) {
    Build(true);
    StepFrames(10);
    EXPECT_TRUE(action->isUsingLadder);
    InputSimulator::PressKey(KeyCode::Space);
    StepFrames(2);
    EXPECT_FALSE(action->isUsingLadder);
    // Not taken again while still in the zone; the key still works.
    StepFrames(10);
    EXPECT_FALSE(action->isUsingLadder);
    InputSimulator::PressKey(KeyCode::E);
    StepFrames(2);
    EXPECT_TRUE(action->isUsingLadder);
}

}  // namespace
