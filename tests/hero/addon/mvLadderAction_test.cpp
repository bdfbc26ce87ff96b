// The add-on's ladder entry: the conditions of the key entry, and a ladder zone whose match
// target follows the character's height.
#include "hero/addon/mvLadderAction.h"

#include <functional>

#include "engine/input/InputSimulator.h"
#include "tests/hero/addon/AddonTestKit.h"

using namespace com::torvane::games;
using namespace addontest;

namespace {

class LadderTest : public AddonCharacterTest {
protected:
    void Build() {
        StandingCharacter();
        BoxCollider* zone = tpctest::MakeBox(Vector3{0, 0, 0}, Vector3{2, 3, 2}, "Ladder");
        zone->isTrigger(true);
        zone->center(Vector3{0, 1.5f, 0});
        ladder = zone->gameObject()->AddComponent<mvTriggerLadderAction>();
        GameObject* match = GameObject::Create("Match");
        match->transform()->position(Vector3{0, 0.2f, 0.3f});
        ladder->matchTarget = match->transform();
        action = cc->gameObject()->AddComponent<mvLadderAction>();
        StepFrames(2);
    }
    mvTriggerLadderAction* ladder = nullptr;
    mvLadderAction* action = nullptr;
};

TEST_F(LadderTest, TheKeyEntersOnlyUnderTheEntryConditions) {
    Build();
    struct Case {
        const char* name;
        bool key;
        std::function<void()> setUp;
        bool enters;
    };
    const Case cases[] = {
        // Automatic zones keep the package's entry, without a key (once per visit, so first).
        {"automatic zone", false, [&] { ladder->autoAction = true; }, true},
        {"key", true, [] {}, true},
        {"no key", false, [] {}, false},
        {"custom action", true, [&] { cc->customAction = true; }, false},
        {"entry already started", true, [&] { action->isEnterStarted = true; }, false},
        {"airborne, any ground", true, [&] { cc->isGrounded = false; }, true},
        {"grounded only, airborne", true,
         [&] {
             action->useOnlyOnGrounded = true;
             cc->isGrounded = false;
         },
         false},
        {"grounded only, jumping", true,
         [&] {
             action->useOnlyOnGrounded = true;
             cc->isJumping = true;
         },
         false},
        {"grounded only, rolling", true,
         [&] {
             action->useOnlyOnGrounded = true;
             cc->isRolling = true;
         },
         false},
        {"grounded only, on the ground", true, [&] { action->useOnlyOnGrounded = true; }, true},
    };
    for (const Case& c : cases) {
        // The key is read in the frame it is down; the zone is handed over after the frame's
        // own update, so only the direct call below can enter.
        action->ladderTrigger = nullptr;
        if (c.key) InputSimulator::PressKey(KeyCode::E);
        StepFrames(1);
        ladder->autoAction = false;
        action->useOnlyOnGrounded = false;
        action->isEnterStarted = false;
        cc->customAction = cc->isJumping = cc->isRolling = false;
        cc->isGrounded = true;
        c.setUp();
        action->ladderTrigger = ladder;
        action->EnterLadderInput();
        EXPECT_EQ(action->isUsingLadder, c.enters) << c.name;
        if (action->isUsingLadder) action->ExitLadder();
        StepFrames(2);  // the key's release
    }
}

TEST_F(LadderTest, AMovingMatchTargetTakesTheCharactersHeightPlusTheOffset) {
    Build();
    ASSERT_EQ(action->ladderTrigger.get(), ladder);
    // A static target stays where it is.
    action->TriggerEnterLadder();
    EXPECT_FLOAT_EQ(ladder->matchTarget->position().y, 0.2f);
    action->ExitLadder();
    ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
    StepFrames(10);

    ladder->isStaticEnterMatchTarget = false;
    ladder->enterMatchTargetYOffset = 0.1f;
    for (int entry = 0; entry < 2; ++entry) {  // repeated entries do not climb
        const float feet = cc->transform()->position().y;
        action->TriggerEnterLadder();
        const Vector3 target = ladder->matchTarget->position();
        EXPECT_NEAR(target.y, feet + 0.1f, 1e-4f);
        EXPECT_FLOAT_EQ(target.x, 0.0f);
        EXPECT_FLOAT_EQ(target.z, 0.3f);
        EXPECT_NEAR(cc->transform()->position().y, feet + 0.1f, 1e-4f);
        action->ExitLadder();
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(10);
    }
}

}  // namespace
