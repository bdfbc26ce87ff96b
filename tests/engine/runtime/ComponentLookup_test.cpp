// Component lookups by type: base classes and interfaces, disabled components, components
// added or destroyed in the middle of a frame, and lookups made from creation and destruction
// callbacks. Lookups remember answers per class and per object; these cases pin that every
// answer stays what a scan of the object's components gives.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// An interface beside the component base: the pointer to it sits at an offset in the object.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};

class Base : public ScriptComponent {};
class Derived : public Base {};
class Labelled : public ScriptComponent, public Named {
public:
    std::string Label() const override { return "labelled"; }
};
class Other : public ScriptComponent {};

template <int N>
class Numbered : public ScriptComponent {};

std::vector<std::string> g_seen;

const char* Found(bool found) {
    return found ? "yes" : "no";
}

// Looks up its siblings from Awake and OnEnable (inside AddComponent), from OnDestroy and
// from its destructor.
class Prober : public ScriptComponent {
public:
    void Awake() override { Probe("Awake"); }
    void OnEnable() override { Probe("OnEnable"); }
    void OnDestroy() override { Probe("OnDestroy"); }
    ~Prober() override {
        if (gameObject()) Probe("destructor");
    }

private:
    void Probe(const std::string& when) {
        g_seen.push_back(when + ": self " + Found(GetComponent<Prober>() == this) + ", other " +
                         Found(GetComponent<Other>() != nullptr));
    }
};

// Adds an Other from its own Awake and reports what it then finds.
class AddsInAwake : public ScriptComponent {
public:
    void Awake() override {
        const bool before = GetComponent<Other>() != nullptr;
        Other* added = gameObject()->AddComponent<Other>();
        g_seen.push_back(std::string("before ") + Found(before) + ", after " +
                         Found(GetComponent<Other>() == added));
    }
};

// In its Update: destroys its object's Other and adds a Base, looking both up around it.
class ChangesInUpdate : public ScriptComponent {
public:
    void Update() override {
        if (Time::frameCount() != 1) return;
        Other* other = GetComponent<Other>();
        Object::Destroy(other);
        g_seen.push_back(std::string("destroyed, still found ") +
                         Found(GetComponent<Other>() == other));
        const bool before = GetComponent<Base>() != nullptr;
        Base* added = gameObject()->AddComponent<Base>();
        g_seen.push_back(std::string("base before ") + Found(before) + ", after " +
                         Found(GetComponent<Base>() == added));
    }
};

class ComponentLookupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_seen.clear();
    }
};

TEST_F(ComponentLookupTest, BaseClassesInterfacesAndDisabledComponentsAreFound) {
    GameObject* a = GameObject::Create("a");
    Other* other = a->AddComponent<Other>();
    Derived* derived = a->AddComponent<Derived>();
    Labelled* labelled = a->AddComponent<Labelled>();
    derived->enabled(false);
    GameObject* b = GameObject::Create("b");  // the same classes asked of an object without them
    Base* base = b->AddComponent<Base>();

    for (int round = 0; round < 2; ++round) {  // the second round reads remembered answers
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
        EXPECT_EQ(a->GetComponent<Component>(), a->transform());
        EXPECT_EQ(a->GetComponent<Behaviour>(), other);
        EXPECT_EQ(a->GetComponent<Base>(), derived) << "disabled components are found";
        EXPECT_EQ(a->GetComponent<Derived>(), derived);
        EXPECT_EQ(a->GetComponent<Labelled>(), labelled);
        Named* named = a->GetComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(labelled));
        EXPECT_EQ(named->Label(), "labelled");
        EXPECT_EQ(a->GetComponents<Named>(), std::vector<Named*>{named});
        EXPECT_EQ(a->GetComponents<ScriptComponent>(),
                  (std::vector<ScriptComponent*>{other, derived, labelled}));

        EXPECT_EQ(b->GetComponent<Base>(), base);
        EXPECT_EQ(b->GetComponent<Derived>(), nullptr) << "a base is not its derived class";
        EXPECT_EQ(b->GetComponent<Named>(), nullptr);
        EXPECT_EQ(base->GetComponent<const Base>(), base);
    }

    b->transform()->SetParent(a->transform());
    EXPECT_EQ(b->GetComponentInParent<Named>(), static_cast<Named*>(labelled));
    EXPECT_EQ(a->GetComponentsInChildren<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ(Object::FindObjectsOfType<Named>(), std::vector<Named*>{labelled});
}

