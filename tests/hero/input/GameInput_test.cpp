/*
 * Drives the static key functions of GameInput against a table of twenty flags, through direct
 * calls, handler names sent as messages, GameButton components and queued touch keys. A press sets
 * a flag; GetKeyPress reads it and leaves it, while GetKey reads and clears it, so one press
 * serves one consumer. These functions depend on the live table that SetUp creates, and one test
 * destroys it to check reads and writes without it. Direct writes show at once, whereas queued
 * keys need a frame step first.
 */
#include "hero/input/GameInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "hero/input/TouchKeyFeed.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchKeys.h"

namespace {

using Key = GameInput::LISTKEY;

class GameInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        table = herotest::MakeKeyTable();
    }
    // Not owned by the fixture: once a test destroys the table's game object and steps a frame,
    // this pointer must no longer be used.
    GameInput* table = nullptr;
};

TEST_F(GameInputTest, StartsWithTwentyReleasedKeys) {
    ASSERT_EQ(table->listKeys.size(), 20u);
    for (bool k : table->listKeys) EXPECT_FALSE(k);
    EXPECT_EQ(GameInput::instance.get(), table);
}

TEST_F(GameInputTest, AHeldKeyIsTakenOnceAndReadHeldUntilThen) {
    GameInput::OnButtonDown(Key::JUMP);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::JUMP));
    EXPECT_TRUE(GameInput::GetKeyPress(Key::JUMP));  // the held read leaves it
    EXPECT_TRUE(GameInput::GetKey(Key::JUMP));       // the first consumer takes the press
    EXPECT_FALSE(GameInput::GetKey(Key::JUMP));
    EXPECT_FALSE(GameInput::GetKeyPress(Key::JUMP));  // still held, but taken
    // Taking the press cleared the flag while the button was still down, so it takes another
    // OnButtonDown to make the key readable again.
    GameInput::OnButtonUp(Key::JUMP);
    GameInput::OnButtonDown(Key::JUMP);  // a new press
    EXPECT_TRUE(GameInput::GetKey(Key::JUMP));
    EXPECT_FALSE(GameInput::GetKeyPress(Key::ATTACK));  // other keys untouched
}

TEST_F(GameInputTest, CancelPressClearsOneKeyAndResetAllKeyEvery) {
    for (Key k : {Key::ATTACK, Key::FLY, Key::UP}) GameInput::OnButtonDown(k);
    GameInput::CancelPress(Key::FLY);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::FLY));
    EXPECT_TRUE(GameInput::GetKeyPress(Key::ATTACK));
    // ATTACK and UP are still set at this point, so the loop below checks that real presses are
    // cleared.
    GameInput::ResetAllKey();
    for (bool k : table->listKeys) EXPECT_FALSE(k);
}

TEST_F(GameInputTest, EveryFixedKeyHandlerWritesItsKey) {
    // The names are resolved at run time: a renamed handler would still compile and would only
    // show up as a failure here. They follow no single pattern, for example OnKickCarDown writes
    // KICK.
    const struct {
        const char* down;
        const char* up;
        Key key;
    } cases[] = {
        {"OnAttackPressDown", "OnAttackPressUp", Key::ATTACK},
        {"OnJumpPressDown", "OnJumpPressUp", Key::JUMP},
        {"OnSwingPressDown", "OnSwingPressUp", Key::SWING},
        {"OnHookPressDown", "OnHookPressUp", Key::HOOK},
        {"OnRollPressDown", "OnRollPressUp", Key::ROLL},
        {"OnCrouchPressDown", "OnCrouchPressUp", Key::CROUCH},
        {"OnKickCarDown", "OnKickCarUp", Key::KICK},
        {"OnExitClimbDown", "OnExitClimbUp", Key::EXIT_CLIMB},
        {"OnSkill1Down", "OnSkill1Up", Key::SKILL1},
        {"OnSkill2Down", "OnSkill2Up", Key::SKILL2},
        {"OnFlyDown", "OnFlyUp", Key::FLY},
        {"OnLandDown", "OnLandUp", Key::LAND},
        {"OnSlowDown", "OnSlowUp", Key::SLOW},
        {"OnEscapeDown", "OnEscapeUp", Key::ESCAPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.down);
        // Named methods, as the HUD layouts bind them.
        table->gameObject()->SendMessage(c.down);
        // Comparing all twenty flags also catches a handler that writes a second key. It relies on
        // the previous row's release having cleared its own flag.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(table->listKeys[i], i == static_cast<int>(c.key)) << "key " << i;
        table->gameObject()->SendMessage(c.up);
        EXPECT_FALSE(GameInput::GetKeyPress(c.key));
    }
    GameInput::OnSpeedDown();
    EXPECT_TRUE(GameInput::GetKeyPress(Key::SPEED));
    GameInput::OnSpeedUp();
    EXPECT_FALSE(GameInput::GetKeyPress(Key::SPEED));
}

