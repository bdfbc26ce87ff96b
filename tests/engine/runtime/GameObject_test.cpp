// Lifecycle of objects and components: creation inside AddComponent, start after the creator
// returned, activation and enable, execution order, deferred destruction and Ref afterwards,
// hierarchy and scene queries.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace gameobject_test {
namespace {
// Recorders prefix their lines with an id, so one log shows both the order of phases and the order
// of objects within a phase. Tests clear it between steps and compare the rest whole.
std::vector<std::string> g_log;
std::string g_nextId = "r";  // the id the next Recorder takes (ids are logged from Awake on)

class Recorder : public ScriptComponent {
public:
    // Copied when the component is constructed, which is before Awake. An id assigned after
    // AddComponent returned would miss the Awake and OnEnable lines.
    std::string id = g_nextId;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void FixedUpdate() override { g_log.push_back(id + ".FixedUpdate"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void LateUpdate() override { g_log.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Only Update: the other phases must never see it.
class UpdateOnly : public ScriptComponent {
public:
    // May be set after AddComponent, unlike the Recorder's id, because nothing is logged before
    // the first Update.
    std::string id;
    void Update() override { g_log.push_back(id + ".Update"); }
};
// Execution order is set per class, so the ordering test needs separate types; both inherit the
// same logging Update.
class EarlyUpdate : public UpdateOnly {};
class LateClassUpdate : public UpdateOnly {};

// Creates a child object with a Recorder from its own Awake; records when it returned.
class Spawner : public ScriptComponent {
public:
    void Awake() override {
        GameObject* child = GameObject::Create("spawned");
        // Has to precede AddComponent, which constructs the Recorder and runs its Awake. The value
        // stays "child" afterwards, until something sets it again.
        g_nextId = "child";
        child->AddComponent<Recorder>();
        g_log.push_back("spawner.returned");
    }
};

// Overrides no callback at all.
class Empty : public ScriptComponent {};

using Log = std::vector<std::string>;

class GameObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // Tests leave their last id behind in this global, so it is put back before each one.
        g_nextId = "r";
        Time::fixedDeltaTime(0.0f);  // no fixed steps unless a test asks for them
    }
    Recorder* AddRecorder(GameObject* go, const std::string& id) {
        // Set first, because the Recorder reads it while AddComponent is still running.
        g_nextId = id;
        return go->AddComponent<Recorder>();
    }
};

TEST_F(GameObjectTest, AddComponentRunsCreationInsideTheCallAndStartAfterTheCreatorReturned) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    // Both callbacks have run by the time AddComponent returns; Start has not.
    EXPECT_EQ(g_log, (Log{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->gameObject(), go);
    EXPECT_EQ(r->name(), "A");
    g_log.clear();

    // Creation from inside Awake: the child's creation runs inside that Awake, its Start only
    // in the next frame, before its first update.
    GameObject::Create("B")->AddComponent<Spawner>();
    // The child's lines come before "spawner.returned", so its creation was nested inside the
    // Spawner's Awake and not queued behind it.
    EXPECT_EQ(g_log, (Log{"child.Awake", "child.OnEnable", "spawner.returned"}));
    g_log.clear();
    // Turns fixed steps on for this test; at the length of one default frame, exactly one falls
    // into the step below.
    Time::fixedDeltaTime(1.0f / 60.0f);
    StepFrames(1);
    // A phase finishes for all components before the next begins: both Starts precede the first
    // FixedUpdate, and so on down to LateUpdate.
    EXPECT_EQ(g_log, (Log{"r.Start", "child.Start", "r.FixedUpdate", "child.FixedUpdate",
                          "r.Update", "child.Update", "r.LateUpdate", "child.LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectsAndDisabledComponentsDeferTheirCallbacks) {
    GameObject* go = GameObject::Create("A");
    // Switched off before the component is added, so even Awake is held back, and the frame that
    // follows does not bring it on.
    go->SetActive(false);
    AddRecorder(go, "r");
    EXPECT_TRUE(g_log.empty());
    StepFrames(1);
    EXPECT_TRUE(g_log.empty());

    go->SetActive(true);
    // Activation runs the postponed Awake and OnEnable inside the SetActive call.
    EXPECT_EQ(g_log, (Log{"r.Awake", "r.OnEnable"}));
    g_log.clear();

    // A disabled component is awoken with its object but not enabled, and starts only once
    // it is enabled.
    GameObject* other = GameObject::Create("B");
    auto* d = AddRecorder(other, "d");
    // The component was created enabled, so its OnEnable has already run and is now paired with an
    // OnDisable. Start is still pending and does not come in the next frame.
    d->enabled(false);
    StepFrames(1);
    EXPECT_EQ(g_log,
              (Log{"d.Awake", "d.OnEnable", "d.OnDisable", "r.Start", "r.Update", "r.LateUpdate"}));
    g_log.clear();
    d->enabled(true);
    // Enabling again does not repeat Awake.
    EXPECT_EQ(g_log, (Log{"d.OnEnable"}));
    g_log.clear();
    StepFrames(1);
    // The late Start still comes ahead of all updates of its frame, even that of r, which precedes
    // d in the other phases.
    EXPECT_EQ(g_log, (Log{"d.Start", "r.Update", "d.Update", "r.LateUpdate", "d.LateUpdate"}));
    g_log.clear();

    // Deactivating a parent disables the children; reactivating enables without a new Awake.
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(go->transform());
    AddRecorder(child, "c");
    g_log.clear();
    go->SetActive(false);
    EXPECT_EQ(g_log, (Log{"r.OnDisable", "c.OnDisable"}));
    // Inherited state is separate from the object's own flag: the child is inactive through its
    // parent, but activeSelf stays true, which is why it comes back with the parent below.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    g_log.clear();
    go->SetActive(true);
    EXPECT_EQ(g_log, (Log{"r.OnEnable", "c.OnEnable"}));
}

TEST_F(GameObjectTest, FrameCallbacksFollowTheClassOrderThenCreationOrder) {
    // UpdateOnly gets no order and lands between -5 and 5.
    ClassRegistry::SetExecutionOrder<EarlyUpdate>(-5);
    ClassRegistry::SetExecutionOrder<LateClassUpdate>(5);
    GameObject* go = GameObject::Create("A");
    // Added in an order that contradicts the class orders, so creation order alone would fail the
    // test. It does decide between plain1 and plain2, which share a class.
    go->AddComponent<LateClassUpdate>()->id = "late";
    go->AddComponent<UpdateOnly>()->id = "plain1";
    go->AddComponent<EarlyUpdate>()->id = "early";
    GameObject::Create("B")->AddComponent<UpdateOnly>()->id = "plain2";
    StepFrames(1);
    EXPECT_EQ(g_log, (Log{"early.Update", "plain1.Update", "plain2.Update", "late.Update"}));
    g_log.clear();

    // Changing the order later applies from the next phase on.
    ClassRegistry::SetExecutionOrder<LateClassUpdate>(-10);
    StepFrames(1);
    // -10 now sorts ahead of -5, so the former last class leads.
    EXPECT_EQ(g_log, (Log{"late.Update", "early.Update", "plain1.Update", "plain2.Update"}));
}

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNoneAfterwards) {
    GameObject* go = GameObject::Create("A");
    AddRecorder(go, "r");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(go->transform());
    // Points at a component of the child, to show that destroying the parent clears references
    // further down the tree too.
    Ref<Recorder> childRec(AddRecorder(child, "c"));
    Ref<GameObject> goRef(go);
    // Gets the Start lines out of the way before the log is cleared.
    StepFrames(1);
    g_log.clear();

    Object::Destroy(go);
    Object::Destroy(go);  // twice is harmless
    // Until the end of the frame the object counts as alive: the Ref is still set and scene
    // queries still find it.
    EXPECT_TRUE(goRef);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>()->gameObject(), go);
    StepFrames(1);
    // Its frame still ran; the whole tree went at the end of it.
    EXPECT_EQ(g_log, (Log{"r.Update", "c.Update", "r.LateUpdate", "c.LateUpdate", "r.OnDisable",
                          "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_EQ(childRec, nullptr);
    EXPECT_EQ(childRec.get(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    g_log.clear();
    // A further frame adds nothing, so the destroyed components have left the phases as well.
    StepFrames(1);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(GameObjectTest, DestroyingOneComponentOrWithADelay) {
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> a(AddRecorder(go, "a"));
    Ref<Recorder> b(AddRecorder(go, "b"));
    // Destroying a component leaves its object and its sibling component in place.
    Object::Destroy(a.get());
    StepFrames(1);
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{b.get()}));

    Object::Destroy(go, 0.5f);
    // Half a second is 30 default frames. After 29, about 0.483 s, the object is still there; the
    // next frame reaches 0.5 s and removes it.
    StepFrames(29);  // 29/60 s
    EXPECT_TRUE(b);
    StepFrames(1);
    EXPECT_FALSE(b);

    // Never-awoken components get no OnDestroy; the Transform cannot be destroyed alone.
    GameObject* idle = GameObject::Create("idle");
    // Inactive before the Recorder is added, so Awake never runs and no OnDestroy is owed later.
    idle->SetActive(false);
    AddRecorder(idle, "idle");
    // Refused with an error; the object itself is destroyed separately below.
    Object::Destroy(idle->transform());
    EXPECT_TRUE(LoggedError("Destroying the transform component is not permitted"));
    g_log.clear();
    Object::Destroy(idle);
    StepFrames(1);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(GameObjectTest, EmptyFrameCallbacksLeaveTheirPhase) {
    GameObject* go = GameObject::Create("A");
    // Sits ahead of u on the same object, so its leaving a phase must not make u skip a call:
    // three frames, three lines.
    auto* e = go->AddComponent<Empty>();
    auto* u = go->AddComponent<UpdateOnly>();
    u->id = "u";
    StepFrames(3);
    EXPECT_EQ(g_log, (Log{"u.Update", "u.Update", "u.Update"}));
    (void)e;
}

TEST_F(GameObjectTest, ComponentQueriesFollowHierarchyOrderAndActiveFlags) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    auto* ra = AddRecorder(a, "a");
    auto* rb = AddRecorder(b, "b");
    auto* ub = b->AddComponent<UpdateOnly>();
    // From here a's Recorder can be found only by queries that pass true to include inactive
    // objects.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    // With inactive objects included, a comes first because it was parented to root before b.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra, rb}));
    EXPECT_EQ(ub->GetComponent<Recorder>(), rb);
    EXPECT_EQ(ub->GetComponentInParent<Transform>(), b->transform());
    EXPECT_EQ(ra->GetComponentInParent<Recorder>(), nullptr);
    // The search starts at the component's own object, so ra finds itself, but only when inactive
    // objects count.
    EXPECT_EQ(ra->GetComponentInParent<Recorder>(true), ra);
    // A query by base class matches derived types: the Recorder and the UpdateOnly. The Transform
    // is not a ScriptComponent and is not counted.
    EXPECT_EQ(b->GetComponents<ScriptComponent>().size(), 2u);

    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{rb}));
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{ra, rb}));
    EXPECT_EQ(GameObject::Find("b"), b);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    // A slash makes the name a path through the hierarchy.
    EXPECT_EQ(GameObject::Find("root/b"), b);
    EXPECT_EQ(b->scene(), SceneManager::GetActiveScene());
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "r");
    g_log.clear();
    // Moving the object changes its effective active state, so the callback comes from within
    // SetParent, without any SetActive call on it.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(g_log, (Log{"r.OnDisable"}));
    go->transform()->SetParent(nullptr);
    // As a root again it is enabled at once, with no second Awake.
    EXPECT_EQ(g_log, (Log{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(GameObjectTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : ScriptComponent {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    // Created after the Thrower, so its Update comes later in the same phase and would be lost if
    // the exception ended the phase.
    AddRecorder(GameObject::Create("after"), "after");
    g_log.clear();
    StepFrames(1);
    EXPECT_TRUE(LoggedError("boom"));
    EXPECT_EQ(g_log, (Log{"after.Start", "after.Update", "after.LateUpdate"}));
}
}  // namespace

TEST_F(GameObjectTest, FindByTagListsActiveObjectsInSceneOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(a->transform(), false);
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* other = GameObject::Create("Other");
    // b is tagged first, yet child is expected first below: results follow the scene, where A's
    // subtree precedes B, not the order of tagging.
    for (GameObject* g : {b, child, hidden}) g->tag("Enemy");
    other->tag("Player");
    // Keeps its tag but drops out of the search while inactive.
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{child, b}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), child);
    a->SetActive(false);  // its child goes with it
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);
    EXPECT_EQ(GameObject::FindWithTag("Missing"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Missing").empty());
}

}  // namespace gameobject_test
