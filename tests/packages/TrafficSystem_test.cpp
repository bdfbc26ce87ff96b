// The traffic centre follows its target (the anchor on the hero) and keeps its last place when
// the target goes.
#include "packages/traffic/TrafficSystem.h"

#include "tests/support/EngineFixture.h"

namespace {

class TrafficSystemTest : public EngineTest {};

TEST_F(TrafficSystemTest, FollowsTheTargetAndKeepsTheLastCentre) {
    GameObject* hero = GameObject::Create("Hero");
    Transform* anchor = GameObject::Create("TrafficTarget")->transform();
    anchor->SetParent(hero->transform(), false);
    auto* traffic = GameObject::Create("Traffic")->AddComponent<TrafficSystem>();
    traffic->radius = 50;
    traffic->SetTarget(anchor);
    hero->transform()->position({100, 0, 0});
    StepFrames(1);
    EXPECT_EQ(traffic->center(), (Vector3{100, 0, 0}));
    EXPECT_TRUE(traffic->InRange({140, 0, 0}));
    EXPECT_FALSE(traffic->InRange({160, 0, 0}));

    Object::Destroy(hero);
    StepFrames(2);
    EXPECT_FALSE(traffic->hasTarget());
    EXPECT_EQ(traffic->center(), (Vector3{100, 0, 0}));
}

}  // namespace
