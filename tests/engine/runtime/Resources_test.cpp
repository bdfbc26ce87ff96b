// Resources: typed data assets shared by every load, templates that build a fresh tree on each
// Instantiate with creation run for the whole tree before Instantiate returns.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
// Shows when assets and templates are really built: registering writes nothing here, while loading
// and instantiating do.
std::vector<std::string> g_log;

class Settings : public DataAsset {
public:
    int order = 0;
    // Logging the value proves that the registered setup function ran before Awake: the line reads
    // 7, not the default 0.
    void Awake() override { g_log.push_back("Settings.Awake " + std::to_string(order)); }
};
// Never registered; it serves to ask for an existing path with the wrong type.
class OtherAsset : public DataAsset {};

class Part : public ScriptComponent {
public:
    // Taken during Awake, so a test can tell whether placement came before creation or after it.
    Vector3 positionAtAwake;
    Transform* parentAtAwake = nullptr;
    void Awake() override {
        positionAtAwake = transform()->position();
        // This is the topmost ancestor, not the direct parent. The two coincide for the
        // instantiated root, which hangs directly under "DDOL".
        parentAtAwake = transform()->root();
        g_log.push_back(name() + ".Awake");
    }
};

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        Resources::RegisterAsset<Settings>("Configs/Load scene settings",
                                           [](Settings& s) { s.order = 7; });
        // The root gets its Part before the child exists, but "template built" is logged ahead of
        // both Awakes: inside a template, creation waits until the builder has returned the
        // complete tree.
        Resources::RegisterTemplate("Load scene canvas", [] {
            GameObject* root = GameObject::Create("Load scene canvas");
            root->AddComponent<Part>();
            GameObject* child = GameObject::Create("panel");
            child->transform()->SetParent(root->transform());
            child->transform()->localPosition(Vector3(0, 1, 0));
            child->AddComponent<Part>();
            g_log.push_back("template built");
            return root;
        });
    }
};

TEST_F(ResourcesTest, DataAssetsAreTypedAndShared) {
    EXPECT_TRUE(g_log.empty());  // created on first load
    auto* s = Resources::Load<Settings>("Configs/Load scene settings");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->order, 7);
    // The asset is named after the last part of its path.
    EXPECT_EQ(s->name(), "Load scene settings");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Settings.Awake 7"}));
    s->order = 9;
    // The changed value comes back, so both loads give the same object, and the log size shows
    // that Awake did not run again.
    EXPECT_EQ(Resources::Load<Settings>("Configs/Load scene settings")->order, 9);
    EXPECT_EQ(g_log.size(), 1u);
    // A wrong type, an unknown path and the name of a template all yield null.
    EXPECT_EQ(Resources::Load<OtherAsset>("Configs/Load scene settings"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Configs/missing"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Load scene canvas"), nullptr);
}

TEST_F(ResourcesTest, InstantiateBuildsAFreshTreeAndRunsItsCreationBeforeReturning) {
    ObjectTemplate* t = Resources::LoadTemplate("Load scene canvas");
    ASSERT_NE(t, nullptr);
    GameObject* parent = GameObject::Create("DDOL");
    Part* a =
        Object::Instantiate<Part>(t, Vector3(5, 0, 0), Quaternion::identity, parent->transform());
    // The clone suffix is already in the name when Awake runs.
    EXPECT_EQ(g_log, (std::vector<std::string>{"template built", "Load scene canvas(Clone).Awake",
                                               "panel.Awake"}));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Load scene canvas(Clone)");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // Placed before its creation ran.
    EXPECT_EQ(a->positionAtAwake, Vector3(5, 0, 0));
    EXPECT_EQ(a->parentAtAwake, parent->transform());
    auto* panel = a->transform()->Find("panel")->GetComponent<Part>();
    // The panel's local (0, 1, 0) under a root at (5, 0, 0) gives (5, 1, 0), so the whole tree was
    // in place first.
    EXPECT_EQ(panel->positionAtAwake, Vector3(5, 1, 0));

    GameObject* b = Object::Instantiate(t);
    EXPECT_NE(b, a->gameObject());
    // Two instances with two Parts each: the root's and the panel's.
    EXPECT_EQ(Object::FindObjectsOfType<Part>().size(), 4u);
    // A null template gives null and an error line, not a crash.
    EXPECT_EQ(Object::Instantiate(nullptr), nullptr);
    EXPECT_TRUE(LoggedError("The Object you want to instantiate is null."));
}
}  // namespace
