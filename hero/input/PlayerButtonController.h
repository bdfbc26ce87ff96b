// The heroes' HUD controllers: PlayerButtonController (the spider hero's HUD, and the base)
// and IronheroButtonController (the iron hero's). Bound to the current hero, they show and
// hide the HUD's buttons every frame from the hero's state and level. Depends on the hero
// root, the flight ability and the world's hub.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/tpc/ThirdPersonController.h"

class vPlayerController;
class vFreeFlyingMelee;

class PlayerButtonController : public ScriptComponent {
public:
    // The fly button's least level.
    static constexpr int kFlyLevel = 4;

    Ref<vPlayerController> player;
    Ref<tpc::ThirdPersonController> playerCc;
    Ref<GameObject> btAttack;
    Ref<GameObject> btFly;
    Ref<GameObject> btSkill1;
    Ref<GameObject> btSkill2;
    Ref<GameObject> btRope;
    Ref<GameObject> btJump;
    Ref<GameObject> btRoll;
    Ref<GameObject> btExitClimb;
    // The damage flash, played by the hub when the hero takes damage.
    Ref<Animator> damageUI;

    // Binds the HUD to the hero and its controller.
    virtual void SetPlayer(vPlayerController* hero);
    // Shows and hides the buttons; runs every frame while a controller is bound.
    virtual void UpdateUI();

    void Start() override;
    void Update() override;

protected:
    static void Show(GameObject* button, bool shown) {
        if (button) button->SetActive(shown);
    }
};

class IronheroButtonController final : public PlayerButtonController {
public:
    // None when the hero has no melee flight: the HUD then reads the state as None.
    Ref<vFreeFlyingMelee> playerFly;
    Ref<GameObject> btLand;
    Ref<GameObject> btSpeed;
    Ref<GameObject> btSlow;
    Ref<GameObject> btEscape;
    Ref<GameObject> btLaser;
    Ref<GameObject> btLeft;
    Ref<GameObject> btRight;
    Ref<GameObject> btUp;
    Ref<GameObject> btRocket;

    void SetPlayer(vPlayerController* hero) override;
    void UpdateUI() override;
};
