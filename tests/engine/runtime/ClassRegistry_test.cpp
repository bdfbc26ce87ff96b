// The per-class table: named methods by name with their public flag and argument forms, full
// and short names, lookup by full name, lookup through base classes, SendMessage over it.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace PirelLib::Scripts {
class Door : public ScriptComponent {
public:
    std::vector<std::string> calls;
    static void DefineClass(ClassDefinition<Door>& c) {
        c.Method("Open", &Door::Open)
            .Method("SetCode", &Door::SetCode)
            .Method("Say", &Door::Say)
            .PrivateMethod("Lock", &Door::Lock);
    }
    void Open() { calls.push_back("Open"); }
    void SetCode(float code) {
        calls.push_back("SetCode " + std::to_string(static_cast<int>(code)));
    }
    void Say(const std::string& text) { calls.push_back("Say " + text); }

private:
    void Lock() { calls.push_back("Lock"); }
};

class SlidingDoor : public Door {};
}  // namespace PirelLib::Scripts

namespace {
using PirelLib::Scripts::Door;
using PirelLib::Scripts::SlidingDoor;

class Renamed : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<Renamed>& c) { c.FullName("_0.WendoLib.Renamed"); }
};

struct AdRevenueRecord {};

using ClassRegistryTest = EngineTest;

TEST_F(ClassRegistryTest, NamesAndLookupByFullName) {
    const ClassInfo& door = ClassRegistry::Register<Door>();
    EXPECT_EQ(door.fullName(), "PirelLib.Scripts.Door");
    EXPECT_EQ(door.name(), "Door");
    EXPECT_EQ(ClassRegistry::Find("PirelLib.Scripts.Door"), &door);
    EXPECT_EQ(ClassRegistry::Find("PirelLib.Scripts.Window"), nullptr);
    EXPECT_EQ(ClassRegistry::Register<Renamed>().fullName(), "_0.WendoLib.Renamed");
    EXPECT_EQ(ClassRegistry::Register<Renamed>().name(), "Renamed");
    // Any type can be registered and found, components or not.
    const ClassInfo& record = ClassRegistry::Register<AdRevenueRecord>();
    EXPECT_EQ(ClassRegistry::Find(record.fullName()), &record);
    EXPECT_FALSE(record.IsComponent());

    ASSERT_NE(door.FindMethod("Open"), nullptr);
    EXPECT_TRUE(door.FindMethod("Open")->isPublic);
    EXPECT_FALSE(door.FindMethod("Lock")->isPublic);
    EXPECT_EQ(door.FindMethod("SetCode")->parameterCount, 1);
    EXPECT_EQ(door.FindMethod("Close"), nullptr);

    // A class is also created by its table (as content does by name).
    GameObject* go = GameObject::Create("g");
    Component* c = ClassRegistry::Find("PirelLib.Scripts.Door")->AddTo(*go);
    EXPECT_EQ(c, go->GetComponent<Door>());
}

TEST_F(ClassRegistryTest, SendMessageReachesEveryComponentWithTheMethod) {
    GameObject* go = GameObject::Create("g");
    auto* door = go->AddComponent<Door>();
    auto* sliding = go->AddComponent<SlidingDoor>();  // found through its base's table
    go->SendMessage("Open");
    go->SendMessage("Lock");
    go->SendMessage("SetCode", 42);  // int converts to the float parameter
    go->SendMessage("Say", std::string("hi"));
    go->SendMessage("Say", "const char");  // texts in either form
    EXPECT_EQ(door->calls,
              (std::vector<std::string>{"Open", "Lock", "SetCode 42", "Say hi", "Say const char"}));
    EXPECT_EQ(sliding->calls, door->calls);

    go->SendMessage("Say", 3.5);  // a number does not fit a text parameter
    EXPECT_TRUE(LoggedError("Say"));
    go->SendMessage("Nobody");
    EXPECT_TRUE(LoggedError("SendMessage Nobody has no receiver!"));
    Debug::ClearCaptured();
    go->SendMessage("Nobody", MessageReceiver::Optional);
    EXPECT_FALSE(LoggedError("Nobody"));

    // Inactive objects get no messages.
    go->SetActive(false);
    door->calls.clear();
    go->SendMessage("Open", MessageReceiver::Optional);
    EXPECT_TRUE(door->calls.empty());
}
}  // namespace
