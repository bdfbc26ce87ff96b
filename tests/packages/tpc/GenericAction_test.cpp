// Trigger actions: standing in a zone makes it the current action, its key performs it as a
// custom action for its duration; automatic zones run at once and once per visit.
#include "packages/tpc/GenericAction.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

// Puts a character inside a trigger box and steps the engine to see the zone become the current
// action, run and end. Both tests create the zone before the character, which therefore starts
// inside it, and add their listeners before the first step, so events raised while stepping are
// counted from the first frame.
class GenericActionTest : public EngineTest {
protected:
    GenericTriggerAction* Zone(bool automatic) {
        // Centred at height 1 and 2 high, the box reaches from the ground to 2 and 1.5 to each
        // side of the origin, where Build puts the character.
        BoxCollider* box = MakeBox(Vector3{0, 1, 0}, Vector3{3, 2, 3}, "Lever");
        box->isTrigger(true);
        auto* zone = box->gameObject()->AddComponent<GenericTriggerAction>();
        zone->autoAction = automatic;
        zone->actionDuration = 0.5f;
        return zone;
    }
    void Build() {
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        action = cc->gameObject()->AddComponent<GenericAction>();
    }
    ThirdPersonController* cc = nullptr;
    GenericAction* action = nullptr;
};

TEST_F(GenericActionTest, TheZonesKeyPerformsItsActionForItsDuration) {
    GenericTriggerAction* zone = Zone(false);
    Build();
    GameObject* validated = nullptr;
    int entered = 0, started = 0, ended = 0;
    zone->onValidate.AddListener([&](GameObject* g) { validated = g; });
    action->onEnterTriggerAction.AddListener([&](GenericTriggerAction*) { ++entered; });
    zone->onStartAction.AddListener([&](GameObject*) { ++started; });
    zone->onEndAction.AddListener([&](GameObject*) { ++ended; });
    StepFrames(10);
    EXPECT_EQ(action->triggerAction.get(), zone);
    EXPECT_EQ(validated, cc->gameObject());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(started, 0);

    InputSimulator::PressKey(KeyCode::E);
    StepFrames(2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(cc->customAction);
    // The action lasts 0.5 s, 30 frames at 60 a second. With the 2 frames after the press 42 have
    // passed, so it must have ended.
    StepFrames(40);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(cc->customAction);
    // The character is still in the zone and no action is running, so it is the lock that keeps
    // this second press from starting another.
    action->lockTriggerEvents = true;
    InputSimulator::PressKey(KeyCode::E);
    StepFrames(2);
    EXPECT_EQ(started, 1);
}

TEST_F(GenericActionTest, AnAutomaticZoneRunsOncePerVisit) {
    GenericTriggerAction* zone = Zone(true);
    Build();
    int started = 0;
    zone->onStartAction.AddListener([&](GameObject*) { ++started; });
    // One second is twice the action's duration, which leaves time for a second start if staying
    // in the zone were enough to cause one.
    StepFrames(60);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(cc->customAction);
}

}  // namespace
