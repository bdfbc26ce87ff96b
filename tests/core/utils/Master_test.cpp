// Master: the analytics name sanitiser, the duration texts, child search, trigger listeners,
// broken-listener detection, canvas lookup, alpha setters and pivot changes.
#include "core/utils/Master.h"

#include "tests/support/EngineFixture.h"

using VQ_Library::Common::Master;

namespace {

// Runs static text, lookup, event and layout helpers of Master against fixed expectations. The
// MasterText tests need no scene and compare returned strings with literals. The MasterTest ones
// build a small object tree, call a helper and read the result back from the objects themselves.
// Receiver exists so that the listener checks have a registered class with one public and one
// private method to look up by name.
TEST(MasterText, ConvertStringSanitisesAnalyticsNames) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The cases fix the order-sensitive rules: one leading digit goes, not the whole run ("12ab"
    // gives "2ab"), spaces become underscores, and other punctuation is dropped without a
    // replacement. The two bytes of the accented letter vanish as well. The last input has 40
    // characters and comes back cut to 30, ending at the digit 3.
    for (Case c :
         {Case{"", ""}, Case{"1 Big Win!", "_big_win"}, Case{"9lives", "lives"},
          Case{"12ab", "2ab"}, Case{"Google Ads", "google_ads"}, Case{"a-b.c/d_e", "abcd_e"},
          Case{"caf\xC3\xA9 ok", "caf_ok"},
          Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "abcdefghijklmnopqrstuvwxyz0123"}})
        EXPECT_EQ(Master::ConvertString(c.in), c.out) << c.in;
}

TEST(MasterText, DurationTexts) {
    EXPECT_EQ(Master::ConvertSecond(59), "59");
    EXPECT_EQ(Master::ConvertSecond(5), "05");
    EXPECT_EQ(Master::ConvertSecond(61), "01:01");
    // Fractions are cut off, not rounded: rounding 3599.9 up would give 3600 and switch to the
    // form with hours.
    EXPECT_EQ(Master::ConvertSecond(3599.9), "59:59");
    EXPECT_EQ(Master::ConvertSecond(3661), "01:01:01");
    EXPECT_EQ(Master::ConvertSecond(86399), "23:59:59");
    // 90061 is 86400 + 3600 + 60 + 1, so each unit is 1. The day part appears only from 86400
    // seconds on, one more than the case above.
    EXPECT_EQ(Master::ConvertSecond(90061), "1d 01:01:01");
    // This form shows minutes and seconds only. 3725 is 1 h 2 min 5 s, and the hour is left out of
    // the text. Unlike ConvertSecond, it keeps "00:" when there are no minutes.
    EXPECT_EQ(Master::ConvertSecond2(3725), "02:05");
    EXPECT_EQ(Master::ConvertSecond2(59), "00:59");

    EXPECT_EQ(Master::ConvertSecondWithPara(45), "45s");
    EXPECT_EQ(Master::ConvertSecondWithPara(125), "02m 05s");
    EXPECT_EQ(Master::ConvertSecondWithPara(3725), "01h 02m 05s");

    EXPECT_EQ(Master::ConvertMinute(45), "45m");
    EXPECT_EQ(Master::ConvertMinute(120), "2h");
    EXPECT_EQ(Master::ConvertMinute(90), "1h 30m");
    EXPECT_EQ(Master::ConvertMinute(1500), "1d 1h");
    // Units that are zero are skipped, even in the middle: 1441 is 1440 + 1, so the text goes from
    // days straight to minutes.
    EXPECT_EQ(Master::ConvertMinute(1441), "1d 1m");
    EXPECT_EQ(Master::ConvertMinute(2880), "2d");
    EXPECT_EQ(Master::ConvertMinute(1530), "1d 1h 30m");
    EXPECT_EQ(Master::ColorRichText("hi", "FF0000"), "<color=#FF0000>hi</color>");
}

// Both methods are public in C++. What the tests see as public or private comes from how
// DefineClass registers them, and the registered strings are the ones the listeners and ClassExist
// use, so renaming one means changing the tests too.
class Receiver : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<Receiver>& c) {
        c.FullName("Game.Receiver")
            .Method("OnTap", &Receiver::OnTap)
            .PrivateMethod("Hidden", &Receiver::Hidden);
    }
    void OnTap() {}
    void Hidden() {}
};

class MasterTest : public EngineTest {};