TEST_F(GameInputTest, GameButtonsWriteTheKeysWithoutHandlers) {
    for (Key k : {Key::SHOOT, Key::LASER, Key::LEFT, Key::RIGHT, Key::UP}) {
        auto* button = GameObject::Create("Button")->AddComponent<GameButton>();
        // The key is assigned after the component is created and no frame passes before the
        // message, so the button must look up its key at the time of the press.
        button->key = k;
        button->gameObject()->SendMessage("OnButtonDown");
        EXPECT_TRUE(GameInput::GetKeyPress(k));
        button->gameObject()->SendMessage("OnButtonUp");
        EXPECT_FALSE(GameInput::GetKeyPress(k));
    }
}

TEST_F(GameInputTest, KeysOutsideTheTableAreIgnored) {
    // Values on both sides of the range: used unchecked as an index, 25 or -1 would reach outside
    // the list of twenty.
    for (Key k : {Key::MAX, static_cast<Key>(25), static_cast<Key>(-1)}) {
        GameInput::OnButtonDown(k);
        EXPECT_FALSE(GameInput::GetKeyPress(k));
        EXPECT_FALSE(GameInput::GetKey(k));
        // Cancelling and the button press below return nothing to check; the size and the flags
        // examined after the loop show that they changed nothing.
        GameInput::CancelPress(k);
        auto* button = GameObject::Create("Button")->AddComponent<GameButton>();
        button->key = k;
        button->OnButtonDown();
    }
    EXPECT_EQ(table->listKeys.size(), 20u);
    for (bool k : table->listKeys) EXPECT_FALSE(k);
}

TEST_F(GameInputTest, WithoutALiveTableReadsAreFalseAndWritesDropped) {
    Object::Destroy(table->gameObject());
    // The step lets the destruction complete. The static reference then still exists but reports
    // that its table is not alive.
    StepFrames(1);
    ASSERT_FALSE(GameInput::instance.alive());
    // The three writes have no expectation of their own: they must simply return, and the reads
    // below show that the JUMP press was not kept for later.
    GameInput::OnButtonDown(Key::JUMP);
    GameInput::ResetAllKey();
    GameInput::CancelPress(Key::JUMP);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::JUMP));
    EXPECT_FALSE(GameInput::GetKey(Key::JUMP));
    EXPECT_FALSE(TouchKeyFeed::HasTable());
}

// Reads ATTACK in its frame update, as an ability does.
class AttackReader final : public ScriptComponent {
public:
    // Frame numbers in which this reader got the press; the tests use only how many there are.
    std::vector<long> taken;
    void Update() override {
        // GetKey clears the flag on success, so a reader updated later in the same frame finds
        // nothing.
        if (GameInput::GetKey(GameInput::LISTKEY::ATTACK)) taken.push_back(Time::frameCount());
    }
};

TEST_F(GameInputTest, TwoConsumersInOneFrameOnlyTheFirstInComponentOrderTakesThePress) {
    // Creation order matters here: First is expected to update before Second and so to win each
    // press.
    auto* first = GameObject::Create("First")->AddComponent<AttackReader>();
    auto* second = GameObject::Create("Second")->AddComponent<AttackReader>();
    StepFrames(1);
    // Held for three frames: one press, taken once.
    touchkeys::Down(Key::ATTACK);
    // First takes the press in one of these frames. The key stays down for the others, yet neither
    // reader gets it again, so holding does not renew a press.
    StepFrames(3);
    touchkeys::Up(Key::ATTACK);
    StepFrames(1);
    EXPECT_EQ(first->taken.size(), 1u);
    EXPECT_TRUE(second->taken.empty());
    // A second press is a new one.
    touchkeys::Press(Key::ATTACK);
    StepFrames(2);
    EXPECT_EQ(first->taken.size(), 2u);
    EXPECT_TRUE(second->taken.empty());
}

TEST_F(GameInputTest, QueuedKeysReachTheTableAtTheInputPointBeforeTheFrameUpdates) {
    touchkeys::Down(Key::FLY);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::FLY));  // queued, not written yet
    StepFrames(1);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::FLY));
    touchkeys::Up(Key::FLY);
    // The release goes through the queue as well, so it is read only after this step.
    StepFrames(1);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::FLY));
}

}  // namespace
