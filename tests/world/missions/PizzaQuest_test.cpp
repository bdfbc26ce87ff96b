/*
 * Plays the pizza delivery from the pickup through each customer to the result panel. The fixture
 * adds a pool for the pickup effect and the hero's pizza box; MakeQuest then builds the quest
 * under a hidden root and shows it when its lists are full. The quest moves the pickup at its
 * start and, after a pause, brings out one customer at a time at a spot chosen from where the hero
 * is. Frames must therefore be stepped after MakeQuest before the pickup's position or the
 * customers' components are read. Hero, hub, banner and pool outlive a quest, so tests that build
 * several restore them in between.
 */
#include "world/missions/PizzaQuest.h"

#include <gtest/gtest.h>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Resources.h"
#include "packages/pool/NamedPool.h"
#include "tests/world/missions/MissionTestKit.h"
#include "world/missions/MissionHelpers.h"

namespace {

// A place in world space with a turn about the vertical axis in degrees.
struct Spot {
    Vector3 at;
    float yaw = 0;
};

class PizzaQuestTest : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // The pool needs a template to make its effects from, so this must be registered before
        // LoadTemplate asks for it below.
        Resources::RegisterTemplate("Test/YellowBuff", [] {
            GameObject* g = GameObject::Create("YellowBuff");
            g->AddComponent<AutoDespawn>();
            return g;
        });
        // Kept hidden until the pool has its name and its item, so that it does not start up
        // without them.
        GameObject* poolObject = Put("CitizenPool", {}, nullptr, false);
        pool = poolObject->AddComponent<NamedPool>();
        pool->poolName = ::missions::kBuffPool;
        pool->items.push_back({::missions::kBuff, Resources::LoadTemplate("Test/YellowBuff"), 0});
        poolObject->SetActive(true);
        // The box hangs on the hero and not on the quest, so it survives the quest and has to be
        // hidden explicitly at each ending.
        box = Put("PizzaBox", {}, hero.root->transform(), false);
        hub->pizzaBox = box;
    }

    // The quest as the template builds it: the pickup placed at (0, 0, -500), its camera, the
    // lock-on target, and `customers` customers (a trigger, an animator with "carry", an
    // indicator) placed far off at (-500, 0, 10 k), the dispatcher's current mission.
    PizzaQuest* MakeQuest(const std::vector<Spot>& locations, const std::vector<Spot>& spots,
                          int customers = 3) {
        GameObject* root = Put("PizzaQuest", {}, nullptr, false);
        quest = root->AddComponent<PizzaQuest>();
        pickup = Put("PizzaPoint", {0, 0, -500}, root->transform());
        Trigger(pickup, {2, 2, 2});
        pickup->AddComponent<PizzaPoint>()->controller = quest;
        quest->pizzaPoint = pickup;
        // Placed visible on purpose: the tests expect the quest to hide this camera when it
        // starts.
        quest->pizzaCamera = Put("PizzaCamera", {}, root->transform());
        quest->targetable = Put("Target", {}, root->transform())->AddComponent<LockOnTarget>();
        // The spots are children of the quest's root and are destroyed with it, so each quest
        // starts with a fresh set.
        for (const Spot& s : locations) quest->pizzaPointLocations.emplace_back(Place(s, root));
        for (const Spot& s : spots) quest->listCustomerPoints.emplace_back(Place(s, root));
        auto animator = std::make_shared<AnimatorController>();
        AnimatorStateMachine* states = animator->AddLayer("Base Layer")->stateMachine();
        states->AddState("Idle")->loop = true;
        // Served customers are recognized by this state's name, so the controller must contain it.
        // All customers share the one controller.
        states->AddState(CitizenPizza::kServedState)->loop = true;
        for (int k = 0; k < customers; ++k) {
            // Far from the spots used in the tests, so a customer still standing here was clearly
            // not placed at one.
            GameObject* c = Put("Customer", {-500, 0, 10.0f * k}, root->transform());
            Trigger(c, {2, 4, 2});
            c->AddComponent<Animator>()->runtimeAnimatorController(animator);
            auto* citizen = c->AddComponent<CitizenPizza>();
            citizen->indicator = Put("Indicator", {}, c->transform());
            quest->listCustomer.emplace_back(c->transform());
        }
        root->SetActive(true);
        missions->currentMission = root;
        questObject = root;
        return quest;
    }
    static Transform* Place(const Spot& s, GameObject* root) {
        Transform* t = Put("Spot", s.at, root->transform())->transform();
        t->rotation(Quaternion::Euler(0, s.yaw, 0));
        return t;
    }
    Transform* Customer(int k) const { return quest->listCustomer[k]; }
    // MakeQuest fills listCustomer but not listCitizen; the quest fills that list itself, so this
    // is valid only once the quest has started.
    CitizenPizza* Citizen(int k) const { return quest->listCitizen[k]; }
    // A second "Player" collider that can touch in the same step as the hero.
    GameObject* Sidekick() {
        GameObject* g = Put("Sidekick", {300, 0, 300});
        g->tag("Player");
        g->AddComponent<BoxCollider>()->size({0.5f, 1.8f, 0.5f});
        g->AddComponent<Rigidbody>()->isKinematic(true);
        return g;
    }
    // Hero (and sidekick, when given) onto the pickup in one step, then the pause.
    void PickUp(GameObject* sidekick = nullptr) {
        // Read at the time of the call because the quest may have moved the pickup from where
        // MakeQuest put it.
        const Vector3 at = pickup->transform()->position();
        if (sidekick) sidekick->transform()->position(at);
        MoveHero(at);
        if (sidekick) sidekick->transform()->position({300, 0, 300});
        // Ends a quarter of a second after the pause, when the first customer is out.
        Run(PizzaQuest::kCustomerPause + 0.25f);
    }
    // Moves the hero onto customer k, who must already be out for the touch to count.
    void Serve(int k) { MoveHero(Customer(k)->position()); }
    static float Yaw(const Transform* t) { return t->eulerAngles().y; }

    NamedPool* pool = nullptr;
    GameObject* box = nullptr;
    GameObject* pickup = nullptr;
    PizzaQuest* quest = nullptr;
    Ref<GameObject> questObject;
};

