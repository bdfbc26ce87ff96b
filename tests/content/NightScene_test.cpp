// The gameplay scene's hub, hero and HUD as the content builds them.
#include <gtest/gtest.h>

#include <string>

#include "content/hero/HeroTemplates.h"
#include "content/hud/GameplayHud.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/input/ButtonSpeedUp.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/vJoyStick.h"
#include "hero/vLandingRoll.h"
#include "hero/vPlayerController.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "tests/content/ContentFixture.h"
#include "world/DoorScripts.h"
#include "world/GameManager.h"

namespace {

using Key = GameInput::LISTKEY;

class NightSceneTest : public ContentFixture {
protected:
    void LoadNight() {
        SceneManager::LoadScene(content::kGameplayScene);
        StepFrames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
        hub = GameManager::Instance;
        ASSERT_NE(hub, nullptr);
    }
    // Holds the button for a frame; the key it wrote, read held.
    bool PressWrites(const std::string& path, Key key) {
        std::string error;
        EXPECT_TRUE(InputSimulator::PointerDown(path, &error)) << path << ": " << error;
        StepFrames(1);
        const bool held = GameInput::GetKeyPress(key);
        InputSimulator::PointerUp(path);
        StepFrames(1);
        EXPECT_FALSE(GameInput::GetKeyPress(key)) << path << " released";
        return held;
    }
    GameManager* hub = nullptr;
};

TEST_F(NightSceneTest, TheHubHoldsTheHeroHudStickCameraAndCar) {
    LoadNight();
    ASSERT_NE(GameInput::instance.get(), nullptr);
    vPlayerController* hero = hub->player;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hub->trafficTarget->parent(), hero->pevis.get());
    EXPECT_EQ(hub->minimapCamera->parent(), hero->pevis.get());
    EXPECT_EQ(hub->mainCamera->GetComponent<tpc::ThirdPersonCamera>()->mainTarget.get(),
              hero->transform());
    EXPECT_EQ(hub->characterUI.get(), hub->uiSpider.get());
    EXPECT_TRUE(hub->uiSpider->activeSelf());
    EXPECT_FALSE(hub->uiIron->activeSelf());
    for (GameObject* root : {hub->uiSpider.get(), hub->uiIron.get()}) {
        auto* buttons = root->GetComponent<PlayerButtonController>();
        ASSERT_NE(buttons, nullptr) << root->name();
        ASSERT_NE(buttons->damageUI.get(), nullptr);
        auto controller = buttons->damageUI->runtimeAnimatorController();
        EXPECT_NE(controller->layers()[0]->stateMachine()->FindState("DamageImage"), nullptr);
    }
    EXPECT_NE(dynamic_cast<IronheroButtonController*>(
                  hub->uiIron->GetComponent<PlayerButtonController>()),
              nullptr);
    EXPECT_EQ(hub->uiSpider->GetComponent<PlayerButtonController>()->player.get(), hero);
    ASSERT_NE(hub->joyStick.get(), nullptr);
    EXPECT_NE(hub->joyStick->GetComponent<OnScreenJoystick>(), nullptr);
    EXPECT_NE(hub->joyStick->GetComponent<vJoyStick>(), nullptr);
    GameObject* door = GameObject::Find("World/Car/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetComponent<DoorScripts>()->root.get(), GameObject::Find("World/Car"));
    for (auto* ref : {&hub->imgHP, &hub->imgExp}) EXPECT_NE(ref->get(), nullptr);
    EXPECT_EQ(hub->textLevel->text(), "1");
}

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
    ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    hub->level = 2;  // the skill-2 button shows from level 2
    StepFrames(1);
    for (const auto& c : spider) EXPECT_TRUE(PressWrites(c.path, c.key)) << c.path;

    hub->ChangeHero("iron");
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
        ASSERT_TRUE(root->cc && root->tpInput && root->pevis && root->girl && root->jetFlame &&
                    root->jetFlame1);
        EXPECT_FALSE(root->girl->activeSelf());
        EXPECT_EQ(root->cc->onGrounded.GetPersistentTarget(0), root);
        EXPECT_EQ(root->cc->onGrounded.GetPersistentMethodName(0), "OnEnterGround");
        EXPECT_EQ(root->cc->onDead.GetPersistentMethodName(0), "OnDead");
        auto controller = hero->GetComponent<Animator>()->runtimeAnimatorController();
        auto* machine = controller->layers()[0]->stateMachine();
        for (const char* state : {"Free Movement", "LandingRoll", "Falling"})
            EXPECT_NE(machine->FindState(state), nullptr) << state;
        EXPECT_EQ(machine->FindState("Falling")->tag(), "fall");
        Object::Destroy(hero);
    }
}

TEST_F(NightSceneTest, TheHudRunsAfterTheHeroInEachFrame) {
    for (int order : {ClassRegistry::Of<PlayerButtonController>().executionOrder(),
                      ClassRegistry::Of<IronheroButtonController>().executionOrder(),
                      ClassRegistry::Of<ButtonSpeedUp>().executionOrder()})
        EXPECT_GT(order, ClassRegistry::Of<vPlayerController>().executionOrder());
}

}  // namespace
