// Named delayed calls: timing on scaled time, repeating, cancel, IsInvoking, going on while
// inactive, cancelled by destruction, unknown names.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
class Bomb : public ScriptComponent {
public:
    std::vector<long> explodedAt;
    std::vector<long> tickedAt;
    static void DefineClass(ClassDefinition<Bomb>& c) {
        c.Method("Explode", &Bomb::Explode).PrivateMethod("Tick", &Bomb::Tick);
    }
    static inline int explosions = 0;
    void Explode() {
        explodedAt.push_back(Time::frameCount());
        ++explosions;
    }

private:
    void Tick() { tickedAt.push_back(Time::frameCount()); }
};

class InvokeTest : public EngineTest {
protected:
    Bomb* bomb = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        bomb = GameObject::Create("bomb")->AddComponent<Bomb>();
    }
};

TEST_F(InvokeTest, DelayedAndRepeatingCallsOnScaledTime) {
    bomb->Invoke("Explode", 0.3f);
    bomb->InvokeRepeating("Tick", 0.1f, 0.2f);  // private methods are callable by name
    EXPECT_TRUE(bomb->IsInvoking("Explode"));
    EXPECT_TRUE(bomb->IsInvoking());
    StepFrames(6, 0.1f);
    EXPECT_EQ(bomb->explodedAt, (std::vector<long>{3}));
    EXPECT_EQ(bomb->tickedAt, (std::vector<long>{1, 3, 5}));
    EXPECT_FALSE(bomb->IsInvoking("Explode"));
    EXPECT_TRUE(bomb->IsInvoking("Tick"));

    Time::timeScale(0.0f);  // scaled time stops, so do the calls
    StepFrames(5, 0.1f);
    EXPECT_EQ(bomb->tickedAt.size(), 3u);
    Time::timeScale(1.0f);
    bomb->CancelInvoke("Tick");
    StepFrames(5, 0.1f);
    EXPECT_EQ(bomb->tickedAt.size(), 3u);
    EXPECT_FALSE(bomb->IsInvoking());
}

TEST_F(InvokeTest, CallsGoOnWhileInactiveAndEndWithTheComponent) {
    bomb->Invoke("Explode", 0.2f);
    bomb->gameObject()->SetActive(false);
    bomb->enabled(false);
    StepFrames(2, 0.1f);
    EXPECT_EQ(bomb->explodedAt, (std::vector<long>{2}));

    // A named call due after the destruction never runs.
    Bomb* second = GameObject::Create("second")->AddComponent<Bomb>();
    second->Invoke("Explode", 0.3f);
    second->InvokeRepeating("Explode", 0.0f, 0.1f);
    Ref<Bomb> ref(second);
    Object::Destroy(second);
    const int before = Bomb::explosions;
    StepFrames(1, 0.1f);  // this frame's due call still runs; destruction cancels the rest
    EXPECT_FALSE(ref);
    EXPECT_EQ(Bomb::explosions, before + 1);
    StepFrames(5, 0.1f);
    EXPECT_EQ(Bomb::explosions, before + 1);

    bomb->CancelInvoke();
    bomb->InvokeRepeating("Tick", 0.0f, 0.1f);
    Object::Destroy(bomb->gameObject(), 0.25f);
    StepFrames(5, 0.1f);
    // Frames 3, 4, 5 tick; the object goes at the end of frame 5 (0.5 s >= 0.2 + 0.25 s).
    EXPECT_EQ(Object::FindObjectOfType<Bomb>(true), nullptr);
}

TEST_F(InvokeTest, UnknownNamesAndBadPeriodsAreRefusedWithAnErrorLine) {
    bomb->Invoke("Defuse", 0.1f);
    EXPECT_TRUE(LoggedError("Trying to Invoke method: Bomb.Defuse couldn't be called."));
    EXPECT_FALSE(bomb->IsInvoking());
    bomb->InvokeRepeating("Tick", 0.1f, 0.0f);
    EXPECT_TRUE(LoggedError("repeat rate must be greater than 0"));
    EXPECT_FALSE(bomb->IsInvoking());
}
}  // namespace