TEST_F(PizzaQuestTest, ThePickupGoesToTheNearestLocationWithinReachOrStaysPut) {
    struct Case {
        const char* name;
        std::vector<Spot> locations;
        int chosen;  // -1: stays where the template placed it
    };
    // Distances are measured from the hero's pelvis, 1 above the ground. (0, 1, 1000) is therefore
    // exactly 1000 away, and a place exactly at the limit is not within reach.
    const Case cases[] = {
        {"nearest wins", {{{0, 0, 700}, 10}, {{0, 0, 200}, 30}}, 1},
        {"first of equals", {{{300, 0, 0}, 10}, {{-300, 0, 0}, 30}}, 0},
        {"none within reach", {{{0, 1, 1000}}, {{0, 0, 1500}}}, -1},
        {"no locations", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuest(c.locations, {});
        StepFrames(2);
        const Transform* point = pickup->transform();
        const Spot expected = c.chosen < 0 ? Spot{{0, 0, -500}} : c.locations[c.chosen];
        EXPECT_EQ(point->position(), expected.at);
        EXPECT_NEAR(Yaw(point), expected.yaw, 1e-3f);
        EXPECT_EQ(arrow->targetPoint.get(), pickup);
        EXPECT_EQ(lockOn->FollowTarget(), quest->targetable.get());
        EXPECT_EQ(quest->targetable->transform()->position(), expected.at);
        EXPECT_EQ(BannerText(), PizzaQuest::kPickupText);
        EXPECT_EQ(banner->timeCount, PizzaQuest::kPickupSeconds);
        EXPECT_FALSE(quest->pizzaCamera->activeSelf());
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(Customer(k)->gameObject()->activeSelf());
        // The quest must be gone before the next case builds its own, and destruction takes effect
        // with the frame that follows.
        Object::Destroy(questObject);
        StepFrames(1);
    }
}

TEST_F(PizzaQuestTest, FromThePickupThroughEachCustomerToSuccess) {
    // From the start (pelvis at 0, 1, 0) spot 1 is nearest; from the pickup at z 20 spot 0 is;
    // from spot 0 spot 2 is, though spot 1 was next from the pickup.
    MakeQuest({{{0, 0, 20}}}, {{{0, 0, 90}, 90}, {{0, 0, -80}}, {{0, 0, 200}}});
    GameObject* sidekick = Sidekick();
    StepFrames(2);

    // Two "Player" colliders on the pickup in one step: one pickup, one effect.
    const Vector3 at = pickup->transform()->position();
    // Spelled out instead of calling PickUp, because the checks below look at the time within the
    // pause.
    sidekick->transform()->position(at);
    MoveHero(at);
    sidekick->transform()->position({300, 0, 300});
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(pool->SpawnedCount(::missions::kBuff), 1);
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    EXPECT_EQ(lockOn->FollowTarget(), nullptr);
    EXPECT_EQ(BannerText(), PizzaQuest::kPickupText);
    // Stops half a second short of the pause; the later 0.75 seconds lead a quarter second past
    // it. Until then the banner keeps the pickup text and no customer is out.
    Run(PizzaQuest::kCustomerPause - 0.5f);
    EXPECT_FALSE(quest->isCustomerShow);
    EXPECT_FALSE(Customer(0)->gameObject()->activeSelf());
    Run(0.75f);

    ASSERT_TRUE(quest->isCustomerShow);
    // Three spots less the one used. Had both colliders started the pause, a second customer's
    // spot would be missing too. Spot 0 is 70 from the pickup, against 100 for spot 1 and 180 for
    // spot 2.
    EXPECT_EQ(quest->listCustomerPoints.size(), 2u);  // taken once
    EXPECT_TRUE(Customer(0)->gameObject()->activeSelf());
    EXPECT_EQ(Customer(0)->position(), (Vector3{0, 0, 90}));
    EXPECT_NEAR(Yaw(Customer(0)), 90, 1e-3f);
    EXPECT_FALSE(Customer(1)->gameObject()->activeSelf());
    EXPECT_EQ(arrow->targetPoint.get(), Customer(0)->gameObject());
    EXPECT_EQ(quest->targetable->transform()->position(), Customer(0)->position());
    EXPECT_EQ(BannerText(), "Deliver pizza to customers (0/3)");
    const float full = PizzaQuest::kDeliverySeconds;
    EXPECT_NEAR(banner->timeCount, full, 0.5f);
    Run(10.0f);
    EXPECT_NEAR(banner->timeCount, full - 10.0f, 0.5f);  // one countdown, not two

    // Served from above and aside: the customer turns towards the hero in yaw only.
    MoveHero(Customer(0)->position() + Vector3{1, 1.5f, 0});
    EXPECT_TRUE(Citizen(0)->isDone);
    EXPECT_FALSE(Citizen(0)->indicator->activeSelf());
    EXPECT_EQ(pool->SpawnedCount(::missions::kBuff), 1);  // the pickup's one went back
    // The hero stands on the customer's +x side, which is yaw 90. He is also 1.5 higher, and the
    // flat forward vector in the next check shows that the customer does not tilt up to him.
    EXPECT_NEAR(Yaw(Customer(0)), 90, 1e-3f);
    EXPECT_NEAR(Customer(0)->forward().y, 0, 1e-4f);
    EXPECT_TRUE(Customer(0)->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        CitizenPizza::kServedState));
    EXPECT_EQ(BannerText(), "Deliver pizza to customers (1/3)");
    // The next spot is chosen from where the hero is now: from z 90, spot 2 is 110 away and spot 1
    // is 170 away.
    EXPECT_EQ(Customer(1)->position(), (Vector3{0, 0, 200}));
    EXPECT_EQ(arrow->targetPoint.get(), Customer(1)->gameObject());
    EXPECT_EQ(lockOn->FollowTarget(), quest->targetable.get());

    // A second touch of a served customer counts nothing.
    MoveHero({50, 0, 50});
    // The hero went away first because a new enter is needed; staying inside the trigger would not
    // test a second touch.
    Serve(0);
    EXPECT_EQ(BannerText(), "Deliver pizza to customers (1/3)");

    // Two "Player" colliders on a customer in one step count once.
    sidekick->transform()->position(Customer(1)->position());
    Serve(1);
    EXPECT_EQ(BannerText(), "Deliver pizza to customers (2/3)");
    EXPECT_EQ(Customer(2)->position(), (Vector3{0, 0, -80}));
    EXPECT_TRUE(quest->listCustomerPoints.empty());

    // The last one: success in the frame after.
    hero.root->transform()->position(Customer(2)->position());
    // MoveHero steps two frames and could run past the moment wanted here. Stepping until the
    // customer is done stops in the frame before the quest declares success.
    ASSERT_TRUE(StepUntilTrue([&] { return Citizen(2)->isDone; }, 10));
    EXPECT_EQ(BannerText(), "Deliver pizza to customers (3/3)");
    EXPECT_FALSE(quest->isDone);
    EXPECT_TRUE(box->activeSelf());
    StepFrames(1);
    EXPECT_TRUE(quest->isDone);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    // Success shows its panel first and leaves the quest standing until kDestroyDelay has passed;
    // the second run covers the rest of that time.
    Run(2.5f);
    EXPECT_TRUE(Succeeded());
    EXPECT_TRUE(questObject.alive());
    Run(PizzaQuest::kDestroyDelay - 2.5f);
    EXPECT_FALSE(questObject.alive());
    EXPECT_EQ(lockOn->CurrentTarget(), nullptr);  // its target went with the quest
}

