// Toggles: a tap flips them, groups keep one on, and the silent setter reports nothing.
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class ToggleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    // The listener keeps a reference to the log and its own copy of the name, so the caller's
    // vector must still exist whenever the toggle reports.
    Toggle* MakeToggle(const std::string& name, Vector2 position, std::vector<std::string>& log) {
        Toggle* t = MakeImage(name, canvas->transform(), {100, 100}, position)
                        ->gameObject()
                        ->AddComponent<Toggle>();
        t->onValueChanged.AddListener(
            [&log, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(ToggleTest, ATapFlipsItAndTheSilentSetterReportsNothing) {
    std::vector<std::string> log;
    Toggle* sound = MakeToggle("Sound", {}, log);
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Sound"));
    StepFrames(2);
    EXPECT_FALSE(sound->isOn());
    // Silently back on, which makes the next line a set to the value already held.
    sound->SetIsOnWithoutNotify(true);
    sound->isOn(true);  // no change, no report
    EXPECT_TRUE(sound->isOn());
    sound->interactable(false);
    // The tap itself still succeeds on a toggle that is not interactable; only the flip and its
    // report are missing.
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Sound"));
    StepFrames(2);
    EXPECT_TRUE(sound->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"Sound:off"}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnUnlessItAllowsNone) {
    std::vector<std::string> log;
    ToggleGroup* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, log);
    Toggle* b = MakeToggle("B", {200, 0}, log);
    // New toggles start on, so B is switched off before joining; A is then the one that is on, and
    // the log stays empty.
    b->SetIsOnWithoutNotify(false);
    a->group(group);
    b->group(group);

    ASSERT_TRUE(InputSimulator::Tap("Canvas/B"));
    StepFrames(2);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // The toggle that gives way reports before the tapped one.
    EXPECT_EQ(log, (std::vector<std::string>{"A:off", "B:on"}));

    log.clear();
    b->isOn(false);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff(true);
    b->isOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // The refused switch-off still reports, with the value B is left with, which explains the
    // first entry. The second comes once the group allows none.
    EXPECT_EQ(log, (std::vector<std::string>{"B:on", "B:off"}));
}

}  // namespace
