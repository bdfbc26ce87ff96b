// Layout-bound event lists: named methods of their targets run first, in order, with the
// event's argument or a fixed one; then code listeners. Gone targets and unknown methods are
// skipped (the latter with an error line).
#include "engine/ui/BoundEvent.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

// Hud's methods and the code listener both write here, so one list shows the order across the two
// kinds. It outlives a single test, which is why SetUp empties it.
std::vector<std::string> calls;

class Hud : public ScriptComponent {
public:
    // The strings given here are the names that AddPersistentListener uses, so renaming one also
    // means changing the tests that bind it.
    static void DefineClass(ClassDefinition<Hud>& c) {
        c.Method("OnPlay", &Hud::OnPlay)
            .Method("ShowLevel", &Hud::ShowLevel)
            .Method("SetSound", &Hud::SetSound)
            .Method("Say", &Hud::Say);
    }
    void OnPlay() { calls.push_back(gameObject()->name() + ".OnPlay"); }
    void ShowLevel(int level) { calls.push_back("ShowLevel " + std::to_string(level)); }
    void SetSound(bool on) { calls.push_back(on ? "SetSound on" : "SetSound off"); }
    void Say(std::string text) { calls.push_back("Say " + text); }
};

class BoundEventTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(BoundEventTest, BoundListenersRunInOrderBeforeCodeListeners) {
    Hud* a = GameObject::Create("A")->AddComponent<Hud>();
    Hud* b = GameObject::Create("B")->AddComponent<Hud>();
    BoundEvent<> click;
    // Added first but expected last: bound listeners run before code listeners, whatever the order
    // of adding.
    click.AddListener([] { calls.push_back("code"); });
    // B is bound before A although A was created first, so the result shows list order and not
    // creation order.
    click.AddPersistentListener(b, "OnPlay");
    click.AddPersistentListener(a, "OnPlay");
    click.AddPersistentListener(a, "ShowLevel", 3);
    ASSERT_EQ(click.GetPersistentEventCount(), 3);
    // Indices count bound listeners from 0: B's OnPlay, A's OnPlay, ShowLevel. The code listener
    // is not among them.
    EXPECT_EQ(click.GetPersistentTarget(1), a);
    EXPECT_EQ(click.GetPersistentMethodName(2), "ShowLevel");

    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.OnPlay", "A.OnPlay", "ShowLevel 3", "code"}));
}

TEST_F(BoundEventTest, TheEventsArgumentReachesMethodsWithoutAFixedOne) {
    Hud* hud = GameObject::Create("Hud")->AddComponent<Hud>();
    BoundEvent<bool> changed;
    changed.AddPersistentListener(hud, "SetSound");
    // The fixed string takes the place of the event's bool, so Say can be bound although its
    // parameter type differs from the event's.
    changed.AddPersistentListener(hud, "Say", std::string("fixed"));
    changed.Invoke(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetSound off", "Say fixed"}));
}

TEST_F(BoundEventTest, GoneTargetsAreSkippedAndUnknownMethodsLogged) {
    Hud* gone = GameObject::Create("Gone")->AddComponent<Hud>();
    Hud* hud = GameObject::Create("Hud")->AddComponent<Hud>();
    BoundEvent<> click;
    click.AddPersistentListener(gone, "OnPlay");
    click.AddPersistentListener(hud, "NoSuchMethod");
    click.AddPersistentListener(hud, "OnPlay");
    Object::Destroy(gone->gameObject());
    // The target has to be gone before Invoke; from here on the pointer gone must not be
    // dereferenced.
    StepFrames(1);

    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"Hud.OnPlay"}));
    // The entry keeps its place in the list and only its target reads as null.
    EXPECT_EQ(click.GetPersistentTarget(0), nullptr);
    EXPECT_TRUE(LoggedError("has no method \"NoSuchMethod\""));
}

}  // namespace
