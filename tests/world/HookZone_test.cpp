/*
 * Checks trigger zones that let the hero hook onto something, and the bus variant that also slows
 * time while the hero is near. SetUp builds a hero with a recording hook controller and a hub
 * holding the camera, HUD and buttons; Zone adds the trigger under test. Tests move the hero with
 * HeroAt, which steps frames so that physics and the zone can react, then read the time scale, the
 * buttons and the recorded hooks.
 */
#include "world/TriggerHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "hero/abilities/vHookController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchKeys.h"
#include "world/GameManager.h"

namespace {

using Key = GameInput::LISTKEY;

// Kept outside the fixture because the recorder is created by AddComponent and has no link to the
// test. SetUp clears it, or hooks from an earlier test would be counted.
std::vector<std::string> hooks;

// Stands in for the hero's hook ability, so a test sees which zone fired and whether it passed the
// car flag, without a real hook running.
class HookRecorder final : public vHookController {
public:
    void OnHookClick(GameObject* hook, bool isCar) override {
        hooks.push_back(hook->name() + (isCar ? " car" : ""));
    }
};

class HookZoneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hooks.clear();
        keys = herotest::MakeKeyTable();
        hero = herotest::MakeHero({0, 0, 0}, "Hero", true);
        // A kinematic body is not moved by gravity or contacts, so the hero stays at the exact
        // distance a test chose.
        hero.root->GetComponent<Rigidbody>()->isKinematic(true);
        hero.root->AddComponent<HookRecorder>();
        hub = herotest::MakeHub(hero.pc);
        GameObject* camera = GameObject::Create("MainCamera");
        // From here the unrotated camera looks along +z, towards the zones placed near the origin.
        camera->transform()->position({0, 0, -100});
        hub->mainCamera = camera->AddComponent<Camera>();
        hub->lockOnTarget = camera->AddComponent<LockOnCamera>();
        // The hub takes its HUD from uiSpider when it starts.
        hub->uiSpider = hub->characterUI = GameObject::Create("uiSpider");
        RectTransform* stick = RectTransform::Create("Joystick");
        stick->gameObject()->AddComponent<OnScreenJoystick>();
        hub->joyStick = stick->gameObject();
        hub->btHook = Hidden("BtHook");
        hub->btHookCar = Hidden("BtHookCar");
    }

    static GameObject* Hidden(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        return g;
    }

    // A zone of trigger radius 20 at `position` with its marker.
    TriggerHook* Zone(const char* name, Vector3 position, bool isCar) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(position);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius(20.0f);
        sphere->isTrigger(true);
        // The marker is the zone's first child, which the takedown test finds with GetChild(0).
        // Parenting without keeping the world position leaves it at the zone's centre.
        GameObject* marker = GameObject::Create("Marker");
        marker->transform()->SetParent(g->transform(), false);
        auto* zone = g->AddComponent<TriggerHook>();
        // Set before any frame runs, so the zone's first update already sees which kind it is.
        zone->isCar = isCar;
        return zone;
    }

    void HeroAt(Vector3 position) {
        hero.root->transform()->position(position);
        StepFrames(3);
    }

    GameInput* keys = nullptr;
    herotest::Hero hero;
    GameManager* hub = nullptr;
};

TEST_F(HookZoneTest, TheHookKeyActsOnlyInTheZoneThatHoldsTheHero) {
    TriggerHook* near = Zone("Near", {0, 0, 5}, false);
    TriggerHook* far = Zone("Far", {200, 0, 0}, false);
    hub->btHook->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(near->player.get(), hero.root);
    // The far zone lies 200 units away, well outside its radius of 20, yet it runs in the same
    // frames when the key is pressed.
    EXPECT_EQ(far->player.get(), nullptr);

    touchkeys::Press(Key::HOOK);
    StepFrames(2);
    EXPECT_EQ(hooks, std::vector<std::string>{"Near"});

    // Out of both zones: the key is left alone.
    HeroAt({100, 0, 100});
    EXPECT_EQ(near->player.get(), nullptr);
    touchkeys::Down(Key::HOOK);
    StepFrames(2);
    EXPECT_EQ(hooks.size(), 1u);
    // The key is still pressed, so a zone without the hero must not consume it and take it from
    // another reader.
    EXPECT_TRUE(GameInput::GetKeyPress(Key::HOOK));
}

TEST_F(HookZoneTest, TheStayBindingDecidesTheHookButtonForTheHeroOnly) {
    TriggerHook* roof = Zone("Roof", {0, 0, 5}, false);
    // The handler is bound by name, so renaming the method without changing this string would
    // break the binding.
    roof->onStay.AddPersistentListener(roof, "OnStayPlayerTrigger");
    // A car staying in the zone, the hero outside and the hook out of view.
    hub->mainCamera->transform()->rotation(Quaternion::Euler(0, 180, 0));
    hero.root->transform()->position({100, 0, 100});
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<SphereCollider>();
    car->AddComponent<Rigidbody>()->isKinematic(true);
    hub->btHook->SetActive(true);
    StepFrames(3);
    EXPECT_TRUE(hub->btHook->activeSelf());

    HeroAt({0, 0, 0});
    EXPECT_FALSE(hub->btHook->activeSelf());
    hub->mainCamera->transform()->rotation(Quaternion::identity);
    StepFrames(2);
    EXPECT_TRUE(hub->btHook->activeSelf());
}

