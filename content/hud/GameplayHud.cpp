/*
 * Builds the gameplay screen in code and hands its parts to the hub. BuildHud lays out one canvas
 * with the shared items, a separate button set for each hero, the hub's own buttons and the
 * settings popup, and stores the pieces the hub works with in its fields. Presses take one of two
 * routes: some buttons call handlers on the shared GameInput, others call a component on the
 * button itself, which in several cases carries its own key. Handlers are bound by method name, so
 * renaming one means changing its string here as well.
 */
#include "content/hud/GameplayHud.h"

#include <string>

#include "content/common/Locomotion.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hero/input/ButtonSpeedUp.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/input/SkillButtons.h"
#include "hero/vJoyStick.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "world/GameManager.h"
#include "world/HudButtons.h"
#include "world/PopupSetting.h"

namespace content::hud {
namespace {

using Key = GameInput::LISTKEY;

// Adds an Image to each element it makes, and callers rely on that when they fetch the Image
// without a null test. An element that should carry no picture is made with RectTransform::Create
// instead.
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
    // The target is an object that exists apart from the button, such as the key table. KeyButton
    // differs in that the handler sits on the button itself.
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

// Lays a fill picture of 140 by 140 over a button, the same size as the usual button. A fill of 0
// shows nothing and 1 covers it whole. The overlay takes no touches itself, so it does not stand
// in for the button it covers.
Image* FillOverlay(GameObject* button, float fill) {
    RectTransform* rect = Rect("CountDown", button->transform(), {0, 0}, {140, 140});
    auto* image = rect->gameObject()->GetComponent<Image>();
    image->type(Image::Type::Filled);
    image->fillAmount(fill);
    image->raycastTarget(false);
    return image;
}

// B must have the fields `key` and `countDown` and the methods named by `down` and `up`. The two
// names are strings, so a wrong one is not caught when this compiles. The overlay starts at 0,
// which shows the skill without a countdown.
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
    // With the anchors at the parent's opposite corners the size counts as an addition to the
    // parent's size, so 0 by 0 fills it exactly.
    RectTransform* rect = Rect("DamageUI", parent, {0, 0}, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    // The flash is added after the common buttons and so lies over them; as a touch target it
    // would take their presses while active.
    rect->gameObject()->GetComponent<Image>()->raycastTarget(false);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = controller->AddLayer("Base Layer")->stateMachine();
    AnimatorState* idle = m->AddState("Idle");
    idle->loop = true;
    // Plays for half a second, then falls back to "Idle", ready for the next hit.
    TimedState(*m, "DamageImage", 0.5f, idle);
    auto* animator = rect->gameObject()->AddComponent<Animator>();
    animator->runtimeAnimatorController(controller);
    rect->gameObject()->SetActive(false);
    return animator;
}

// The rope button's first-use highlight, cleared by its first click.
void RopeRing(GameObject* rope) {
    // The rope button already has its pointer-down and pointer-up handlers from HoldButton. The
    // click handler is added beside them, so one tap both works the swing key and reaches the
    // ring.
    auto* ring = rope->AddComponent<RopeButton>();
    // At 170 against the button's 140 the ring stands out by 15 on each side. It takes no touches,
    // so this rim does not widen the area that can be pressed.
    RectTransform* highlight = Rect("Ring", rope->transform(), {0, 0}, {170, 170});
    highlight->gameObject()->GetComponent<Image>()->raycastTarget(false);
    ring->ring = highlight->gameObject();
    rope->AddComponent<Button>()->onClick.AddPersistentListener(ring, "OnClick");
}

// The stop-car gauge: held by pointer-down and pointer-up, stepped by clicks; two fills.
GameObject* StopCarGauge(Transform* canvas) {
    GameObject* g = Rect("BtStopCar", canvas, {0, -250}, {220, 220})->gameObject();
    // Switched off before the parts are added, so the gauge does not wake until the button is
    // shown, when both fills are already set.
    g->SetActive(false);
    auto* gauge = g->AddComponent<StopCarButton>();
    gauge->process = FillOverlay(g, 0.0f);
    gauge->process1 = FillOverlay(g, 0.0f);
    // FillOverlay names each overlay "CountDown"; the second is renamed so the two can be told
    // apart.
    gauge->process1->gameObject()->name("CountDown1");
    auto* trigger = g->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown).AddPersistentListener(gauge, "OnPointDown");
    trigger->Add(EventTriggerType::PointerUp).AddPersistentListener(gauge, "OnPointUp");
    // A tap reaches both the trigger and the Button, so it calls OnPointDown, OnPointUp and
    // OnClick.
    g->AddComponent<Button>()->onClick.AddPersistentListener(gauge, "OnClick");
    return g;
}

// Keeps the wind overlay's own material for as long as the overlay lives.
class OwnedMaterial final : public ScriptComponent {
public:
    Material material{"SpeedWind"};
};

GameObject* WindOverlay(Transform* canvas) {
    RectTransform* rect = Rect("Wind", canvas, {0, 0}, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    GameObject* g = rect->gameObject();
    auto* image = g->GetComponent<Image>();
    image->raycastTarget(false);
    // The image gets a pointer, not a copy. The material therefore lives in a component on the
    // same object; a local one would be gone when this function returns.
    image->material(&g->AddComponent<OwnedMaterial>()->material);
    g->AddComponent<SpeedWind>()->wind = image;
    g->SetActive(false);
    return g;
}

// The settings popup (shown until its first start closes it), its music source, and the
// button that opens it.
void SettingsPopup(Transform* canvas) {
    RectTransform* root = Rect("PopupSetting", canvas, {0, 0}, {900, 700});
    auto* popup = root->gameObject()->AddComponent<PopupSetting>();
    Transform* t = root->transform();
    // Made without a parent, so hiding the popup does not switch the music source off with it.
    GameObject* music = GameObject::Create("Music");
    auto* source = music->AddComponent<AudioSource>();
    source->clip(AudioClip::Create("bgm_night", 90.0f));
    source->loop(true);
    popup->musicSouce = source;
    popup->items = GameObject::Create("Items");
    // The helpers capture the popup and its transform by reference, which is fine because they are
    // used only inside this function.
    auto slider = [&](const char* name, Vector2 at, const char* handler) {
        Slider* s = Rect(name, t, at, {500, 40})->gameObject()->AddComponent<Slider>();
        s->onValueChanged.AddPersistentListener(popup, handler);
        return s;
    };
    popup->soundSld = slider("SoundSlider", {100, 200}, "OnSoundChangeValue");
    popup->musicSld = slider("MusicSlider", {100, 120}, "OnMusicChangeValue");
    // The two arrays and the popup's graphicLevels share one index: 0 is low, 1 medium, 2 high. A
    // new order has to be made in all three.
    const char* levels[] = {"Low", "Medium", "High"};
    const char* handlers[] = {"OnValueChangeLow", "OnValueChangeMedium", "OnValueChangeHigh"};
    auto* group = root->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // The three toggles stand at x = -200, 0 and 200.
        Toggle* toggle = Rect(levels[i], t, {-200.0f + 200.0f * i, 20}, {160, 60})
                             ->gameObject()
                             ->AddComponent<Toggle>();
        // Set off before it joins the group and gets its handler, and without notice, so this step
        // does not report a change of graphics level to the popup.
        toggle->SetIsOnWithoutNotify(false);
        toggle->group(group);
        toggle->onValueChanged.AddPersistentListener(popup, handlers[i]);
        popup->graphicLevels[i] = toggle;
    }
    Toggle* vibration =
        Rect("Vibration", t, {0, -80}, {160, 60})->gameObject()->AddComponent<Toggle>();
    vibration->onValueChanged.AddPersistentListener(popup, "OnVibrationChange");
    // Two pictures of the same size on the same spot, given to the popup as separate objects so
    // that each can be shown or hidden alone.
    popup->vibrateOn = Rect("VibrateOn", vibration->transform(), {0, 0}, {160, 60})->gameObject();
    popup->vibrateOff = Rect("VibrateOff", vibration->transform(), {0, 0}, {160, 60})->gameObject();
    auto button = [&](const char* name, Vector2 at, const char* handler) {
        Rect(name, t, at, {240, 90})
            ->gameObject()
            ->AddComponent<Button>()
            ->onClick.AddPersistentListener(popup, handler);
    };
    button("BtResume", {-150, -250}, "OnResumeClick");
    button("BtMenu", {150, -250}, "OnMenuClick");
    // The click handler outlives this function, so it keeps a Ref and tests it on each click; once
    // the popup is gone the click does nothing.
    Ref<GameObject> shown = root->gameObject();
    // The button hangs on the canvas, not on the popup. As the popup's child it would be hidden
    // together with it and could not open it again.
    Rect("BtSetting", canvas, {-860, 320}, {120, 120})
        ->gameObject()
        ->AddComponent<Button>()
        ->onClick.AddListener([shown] {
            if (shown) shown->SetActive(true);
        });
}

// The buttons both heroes' HUDs share, bound to the key table's handlers.
void CommonButtons(PlayerButtonController& hud, GameInput& keys) {
    Transform* root = hud.transform();
    hud.btAttack =
        HoldButton("BtAttack", root, {760, -380}, &keys, "OnAttackPressDown", "OnAttackPressUp");
    hud.btJump = HoldButton("BtJump", root, {600, -420}, &keys, "OnJumpPressDown", "OnJumpPressUp");
    hud.btRoll = HoldButton("BtRoll", root, {600, -260}, &keys, "OnRollPressDown", "OnRollPressUp");
    // Starts hidden in both HUDs, unlike attack, jump and roll.
    hud.btFly = HoldButton("BtFly", root, {760, -220}, &keys, "OnFlyDown", "OnFlyUp", false);
    // Made last here, so it lies over the four buttons above; those a hero adds later lie over it.
    hud.damageUI = DamageFlash(root);
}

// The skill buttons are stored twice, in the HUD's controller and in the hub, and both refer to
// the same objects. CommonButtons runs first, so the spider's own buttons come after the shared
// ones.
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
    RopeRing(hud->btRope);
    // This button starts hidden, while the crouch button below is shown from the start.
    hud->btExitClimb =
        HoldButton("BtExitClimb", t, {600, -100}, &keys, "OnExitClimbDown", "OnExitClimbUp", false);
    HoldButton("BtCrouch", t, {440, -100}, &keys, "OnCrouchPressDown", "OnCrouchPressUp");
    hub.uiSpider = root->gameObject();
    hub.btSkill1 = hud->btSkill1;
    hub.btSkill2 = hud->btSkill2;
}

