// The gameplay scene's hub, hero and HUD as the content builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/hero/HeroTemplates.h"
#include "content/hero/SpiderAbilities.h"
#include "content/hud/GameplayHud.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vRopeController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/ButtonSpeedUp.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/vJoyStick.h"
#include "hero/vLandingRoll.h"
#include "hero/vPlayerController.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/tpc/FreeClimbAction.h"
#include "packages/tpc/HitDamageParticle.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "tests/content/ContentFixture.h"
#include "world/CrimeBus.h"
#include "world/DoorScripts.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/HudButtons.h"
#include "world/LookAtPlayer.h"
#include "world/PopupSetting.h"
#include "world/TriggerHook.h"
#include "world/vPhoneCall.h"

namespace {

using Key = GameInput::LISTKEY;

// Adds a way to test HUD buttons by the key they write, apart from what the hero would do with it.
// The tests load the scene themselves, as some need only the templates or the class registry.
class NightSceneTest : public ContentFixture {
protected:
    // The hero's key readers (its input and abilities; not the controller) switched off or on,
    // so that a press stays in the table for the test to read.
    void HoldHeroReaders(bool hold) {
        // The cast yields null for parts that are not the motor, and those are switched; the motor
        // keeps running so the body stays under control. Releasing sets the others to enabled
        // whatever they were before, so a part that a test turned off itself comes back on.
        for (auto* part : hub->player->gameObject()->GetComponents<tpc::TpcBehaviour>())
            if (!dynamic_cast<tpc::ThirdPersonMotor*>(part)) part->enabled(!hold);
    }
    // Holds the button for a frame; the key it wrote, read held.
    bool PressWrites(const std::string& path, Key key) {
        // The readers must be off before the press, since one of them could take the key before
        // the test looks at it.
        HoldHeroReaders(true);
        // A guard whose destructor switches the readers back on however the function is left, so
        // that a later step of the test isn't played with a deaf hero.
        struct Resume {
            NightSceneTest* test;
            ~Resume() { test->HoldHeroReaders(false); }
        } resume{this};
        std::string error;
        EXPECT_TRUE(InputSimulator::PointerDown(path, &error)) << path << ": " << error;
        // One frame for the button to pass the press on to the key table.
        StepFrames(1);
        // Read while the pointer is still down; after PointerUp the answer would be about the
        // release.
        const bool held = GameInput::GetKeyPress(key);
        InputSimulator::PointerUp(path);
        StepFrames(1);
        // Checked with the readers still off, so the key was cleared by the button's release and
        // not used up by the hero.
        EXPECT_FALSE(GameInput::GetKeyPress(key)) << path << " released";
        return held;
    }
};

// Follows the references between hub, hero, HUD and camera and mostly compares identity, as a
// reference to the wrong object would pass a plain null check.
TEST_F(NightSceneTest, TheHubHoldsTheHeroHudStickCameraAndCar) {
    LoadNight();
    ASSERT_NE(GameInput::instance.get(), nullptr);
    vPlayerController* hero = hub->player;
    ASSERT_NE(hero, nullptr);
    // Both hang from the hero's pevis and so move with him without code of their own.
    EXPECT_EQ(hub->trafficTarget->parent(), hero->pevis.get());
    EXPECT_EQ(hub->minimapCamera->parent(), hero->pevis.get());
    EXPECT_EQ(hub->mainCamera->GetComponent<tpc::ThirdPersonCamera>()->mainTarget.get(),
              hero->transform());
    // The spider is the hero at the start, so his HUD is the current one and the only one of the
    // two that is active.
    EXPECT_EQ(hub->characterUI.get(), hub->uiSpider.get());
    EXPECT_TRUE(hub->uiSpider->activeSelf());
    EXPECT_FALSE(hub->uiIron->activeSelf());
    // Looks at both HUD roots, the inactive iron one included, since ChangeHero can bring either
    // up.
    for (GameObject* root : {hub->uiSpider.get(), hub->uiIron.get()}) {
        auto* buttons = root->GetComponent<PlayerButtonController>();
        ASSERT_NE(buttons, nullptr) << root->name();
        ASSERT_NE(buttons->damageUI.get(), nullptr);
        auto controller = buttons->damageUI->runtimeAnimatorController();
        EXPECT_NE(controller->layers()[0]->stateMachine()->FindState("DamageImage"), nullptr);
    }
    // The lookup by the base class also finds a derived component; the cast then proves that the
    // iron HUD carries the derived controller and not the plain one.
    EXPECT_NE(dynamic_cast<IronheroButtonController*>(
                  hub->uiIron->GetComponent<PlayerButtonController>()),
              nullptr);
    EXPECT_EQ(hub->uiSpider->GetComponent<PlayerButtonController>()->player.get(), hero);
    ASSERT_NE(hub->joyStick.get(), nullptr);
    EXPECT_NE(hub->joyStick->GetComponent<OnScreenJoystick>(), nullptr);
    EXPECT_NE(hub->joyStick->GetComponent<vJoyStick>(), nullptr);
    GameObject* door = GameObject::Find("World/Car/Door");
    ASSERT_NE(door, nullptr);
    // The door points to the whole car, not to its own object.
    EXPECT_EQ(door->GetComponent<DoorScripts>()->root.get(), GameObject::Find("World/Car"));
    for (auto* ref : {&hub->imgHP, &hub->imgExp}) EXPECT_NE(ref->get(), nullptr);
    EXPECT_EQ(hub->textLevel->text(), "1");
}

// Runs one table of button paths and keys per hero. The second table needs the iron hero in play,
// as his HUD is hidden until then.
TEST_F(NightSceneTest, TheHudButtonsWriteTheirKeys) {
    LoadNight();
    const struct {
        const char* path;
        Key key;
    } spider[] = {
        {"HUD/uiSpider/BtAttack", Key::ATTACK}, {"HUD/uiSpider/BtJump", Key::JUMP},
        {"HUD/uiSpider/BtRoll", Key::ROLL},     {"HUD/uiSpider/BtRope", Key::SWING},
        {"HUD/uiSpider/BtSkill2", Key::SKILL2}, {"HUD/uiSpider/BtCrouch", Key::CROUCH},
    };
    // Waits for the ground first, because the readers are off during each press and the hero
    // should not be left falling meanwhile.
    ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    hub->level = 2;  // the skill-2 button shows from level 2
    // The HUD needs a frame to react to the new level; without it the skill-2 button could still
    // be hidden when it is pressed.
    StepFrames(1);
    // A button that fails does not stop the loop, so the others are still tried.
    for (const auto& c : spider) EXPECT_TRUE(PressWrites(c.path, c.key)) << c.path;

    hub->ChangeHero("iron");
    // Gives the HUD change two frames. PressWrites reads the hub's player on each call, so from
    // here it holds the iron hero's readers.
    StepFrames(2);
    const struct {
        const char* path;
        Key key;
    } iron[] = {
        {"HUD/uiIron/BtAttack", Key::ATTACK}, {"HUD/uiIron/BtSpeed", Key::SPEED},
        {"HUD/uiIron/BtSlow", Key::SLOW},     {"HUD/uiIron/BtEscape", Key::ESCAPE},
        {"HUD/uiIron/BtLaser", Key::LASER},   {"HUD/uiIron/BtRocket", Key::SHOOT},
        {"HUD/uiIron/BtFly", Key::FLY},
    };
    for (const auto& c : iron) EXPECT_TRUE(PressWrites(c.path, c.key)) << c.path;
}

// Takes the popup through a full round of closed, open and closed again, and then checks the parts
// that wait for a bus or a rooftop.
TEST_F(NightSceneTest, TheSettingsPopupTheBusButtonsAndTheRoofZonesAreInPlace) {
    LoadNight();
    // The popup's first start applied the defaults and closed it; its button pauses the game.
    EXPECT_FALSE(InputSimulator::IsShown("HUD/PopupSetting"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The seated opening pose sets the far clip after the first frame, over the graphic setting.
    EXPECT_FLOAT_EQ(hub->mainCamera->farClipPlane(), vPhoneCall::kMainCameraFar);
    // A tap that finds no button ends the test, as the checks after it would only repeat the same
    // failure.
    ASSERT_TRUE(InputSimulator::Tap("HUD/BtSetting"));
    StepFrames(2);
    EXPECT_TRUE(InputSimulator::IsShown("HUD/PopupSetting"));
    // The scale is compared with the popup's own constant, so changing the pause value needs no
    // change here.
    EXPECT_FLOAT_EQ(Time::timeScale(), PopupSetting::kPauseScale);
    ASSERT_TRUE(InputSimulator::Tap("HUD/PopupSetting/BtResume"));
    // Steps are counted in frames, so the popup gets its two even though the game time is still at
    // the pause scale.
    StepFrames(2);
    EXPECT_FALSE(InputSimulator::IsShown("HUD/PopupSetting"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // Switched on by hand to bring the buttons into view without first playing a bus chase; the
    // frame after it lets them start.
    hub->btHookCar->SetActive(true);
    hub->btKickCar->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(PressWrites("HUD/BtHookCar", Key::HOOK));
    EXPECT_TRUE(PressWrites("HUD/BtKickCar", Key::KICK));
    auto* gauge = hub->btStopCar->GetComponent<StopCarButton>();
    ASSERT_NE(gauge, nullptr);
    // The gauge needs two separate images: the same one set twice fails, and so do two unset ones.
    EXPECT_NE(gauge->process.get(), gauge->process1.get());
    auto* wind = hub->wind->GetComponent<SpeedWind>();
    ASSERT_NE(wind, nullptr);
    // A wind image left on the shared default material would be drawn like any plain image, so it
    // must have another.
    EXPECT_NE(wind->wind->material(), Graphic::defaultGraphicMaterial());
    EXPECT_NE(GameObject::Find("HUD/uiSpider/BtRope")->GetComponent<RopeButton>(), nullptr);

    int roofs = 0;
    for (TriggerHook* zone : Object::FindObjectsOfType<TriggerHook>()) {
        if (zone->isCar) continue;
        ++roofs;
        // The marker is looked up as the first child, so the order of the zone's children is part
        // of the check.
        EXPECT_EQ(zone->transform()->GetChild(0)->name(), "Marker");
        // The listener is saved in the event by method name and has to be entry 0; renaming the
        // method or putting another listener before it fails here.
        EXPECT_EQ(zone->onStay.GetPersistentMethodName(0), "OnStayPlayerTrigger");
    }
    EXPECT_GE(roofs, 2);
}

// Checks the route and the template first, then puts a bus into the loaded scene, where it can
// find the route, and watches it start.
TEST_F(NightSceneTest, TheBusTemplateCarriesItsPartsAndTheSceneItsRoute) {
    LoadNight();
    CrimeBusPoint* route = hub->crimeBusPoint;
    ASSERT_NE(route, nullptr);
    // Entries count from 0, so entry 45 exists only from a size of 46.
    EXPECT_GE(route->listPoint.size(), 46u);  // the tutorial starts at entry 45
    // With two links, a bus that arrives by one still has another to leave by.
    for (const Ref<ConnectedPoint>& p : route->listPoint) EXPECT_GE(p->points.size(), 2u);
    ObjectTemplate* busTemplate = Resources::LoadTemplate("CrimeBus");
    const auto& missions = hub->gameMission->missionPrefab;
    // Compares the template's address, so the mission list must hold the very object that loading
    // by name returns, not an equal one.
    EXPECT_TRUE(std::any_of(missions.begin(), missions.end(),
                            [&](const Ref<ObjectTemplate>& m) { return m.get() == busTemplate; }));

    GameObject* root = Object::Instantiate(busTemplate, Vector3{0, 0, 0}, Quaternion::identity);
    auto* bus = root->GetComponent<CrimeBus>();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(bus->hook.get(), nullptr);
    // The hook zone is a direct child of the bus and therefore travels with it.
    EXPECT_EQ(bus->hook->transform()->parent(), root->transform());
    EXPECT_TRUE(bus->hook->isCar);
    // A bus zone reaches further than 18, so that it can be entered while the bus is still some
    // way off.
    EXPECT_GT(bus->hook->GetComponent<SphereCollider>()->radius(), 18.0f);
    ASSERT_NE(bus->busCam.get(), nullptr);
    EXPECT_NE(bus->busCam->GetComponent<LookAtPlayer>(), nullptr);
    EXPECT_NE(bus->webL.get(), nullptr);
    EXPECT_NE(bus->webR.get(), nullptr);
    EXPECT_NE(bus->trailView.get(), nullptr);
    EXPECT_NE(bus->smokeView.get(), nullptr);
    EXPECT_NE(bus->targetPoint.get(), nullptr);
    ASSERT_NE(bus->breakDoor.get(), nullptr);
    // The door needs a body of its own to come away from the bus under physics.
    EXPECT_NE(bus->breakDoor->GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(bus->driver.get(), nullptr);
    EXPECT_NE(bus->driver->gameObject()->GetComponent<Animator>(), nullptr);
    // The skeleton's root bone has to be the driver's first child, and the name must match
    // exactly, prefix included.
    EXPECT_EQ(bus->driver->GetChild(0)->name(), "mixamorig:Hips");
    // Frames for the new object's start and first update, which set the fields read next.
    StepFrames(2);
    // A mission bus starts at a waypoint and drives.
    EXPECT_TRUE(bus->isInit);
    EXPECT_NE(bus->nextPoint.get(), nullptr);
}

// Builds each hero straight from its template without loading the scene, so the bindings have to
// come from the template and not from the hub.
TEST_F(NightSceneTest, HeroTemplatesCarryTheRootAndTheirBindings) {
    for (const char* path : {content::hero::kSpiderHero, content::hero::kIronHero}) {
        SCOPED_TRACE(path);
        GameObject* hero = Object::Instantiate(Resources::LoadTemplate(path));
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->tag(), "Player");
        EXPECT_NE(hero->GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_NE(hero->GetComponent<vLandingRoll>(), nullptr);
        auto* root = hero->GetComponent<vPlayerController>();
        ASSERT_NE(root, nullptr);
        // Asserted together because the lines below dereference several of them; a null one stops
        // the test instead of crashing it.
        ASSERT_TRUE(root->cc && root->tpInput && root->pevis && root->girl && root->jetFlame &&
                    root->jetFlame1);
        EXPECT_FALSE(root->girl->activeSelf());
        // Entry 0 of the ground event has to call this same hero's root: a binding to another
        // instance would have the right method name and still fail.
        EXPECT_EQ(root->cc->onGrounded.GetPersistentTarget(0), root);
        EXPECT_EQ(root->cc->onGrounded.GetPersistentMethodName(0), "OnEnterGround");
        EXPECT_EQ(root->cc->onDead.GetPersistentMethodName(0), "OnDead");
        auto controller = hero->GetComponent<Animator>()->runtimeAnimatorController();
        auto* machine = controller->layers()[0]->stateMachine();
        for (const char* state : {"Free Movement", "LandingRoll", "Falling"})
            EXPECT_NE(machine->FindState(state), nullptr) << state;
        // A state's tag is apart from its name, and code that asks by tag would not recognise the
        // state without it.
        EXPECT_EQ(machine->FindState("Falling")->tag(), "fall");
        Object::Destroy(hero);
    }
}

TEST_F(NightSceneTest, TheSpiderZipsToARooftopAndTheSceneHoldsTheRopeWorld) {
    LoadNight();
    GameObject* hero = hub->player->gameObject();
    auto* rope = hero->GetComponent<vRopeController>();
    auto* hook = hero->GetComponent<vHookController>();
    ASSERT_TRUE(rope && hook && hero->GetComponent<vStopCarController>());
    EXPECT_EQ(rope->ropeForce, content::hero::kSpiderRopeForce);
    // The rope and the hook must share one controller on the same hero, not merely each have one.
    EXPECT_EQ(rope->hookController.get(), hook);
    EXPECT_TRUE(rope->springRope && hook->springRopeL && hook->springRopeR);
    // climbLayer is a mask while kClimbLayer is an index, hence the shift: layer 8 would give 256.
    // The wall's own layer is compared with the plain index further down.
    EXPECT_EQ(hero->GetComponent<tpc::FreeClimbAction>()->climbLayer,
              1 << content::hero::kClimbLayer);
    EXPECT_NE(hero->GetComponent<tpc::HitDamageParticle>(), nullptr);
    auto* machine =
        hero->GetComponent<Animator>()->runtimeAnimatorController()->layers()[0]->stateMachine();
    for (const char* state : {"_rope", "_swin0", "_swin3", "WebLand", "WebAir"})
        EXPECT_NE(machine->FindState(state), nullptr) << state;
    EXPECT_EQ(machine->FindState("WebAir")->tag(), tpc::ThirdPersonMotor::kCustomActionTag);
    EXPECT_NE(hub->numberPrefab.get(), nullptr);
    for (const char* path : {"World/RooftopA/HookPoint", "World/RooftopB/HookPoint",
                             "World/MovingPlatform/HookPoint", "World/ClimbWall", "World/Dummy"})
        EXPECT_NE(GameObject::Find(path), nullptr) << path;
    EXPECT_EQ(GameObject::Find("World/ClimbWall")->layer(), content::hero::kClimbLayer);
    GameObject* iron = Object::Instantiate(Resources::LoadTemplate(content::hero::kIronHero));
    EXPECT_NE(iron->GetComponent<vFreeFlyingMelee>(), nullptr);
    // Removed again before the zip, so that only the hub's hero is in the scene for it.
    Object::Destroy(iron);

    // A press of the hook button on a rooftop point: the web state's event throws, the pull
    // and the seat follow.
    ASSERT_TRUE(
        StepUntilTrue([&] { return hook->IsAvailable() && hub->player->cc->isGrounded; }, 300));
    hub->btHook->SetActive(true);
    GameObject* point = GameObject::Find("World/RooftopA/HookPoint");
    hub->OnHookClick(point);
    ASSERT_TRUE(StepUntilTrue(
        [&] { return hook->HookState() == vHookController::HookStateType::Sit; }, 600));
    // The seat is the hook point itself, so the hero's position has to match it almost exactly;
    // stopping somewhere near on the roof is not enough.
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), point->transform()->position()),
              1e-3f);
    // The moving platform carries its point.
    GameObject* platform = GameObject::Find("World/MovingPlatform");
    // A copy taken before the frames run, so it keeps the old place while the platform moves. Only
    // the start and the end are compared, not the path between.
    const Vector3 before = platform->transform()->position();
    StepFrames(30);
    EXPECT_GT(Vector3::Distance(platform->transform()->position(), before), 0.5f);
}

// Reads the order from the class registry, so no scene is needed. A higher number runs later, and
// the comparison is strict because equal numbers promise no order. The derived iron controller is
// listed separately, as it is registered as a class of its own.
TEST_F(NightSceneTest, TheHudRunsAfterTheHeroInEachFrame) {
    for (int order : {ClassRegistry::Of<PlayerButtonController>().executionOrder(),
                      ClassRegistry::Of<IronheroButtonController>().executionOrder(),
                      ClassRegistry::Of<ButtonSpeedUp>().executionOrder()})
        EXPECT_GT(order, ClassRegistry::Of<vPlayerController>().executionOrder());
}

}  // namespace