// The bus zone's band, walked through in order: distance, then scale and hook-the-bus button.
TEST_F(HookZoneTest, TheBusZoneSlowsNearerThanFifteenAndFreesBeyondEighteen) {
    TriggerHook* bus = Zone("Bus", {0, 0, 0}, true);
    struct Step {
        float distance;
        float scale;
        bool hookCar;
    };
    // The order matters, because the zone remembers whether it is slowing. From outside, 16 does
    // nothing; 14.9 starts the slowdown; 17 and 18 keep it; 18.1 ends it. All five distances lie
    // within the trigger radius of 20, so it is the distance and not a trigger exit that frees the
    // hero.
    const std::vector<Step> walk{
        {16, 1, false}, {14.9f, 0.1f, true}, {17, 0.1f, true}, {18, 0.1f, true}, {18.1f, 1, false}};
    for (const Step& s : walk) {
        HeroAt({s.distance, 0, 0});
        SCOPED_TRACE(s.distance);
        EXPECT_FLOAT_EQ(Time::timeScale(), s.scale);
        // At scale 0.1 the physics step is 0.002 s, so physics keeps the same step per scaled
        // second.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * s.scale);
        EXPECT_EQ(hub->btHookCar->activeSelf(), s.hookCar);
        EXPECT_EQ(hub->characterUI->activeSelf(), !s.hookCar);
        EXPECT_EQ(hub->joyStick->activeSelf(), !s.hookCar);
    }
    // Walking out of the band ends the slowdown but does not use up the zone.
    EXPECT_TRUE(bus->isActive);
}

TEST_F(HookZoneTest, ARidingHeroOrAnInactiveZoneLeavesTheTimeAlone) {
    TriggerHook* bus = Zone("Bus", {0, 0, 0}, true);
    GameObject* seat = GameObject::Create("Seat");
    // Having a parent is what marks the hero as riding; at distance 5 a hero on foot would be
    // slowed.
    hero.root->transform()->SetParent(seat->transform());
    HeroAt({5, 0, 0});
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    hero.root->transform()->SetParent(nullptr);
    // Set before the next frame, since the hero is now on foot at distance 5 and one update of an
    // active zone would slow time.
    bus->isActive = false;
    StepFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->btHookCar->activeSelf());
}

TEST_F(HookZoneTest, HookingTheBusRestoresTimeAndRetiresTheZone) {
    TriggerHook* bus = Zone("Bus", {0, 0, 0}, true);
    GameObject* target = GameObject::Create("BusTarget");
    hub->lockOnTarget->SetFollowTarget(target->AddComponent<LockOnTarget>());
    HeroAt({10, 0, 0});
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.1f);
    // An attack held from before the hook must be released by the takedown, as checked below.
    GameInput::OnButtonDown(Key::ATTACK);
    touchkeys::Press(Key::HOOK);
    StepFrames(2);
    EXPECT_EQ(hooks, std::vector<std::string>{"Bus car"});
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(bus->isActive);
    EXPECT_FALSE(bus->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(hub->btHookCar->activeSelf());
    EXPECT_FALSE(GameInput::GetKeyPress(Key::ATTACK));
    EXPECT_EQ(hub->lockOnTarget->FollowTarget(), nullptr);
    // The takedown gives the HUD back; the retired zone slows nothing any more.
    EXPECT_FALSE(hub->characterUI->activeSelf());
    // Distance 5 is well inside the band, so unchanged time proves that the zone is retired.
    HeroAt({5, 0, 0});
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Leaving the zone, or the zone going, while it holds the game slowed gives everything back.
TEST_F(HookZoneTest, LeavingOrLosingASlowedBusZoneRestoresTimeAndTheHud) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "left");
        TriggerHook* bus = Zone("Bus", {0, 0, 0}, true);
        HeroAt({10, 0, 0});
        ASSERT_FLOAT_EQ(Time::timeScale(), 0.1f);
        if (destroy) {
            Object::Destroy(bus->gameObject());
            StepFrames(1);
        } else {
            // One jump takes the hero out of the trigger without stopping between 18 and 20, so
            // the exit itself has to restore everything.
            HeroAt({0, 0, 300});
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
        EXPECT_TRUE(hub->characterUI->activeSelf());
        EXPECT_TRUE(hub->joyStick->activeSelf());
        EXPECT_FALSE(hub->btHookCar->activeSelf());
        // Removes the zone that was merely left, so the second pass has a single bus zone to
        // measure.
        if (!destroy) Object::Destroy(bus->gameObject());
        HeroAt({0, 0, 0});
    }
}

}  // namespace