void BuildIronHud(GameManager& hub, GameInput& keys, Transform* canvas) {
    RectTransform* root = RectTransform::Create("uiIron", canvas);
    auto* hud = root->gameObject()->AddComponent<IronheroButtonController>();
    CommonButtons(*hud, keys);
    Transform* t = root->transform();
    // Lies on the same spot as BtFly from CommonButtons. Both start hidden, and showing the two
    // together would put one over the other.
    hud->btLand = HoldButton("BtLand", t, {760, -220}, &keys, "OnLandDown", "OnLandUp", false);
    // Built by hand because SkillButton does not fit: ButtonSpeedUp keeps its overlay in
    // `process`, gets no key here, and starts with a full gauge of 1 where a skill starts at 0.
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
    // The three direction buttons start hidden and form a triangle, with up centred at x = -200
    // between left at -300 and right at -100.
    hud->btLeft = KeyButton("BtLeft", t, {-300, -300}, Key::LEFT, false);
    hud->btRight = KeyButton("BtRight", t, {-100, -300}, Key::RIGHT, false);
    hud->btUp = KeyButton("BtUp", t, {-200, -150}, Key::UP, false);
    root->gameObject()->SetActive(false);  // the scene starts with the spider hero
    hub.uiIron = root->gameObject();
}

