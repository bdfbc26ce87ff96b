// Event triggers: each entry hears its own kind of pointer event, entries run in list order,
// and the trigger keeps those events from bubbling to its parents.
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class EventTriggerTest : public EngineTest {};

TEST_F(EventTriggerTest, EntriesHearTheirEventsInListOrderAndStopBubbling) {
    Log().clear();
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {800, 600});
    // Would log a click that got past the trigger on its way up.
    panel->gameObject()->AddComponent<ClickRecorder>();
    Image* key = MakeImage("Key", panel->transform(), {200, 200});
    auto* trigger = key->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    // First in the list but heard last: the kind of event decides when an entry runs, and list
    // order counts only among entries of the same kind.
    trigger->Add(EventTriggerType::PointerUp).AddListener([&](BaseEventData*) {
        heard.push_back("up");
    });
    trigger->Add(EventTriggerType::PointerDown).AddListener([&](BaseEventData* e) {
        // Missing event data gives a different string, so the list comparison below also checks
        // the argument.
        heard.push_back(e ? "down" : "down without data");
    });
    trigger->Add(EventTriggerType::PointerDown).AddListener([&](BaseEventData*) {
        heard.push_back("down again");
    });

    ASSERT_TRUE(InputSimulator::PointerDown("Canvas/Panel/Key"));
    // The finger is held for several frames, yet each PointerDown entry may be heard only once.
    StepFrames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down again"}));
    ASSERT_TRUE(InputSimulator::PointerUp("Canvas/Panel/Key"));
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down again", "up"}));
    // No entry listens for clicks, and still the click goes no further: the trigger takes that
    // event whether or not an entry wants it.
    EXPECT_TRUE(Log().empty()) << "the click stopped at the trigger";
}

}  // namespace