TEST_F(MasterTest, GetChildByNameSearchesDepthFirstWithInactiveObjectsAndTheParentItself) {
    GameObject* root = GameObject::Create("Panel");
    GameObject* a = GameObject::Create("A");
    GameObject* deep = GameObject::Create("Icon");
    GameObject* later = GameObject::Create("Icon");
    a->transform()->SetParent(root->transform());
    deep->transform()->SetParent(a->transform());
    // This second "Icon" is a direct child of the root, nearer than the one under A. A search
    // level by level would return it, so the expected result proves that A's whole branch is
    // visited first.
    later->transform()->SetParent(root->transform());
    // Switching A off also takes the deep icon out of the active hierarchy, and the search must
    // still find it.
    a->SetActive(false);
    EXPECT_EQ(Master::GetChildByName(root->transform(), "Icon"), deep);
    EXPECT_EQ(Master::GetChildByName(root->transform(), "Panel"), root);
    EXPECT_EQ(Master::GetChildByName(root->transform(), "Missing"), nullptr);
    // Panel, A and the two icons make four, so inactive objects are counted. The exact number also
    // relies on the fixture leaving no other transform in the scene.
    EXPECT_EQ(Master::FindAllObjectsOfType<Transform>().size(), 4u);
}

TEST_F(MasterTest, TriggerListenersGoToTheFirstEntryOfTheirType) {
    auto* trigger = GameObject::Create("Button")->AddComponent<EventTrigger>();
    int taps = 0, others = 0;
    // The returned id is the only handle for removing this one listener later, as a lambda cannot
    // be compared.
    const int id = Master::AddEventTriggerListener(trigger, EventTriggerType::PointerClick,
                                                   [&](BaseEventData*) { ++taps; });
    Master::AddEventTriggerListener(trigger, EventTriggerType::PointerClick,
                                    [&](BaseEventData*) { ++others; });
    Master::AddEventTriggerListener(trigger, EventTriggerType::PointerDown,
                                    [&](BaseEventData*) { ++others; });
    // Three listeners but two entries: the second click listener joined the existing PointerClick
    // entry. The assertion stops the test before the indexing below if that fails.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    trigger->triggers[0]->callback.Invoke(nullptr);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(others, 1);
    Master::RemoveEventTriggerListener(trigger, EventTriggerType::PointerClick, id);
    trigger->triggers[0]->callback.Invoke(nullptr);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(others, 2);
    // This removes the entry itself, not just its listeners, which is why PointerDown moves to
    // index 0.
    Master::RemoveAllEventTriggerListener(trigger, EventTriggerType::PointerClick);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    EXPECT_EQ(trigger->triggers[0]->eventID, EventTriggerType::PointerDown);
}

TEST_F(MasterTest, DetectEventErrorListsMissingTargetsAndMethods) {
    auto* receiver = GameObject::Create("R")->AddComponent<Receiver>();
    GameObject* doomed = GameObject::Create("Doomed");
    auto* gone = doomed->AddComponent<Receiver>();
    BoundEvent<> e;
    e.AddPersistentListener(receiver, "OnTap");   // fine
    e.AddPersistentListener(receiver, "Nope");    // no such method
    e.AddPersistentListener(receiver, "Hidden");  // not public
    e.AddPersistentListener(gone, "OnTap");       // target destroyed below
    Object::Destroy(doomed);
    StepFrames(1);
    // The result holds positions in the order the listeners were added. Index 0 is the one good
    // binding, and 3 needs the frame stepped after Destroy, so that the target is really gone.
    EXPECT_EQ(Master::DetectEventError(e), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Master::ClassExist("Game.Receiver"));
    EXPECT_FALSE(Master::ClassExist("Game.Nothing"));
    EXPECT_TRUE(Master::FunctionExistAsPrivateInTarget(receiver, "Hidden"));
    // A method that exists but is public gives false, so this is not a plain existence test.
    EXPECT_FALSE(Master::FunctionExistAsPrivateInTarget(receiver, "OnTap"));
}

TEST_F(MasterTest, CanvasLookupAlphaAndPivot) {
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>();
    RectTransform* mid = RectTransform::Create("Mid", top->transform());
    mid->gameObject()->AddComponent<Canvas>();
    RectTransform* leaf = RectTransform::Create("Leaf", mid->transform());
    auto* image = leaf->gameObject()->AddComponent<Image>();
    EXPECT_EQ(Master::GetTopmostCanvas(image), top->GetComponent<Canvas>());
    EXPECT_EQ(Master::GetNearestCanvas(image), mid->gameObject()->GetComponent<Canvas>());
    EXPECT_EQ(Master::GetNearestCanvas(GameObject::Create("Bare")->transform()), nullptr);

    image->color(Color(0.2f, 0.4f, 0.6f, 1.0f));
    Master::ChangeAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    leaf->sizeDelta(Vector2(100, 50));
    // The scale makes the pivot check stricter. Moving a pivot by half the width shifts the drawn
    // rectangle by 0.5 x 100 x 2 = 100 units, so a correction that ignored scale would make up for
    // only half of it.
    leaf->localScale(Vector3(2, 2, 1));
    const auto before = leaf->GetWorldCorners();
    Master::SetPivot(leaf, Vector2(0, 1));
    EXPECT_EQ(leaf->pivot(), Vector2(0, 1));
    const auto after = leaf->GetWorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_LT((after[i] - before[i]).magnitude(), 1e-3f) << i;
}

}  // namespace