Image* Bar(const char* name, Transform* canvas, Vector2 position) {
    RectTransform* rect =
        Rect(name, canvas, position, {GameManager::kBarWidth, GameManager::kBarHeight});
    // The pivot is at the middle of the left edge, so the given position is where the bar begins.
    // A change of width then moves its right end and leaves the left one in place.
    rect->pivot({0, 0.5f});
    return rect->gameObject()->GetComponent<Image>();
}

}  // namespace

// Gives the five button classes the same place in the frame's order relative to other classes. The
// shared value sets no order among the five themselves. The derived IronheroButtonController is
// listed beside its base class.
void SetHudFrameOrder() {
    ClassRegistry::SetExecutionOrder<PlayerButtonController>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<IronheroButtonController>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSkill>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSkill2>(kHudExecutionOrder);
    ClassRegistry::SetExecutionOrder<ButtonSpeedUp>(kHudExecutionOrder);
}

// The order of the calls matters twice. Later children of the canvas lie over earlier ones, and
// the hero HUDs must exist before the hub's fields for them are read below.
void BuildHud(GameManager& hub, GameInput& keys) {
    RectTransform* canvasRect = RectTransform::Create(kCanvas);
    // Canvases with a lower sorting order are drawn beneath this one.
    canvasRect->gameObject()->AddComponent<Canvas>()->sortingOrder(10);
    Transform* canvas = canvasRect->transform();

    RectTransform* stick = Rect("Joystick", canvas, {-700, -330}, {300, 300});
    // Both joystick components sit on the same object, so hiding the hub's joyStick turns them off
    // together.
    stick->gameObject()->AddComponent<OnScreenJoystick>();
    stick->gameObject()->AddComponent<vJoyStick>();
    hub.joyStick = stick->gameObject();

    hub.imgHP = Bar("HPBar", canvas, {-900, 480});
    hub.imgExp = Bar("ExpBar", canvas, {-900, 440});
    // Made without Rect, which would add an Image to an object meant to hold a Text.
    RectTransform* level = RectTransform::Create("Level", canvas);
    level->anchoredPosition({-940, 440});
    level->sizeDelta({60, 40});
    hub.textLevel = level->gameObject()->AddComponent<Text>();

    // Built before the buttons, so the wind is drawn beneath them when it is shown.
    hub.wind = WindOverlay(canvas);

    BuildSpiderHud(hub, keys, canvas);
    BuildIronHud(hub, keys, canvas);
    // Matches the start state: the iron HUD has just been switched off and the spider's is left
    // on.
    hub.characterUI = hub.uiSpider;

    // The switch is part of each hero's HUD, so it is hidden whenever that HUD is: a switch
    // during the opening, the car ride or the takedown would remove the hero they run on.
    for (GameObject* heroHud : {hub.uiSpider.get(), hub.uiIron.get()}) {
        GameObject* change =
            Rect("BtChangeHero", heroHud->transform(), {860, 440}, {120, 120})->gameObject();
        change->AddComponent<Button>()->onClick.AddPersistentListener(&hub, "OnChangeHero");
    }

    // The hub's own buttons: the hook, hook-the-bus, the takedown's kick and its stop-car
    // gauge; the car button waits hidden for the city.
    hub.btHook =
        HoldButton("BtHook", canvas, {300, 0}, &keys, "OnHookPressDown", "OnHookPressUp", false);
    hub.btKickCar =
        HoldButton("BtKickCar", canvas, {300, -200}, &keys, "OnKickCarDown", "OnKickCarUp", false);
    // Makes a hidden button with a picture and no press handler.
    auto hidden = [&](const char* name) {
        GameObject* g = Rect(name, canvas, {300, 200}, {140, 140})->gameObject();
        g->SetActive(false);
        return g;
    };
    hub.btCar = hidden("BtCar");
    // Calls the same handlers as BtHook, so a press on either works the same key. It also shares
    // its place with BtCar, and both start hidden.
    hub.btHookCar = HoldButton("BtHookCar", canvas, {300, 200}, &keys, "OnHookPressDown",
                               "OnHookPressUp", false);
    hub.btStopCar = StopCarGauge(canvas);
    // Comes last so that the popup, while shown, lies over the HUD built before it.
    SettingsPopup(canvas);
}

}  // namespace content::hud