TEST_F(ComponentLookupTest, MoreTypesThanTheObjectRemembersStillGetTheirOwnAnswers) {
    GameObject* g = GameObject::Create("g");
    auto* n0 = g->AddComponent<Numbered<0>>();
    auto* n2 = g->AddComponent<Numbered<2>>();
    auto* n4 = g->AddComponent<Numbered<4>>();
    auto* n6 = g->AddComponent<Numbered<6>>();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(g->GetComponent<Numbered<0>>(), n0);
        EXPECT_EQ(g->GetComponent<Numbered<1>>(), nullptr);
        EXPECT_EQ(g->GetComponent<Numbered<2>>(), n2);
        EXPECT_EQ(g->GetComponent<Numbered<3>>(), nullptr);
        EXPECT_EQ(g->GetComponent<Numbered<4>>(), n4);
        EXPECT_EQ(g->GetComponent<Numbered<5>>(), nullptr);
        EXPECT_EQ(g->GetComponent<Numbered<6>>(), n6);
        EXPECT_EQ(g->GetComponent<Numbered<7>>(), nullptr);
    }
}

TEST_F(ComponentLookupTest, AnswersFollowComponentsAddedAndDestroyed) {
    GameObject* g = GameObject::Create("g");
    EXPECT_EQ(g->GetComponent<Other>(), nullptr);  // a remembered miss ...
    Other* first = g->AddComponent<Other>();
    EXPECT_EQ(g->GetComponent<Other>(), first);  // ... forgotten by the add
    Other* second = g->AddComponent<Other>();
    EXPECT_EQ(g->GetComponent<Other>(), first) << "the first in the order they were added";

    Object::Destroy(first);
    EXPECT_EQ(g->GetComponent<Other>(), first) << "destruction waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(g->GetComponent<Other>(), second);
    Object::Destroy(second);
    StepFrames(1);
    EXPECT_EQ(g->GetComponent<Other>(), nullptr);
    EXPECT_TRUE(g->GetComponents<Other>().empty());
}

TEST_F(ComponentLookupTest, LookupsInsideAFrameSeeItsAddsAndDestroysAsTheyHappen) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Other>();
    g->AddComponent<ChangesInUpdate>();
    StepFrames(1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"destroyed, still found yes",
                                                "base before no, after yes"}));
    EXPECT_EQ(g->GetComponent<Other>(), nullptr) << "gone at the end of that frame";
    EXPECT_NE(g->GetComponent<Base>(), nullptr);
}

TEST_F(ComponentLookupTest, LookupsFromCreationAndDestructionCallbacks) {
    GameObject* g = GameObject::Create("g");
    Prober* prober = g->AddComponent<Prober>();
    g->AddComponent<Other>();
    GameObject* h = GameObject::Create("h");
    h->AddComponent<AddsInAwake>();
    EXPECT_EQ(h->GetComponents<Other>().size(), 1u);

    Object::Destroy(prober);
    StepFrames(1);
    Prober* again = g->AddComponent<Prober>();
    Object::Destroy(g);  // the whole object: its components go in reverse order of adding
    StepFrames(1);
    (void)again;
    EXPECT_EQ(g_seen, (std::vector<std::string>{
                          "Awake: self yes, other no",
                          "OnEnable: self yes, other no",
                          "before no, after yes",
                          "OnDestroy: self yes, other yes",
                          "destructor: self no, other yes",
                          "Awake: self yes, other yes",
                          "OnEnable: self yes, other yes",
                          "OnDestroy: self yes, other yes",
                          "destructor: self no, other yes",
                      }));
}

}  // namespace
