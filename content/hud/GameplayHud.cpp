#include "content/hud/GameplayHud.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/input/ButtonSpeedUp.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/input/SkillButtons.h"
#include "hero/vJoyStick.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "world/GameManager.h"

namespace content::hud {
namespace {

using Key = GameInput::LISTKEY;

RectTransform* Rect(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    rect->gameObject()->AddComponent<Image>();
    return rect;
}

// A round button whose pointer-down and pointer-up call the named methods of target.
GameObject* HoldButton(const char* name, Transform* parent, Vector2 position, Object* target,
                       const char* down, const char* up, bool shown = true) {
    GameObject* g = Rect(name, parent, position, {140, 140})->gameObject();
    auto* trigger = g->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddPersistentListener(target, down);
    trigger->Add(EventTriggerType::PointerUp).AddPersistentListener(target, up);
    g->SetActive(shown);
    return g;
}

// A hold button writing one key through a GameButton.
GameObject* KeyButton(const char* name, Transform* parent, Vector2 position, Key key,
                      bool shown = true) {
    GameObject* g = Rect(name, parent, position, {140, 140})->gameObject();
    auto* button = g->AddComponent<GameButton>();
    button->key = key;
    auto* trigger = g->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddPersistentListener(button, "OnButtonDown");
    trigger->Add(EventTriggerType::PointerUp).AddPersistentListener(button, "OnButtonUp");
    g->SetActive(shown);
    return g;
}

Image* FillOverlay(GameObject* button, float fill) {
    RectTransform* rect = Rect("CountDown", button->transform(), {0, 0}, {140, 140});
    auto* image = rect->gameObject()->GetComponent<Image>();
    image->type(Image::Type::Filled);
    image->fillAmount(fill);
    image->raycastTarget(false);
    return image;
}

template <class B>
GameObject* SkillButton(const char* name, Transform* parent, Vector2 position, Key key,
                        const char* down, const char* up) {
    GameObject* g = Rect(name, parent, position, {140, 140})->gameObject();
    auto* button = g->AddComponent<B>();
    button->key = key;
    button->countDown = FillOverlay(g, 0.0f);
    auto* trigger = g->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddPersistentListener(button, down);
    trigger->Add(EventTriggerType::PointerUp).AddPersistentListener(button, up);
    return g;
}

// The damage flash: a full-screen image whose animator rests in "Idle" and plays
// "DamageImage" once when the hub asks.
Animator* DamageFlash(Transform* parent) {
    RectTransform* rect = Rect("DamageUI", parent, {0, 0}, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->gameObject()->GetComponent<Image>()->raycastTarget(false);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = controller->AddLayer("Base Layer")->stateMachine();
    AnimatorState* idle = m->AddState("Idle");
    idle->loop = true;
    AnimatorState* flash = m->AddState("DamageImage");
    flash->length = 0.5f;
    auto* back = flash->AddTransition(idle);
    back->hasExitTime = true;
    back->exitTime = 1.0f;
    auto* animator = rect->gameObject()->AddComponent<Animator>();
    animator->runtimeAnimatorController(controller);
    rect->gameObject()->SetActive(false);
    return animator;
}

// The buttons both heroes' HUDs share, bound to the key table's handlers.
void CommonButtons(PlayerButtonController& hud, GameInput& keys) {
    Transform* root = hud.transform();
    hud.btAttack =
        HoldButton("BtAttack", root, {760, -380}, &keys, "OnAttackPressDown", "OnAttackPressUp");
    hud.btJump = HoldButton("BtJump", root, {600, -420}, &keys, "OnJumpPressDown", "OnJumpPressUp");
    hud.btRoll = HoldButton("BtRoll", root, {600, -260}, &keys, "OnRollPressDown", "OnRollPressUp");
    hud.btFly = HoldButton("BtFly", root, {760, -220}, &keys, "OnFlyDown", "OnFlyUp", false);
    hud.damageUI = DamageFlash(root);
}

void BuildSpiderHud(GameManager& hub, GameInput& keys, Transform* canvas) {
    RectTransform* root = RectTransform::Create("uiSpider", canvas);
    auto* hud = root->gameObject()->AddComponent<PlayerButtonController>();
    CommonButtons(*hud, keys);
    Transform* t = root->transform();
    hud->btSkill1 = SkillButton<ButtonSkill>("BtSkill1", t, {440, -420}, Key::SKILL1, "OnSkillDown",
                                             "OnSkillUp");
    hud->btSkill1->SetActive(false);  // shown by the spider's combat
    hud->btSkill2 = SkillButton<ButtonSkill2>("BtSkill2", t, {440, -260}, Key::SKILL2,
                                              "OnSkill2Down", "OnSkill2Up");
    hud->btRope = HoldButton("BtRope", t, {760, -60}, &keys, "OnSwingPressDown", "OnSwingPressUp");
    hud->btExitClimb =
        HoldButton("BtExitClimb", t, {600, -100}, &keys, "OnExitClimbDown", "OnExitClimbUp", false);
    HoldButton("BtCrouch", t, {440, -100}, &keys, "OnCrouchPressDown", "OnCrouchPressUp");
    hub.uiSpider = root->gameObject();
    hub.btSkill1 = hud->btSkill1;
    hub.btSkill2 = hud->btSkill2;
    hub.btRopeTut = hud->btRope;
}

void BuildIronHud(GameManager& hub, GameInput& keys, Transform* canvas) {
    RectTransform* root = RectTransform::Create("uiIron", canvas);
    auto* hud = root->gameObject()->AddComponent<IronheroButtonController>();
    CommonButtons(*hud, keys);
    Transform* t = root->transform();
    hud->btLand = HoldButton("BtLand", t, {760, -220}, &keys, "OnLandDown", "OnLandUp", false);
    GameObject* speed = Rect("BtSpeed", t, {440, -420}, {140, 140})->gameObject();
    auto* boost = speed->AddComponent<ButtonSpeedUp>();
    boost->process = FillOverlay(speed, 1.0f);
    auto* trigger = speed->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddPersistentListener(boost, "OnSpeedUpDown");
    trigger->Add(EventTriggerType::PointerUp).AddPersistentListener(boost, "OnSpeedUpUp");
    hud->btSpeed = speed;
    hud->btSlow = HoldButton("BtSlow", t, {440, -260}, &keys, "OnSlowDown", "OnSlowUp");
    hud->btEscape = HoldButton("BtEscape", t, {440, -100}, &keys, "OnEscapeDown", "OnEscapeUp");
    hud->btLaser = KeyButton("BtLaser", t, {600, -100}, Key::LASER);
    hud->btRocket = KeyButton("BtRocket", t, {760, -60}, Key::SHOOT);
    hud->btLeft = KeyButton("BtLeft", t, {-300, -300}, Key::LEFT, false);
    hud->btRight = KeyButton("BtRight", t, {-100, -300}, Key::RIGHT, false);
    hud->btUp = KeyButton("BtUp", t, {-200, -150}, Key::UP, false);
    root->gameObject()->SetActive(false);  // the scene starts with the spider hero
    hub.uiIron = root->gameObject();
}

Image* Bar(const char* name, Transform* canvas, Vector2 position) {
    RectTransform* rect =
        Rect(name, canvas, position, {GameManager::kBarWidth, GameManager::kBarHeight});
    rect->pivot({0, 0.5f});
    return rect->gameObject()->GetComponent<Image>();
}

}  // namespace

void SetHudFrameOrder() {
    ClassRegistry::SetExecutionOrder<PlayerButtonController>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<IronheroButtonController>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSkill>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSkill2>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSpeedUp>(kHudExecutionOrder);
}

void BuildHud(GameManager& hub, GameInput& keys) {
    RectTransform* canvasRect = RectTransform::Create(kCanvas);
    canvasRect->gameObject()->AddComponent<Canvas>()->sortingOrder(10);
    Transform* canvas = canvasRect->transform();

    RectTransform* stick = Rect("Joystick", canvas, {-700, -330}, {300, 300});
    stick->gameObject()->AddComponent<OnScreenJoystick>();
    stick->gameObject()->AddComponent<vJoyStick>();
    hub.joyStick = stick->gameObject();

    hub.imgHP = Bar("HPBar", canvas, {-900, 480});
    hub.imgExp = Bar("ExpBar", canvas, {-900, 440});
    RectTransform* level = RectTransform::Create("Level", canvas);
    level->anchoredPosition({-940, 440});
    level->sizeDelta({60, 40});
    hub.textLevel = level->gameObject()->AddComponent<Text>();

    RectTransform* wind = Rect("Wind", canvas, {0, 0}, {0, 0});
    wind->anchorMin({0, 0});
    wind->anchorMax({1, 1});
    wind->gameObject()->GetComponent<Image>()->raycastTarget(false);
    wind->gameObject()->SetActive(false);
    hub.wind = wind->gameObject();

    BuildSpiderHud(hub, keys, canvas);
    BuildIronHud(hub, keys, canvas);
    hub.characterUI = hub.uiSpider;

    // The hub's own buttons: the switch, the hook and the takedown's kick; the car, hook-the-bus
    // and stop-car buttons wait hidden for the city and the bus.
    GameObject* change = Rect("BtChangeHero", canvas, {860, 440}, {120, 120})->gameObject();
    change->AddComponent<Button>()->onClick.AddPersistentListener(&hub, "OnChangeHero");
    hub.btHook =
        HoldButton("BtHook", canvas, {300, 0}, &keys, "OnHookPressDown", "OnHookPressUp", false);
    hub.btKickCar =
        HoldButton("BtKickCar", canvas, {300, -200}, &keys, "OnKickCarDown", "OnKickCarUp", false);
    auto hidden = [&](const char* name) {
        GameObject* g = Rect(name, canvas, {300, 200}, {140, 140})->gameObject();
        g->SetActive(false);
        return g;
    };
    hub.btCar = hidden("BtCar");
    hub.btHookCar = hidden("BtHookCar");
    hub.btStopCar = hidden("BtStopCar");
}

}  // namespace content::hud