TEST_F(PizzaQuestTest, ACustomerWithoutAFreeSpotInReachStandsWhereTheTemplatePlacedIt) {
    MakeQuest({{{0, 0, 20}}}, {{{0, 0, 1500}}});
    StepFrames(2);
    PickUp();
    // The one spot is 1480 away from the pickup at z 20 and so out of reach. The customer appears
    // all the same, and the spot is not used up.
    EXPECT_TRUE(Customer(0)->gameObject()->activeSelf());
    EXPECT_EQ(Customer(0)->position(), (Vector3{-500, 0, 0}));
    EXPECT_EQ(quest->listCustomerPoints.size(), 1u);  // still free
    EXPECT_EQ(arrow->targetPoint.get(), Customer(0)->gameObject());
}

TEST_F(PizzaQuestTest, TimeUpAtEitherStageHidesTheBagAndRemovesTheQuestWithItsCalls) {
    struct Case {
        const char* name;
        float pickUpAt;  // seconds into the mission the hero picks up; below 0: never
        float wait;      // then, until past time-up
    };
    // Each case lets time run out with different work pending: nothing picked up, the first
    // customer about to appear, and a delivery under way.
    const Case cases[] = {
        {"pickup stage", -1, PizzaQuest::kPickupSeconds + 1},
        // The pickup half a second before time-up: the first customer is still pending.
        {"pause", PizzaQuest::kPickupSeconds - 0.5f, 1},
        {"delivery stage", 5, PizzaQuest::kDeliverySeconds + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuest({{{0, 0, 20}}}, {{{0, 0, 90}}, {{0, 0, 100}}, {{0, 0, 110}}});
        StepFrames(2);
        if (c.pickUpAt >= 0) {
            Run(c.pickUpAt);
            MoveHero(pickup->transform()->position());
            // Makes sure that the bag was out, so that finding it hidden after time-up means
            // something.
            ASSERT_TRUE(box->activeSelf());
        }
        Run(c.wait);
        EXPECT_FALSE(questObject.alive());
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(lockOn->CurrentTarget(), nullptr);
        Run(2.5f);  // a pending first customer would reopen the banner here
        EXPECT_TRUE(Failed());
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        // The panel belongs to the hub, and left open it would satisfy the next case's check at
        // once.
        hub->missionFailed->gameObject()->SetActive(false);
        // Back to the start, so the next quest measures from the same point and its pickup gets a
        // new enter.
        MoveHero({});
    }
}

TEST_F(PizzaQuestTest, ThePhoneCallReopensThePickupStageWithBothCameras) {
    GameObject* hubCamera = Put("MissionCamera", {}, nullptr, false);
    hub->missionCamera = hubCamera;
    MakeQuest({{{0, 0, 20}}}, {});
    StepFrames(2);
    // Lets the countdown move on, so that the full time read after the call shows that it was
    // started again.
    Run(30);
    quest->OnShowMission();
    EXPECT_EQ(BannerText(), PizzaQuest::kPickupText);
    EXPECT_EQ(banner->timeCount, PizzaQuest::kPickupSeconds);
    EXPECT_TRUE(hubCamera->activeSelf());
    EXPECT_TRUE(quest->pizzaCamera->activeSelf());
    quest->OnEndShowMission();
    EXPECT_FALSE(hubCamera->activeSelf());
    EXPECT_FALSE(quest->pizzaCamera->activeSelf());
}

}  // namespace
