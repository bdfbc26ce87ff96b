/*
 * Creates the mission dispatcher, the navigation arrow and the canvas of mission panels and
 * popups, and stores each of their controlling components in the hub. BuildMissionScreens is the
 * way in: it calls one builder per screen, and the builders share small helpers that make a rect,
 * a label or a button and return it for further wiring. Buttons reach their screen through a
 * method name passed as a string, so renaming a handler in world/ means changing it here too.
 * Several roots are switched off before their main component is added, so that it does not start
 * up with empty fields.
 */
#include "content/hud/MissionScreens.h"

#include <memory>
#include <string>

#include "ads/library/breakads/CheckReadyRewardBtn.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Animation.h"
#include "engine/fx/RenderTexture.h"
#include "engine/fx/VideoClip.h"
#include "engine/fx/VideoPlayer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "packages/uiparticles/UIParticleBurst.h"
#include "world/ArrowController.h"
#include "world/ButtonUnlockHero.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/GameOver.h"
#include "world/MissionComplete.h"
#include "world/MissionPanel.h"
#include "world/UILevelUp.h"
#include "world/UINewHero.h"

namespace content::hud {
namespace {

using PirelLib::Scripts::Ads::CheckReadyRewardBtn;

// Owns a view's render texture for as long as the view's object lives.
class RenderTarget final : public ScriptComponent {
public:
    // The player and the raw image get the bare pointer from get(), so the texture must not be
    // reset or replaced while either of them still uses it.
    std::unique_ptr<RenderTexture> texture;
};

// The size goes into sizeDelta, so it is the real size only while both anchors coincide.
// Full-screen callers pass {0, 0} and stretch the anchors afterwards.
RectTransform* Rect(const char* name, Transform* parent, Vector2 position, Vector2 size,
                    bool shown = true) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    rect->gameObject()->SetActive(shown);
    return rect;
}

// A full-screen panel with an image.
RectTransform* Screen(const char* name, Transform* parent) {
    RectTransform* rect = Rect(name, parent, {0, 0}, {0, 0});
    // With the anchors on the parent's opposite corners and a zero sizeDelta, the panel follows
    // the parent's size and leaves no margin.
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->gameObject()->AddComponent<Image>();
    return rect;
}

// The rect is a fixed 600 by 60. Callers that leave out the text get an empty label, as the
// banner's mission text and the level number do.
Text* Label(const char* name, Transform* parent, Vector2 position, const char* text = "") {
    Text* label = Rect(name, parent, position, {600, 60})->gameObject()->AddComponent<Text>();
    label->text(text);
    return label;
}

// A labelled button bound to the named method of `target`.
GameObject* BoundButton(const char* name, Transform* parent, Vector2 position, Object* target,
                        const char* method, bool shown = true) {
    // The rect starts visible whatever `shown` says; the flag is applied at the end, once the
    // image, the button and the caption exist.
    RectTransform* rect = Rect(name, parent, position, {240, 100});
    rect->gameObject()->AddComponent<Image>();
    rect->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(target, method);
    // The object's name doubles as the caption, so renaming a button also changes the text the
    // player reads and its path in the scene.
    Label("Label", rect->transform(), {0, 0}, name);
    rect->gameObject()->SetActive(shown);
    return rect->gameObject();
}

// A button that pays through a rewarded video: it can be pressed only while one is ready.
GameObject* RewardButton(const char* name, Transform* parent, Vector2 position, Object* target,
                         const char* method) {
    GameObject* g = BoundButton(name, parent, position, target, method);
    // Both listeners keep their own copy of this reference and test it on every call, so a
    // readiness event that comes when the button is gone does nothing.
    Ref<Button> button = g->GetComponent<Button>();
    auto* check = g->AddComponent<CheckReadyRewardBtn>();
    check->onReadyAds.AddListener([button] {
        if (button) button->interactable(true);
    });
    check->onNotReadyAds.AddListener([button] {
        if (button) button->interactable(false);
    });
    return g;
}

void BuildDispatcher(GameManager& hub) {
    GameObject* root = GameObject::Create("GameMission");
    // Kept inactive until the template list is full, so that the dispatcher does not start up with
    // an empty list.
    root->SetActive(false);
    auto* missions = root->AddComponent<GameMisison>();
    // Entries keep the order of kMissionTemplates, with the fire rescue first and the crime bus
    // last. The test scenes of content/missions replace this list after the scene is built, and
    // set tmpPrefabs along with it.
    for (const char* path : kMissionTemplates) {
        missions->missionPrefab.emplace_back(Resources::LoadTemplate(path));
    }
    root->SetActive(true);
    hub.gameMission = missions;

    GameObject* arrow = GameObject::Create("Arrow");
    // The controller sits on the root, which stays active, and only the child is hidden. On the
    // view itself it would be switched off together with the picture.
    auto* controller = arrow->AddComponent<ArrowController>();
    GameObject* view = GameObject::Create("View");
    view->transform()->SetParent(arrow->transform(), false);
    view->SetActive(false);  // shown while a mission has a target
    controller->view = view;
    hub.arrowController = controller;
}

void BuildBanner(GameManager& hub, Transform* canvas) {
    RectTransform* rect = Rect("MissionPanel", canvas, {0, 460}, {900, 140});
    GameObject* g = rect->gameObject();
    g->AddComponent<Image>();
    auto* banner = g->AddComponent<MissionPanel>();
    banner->anim = g->AddComponent<Animation>();
    // Activating the panel must not start a clip by itself.
    banner->anim->playAutomatically(false);
    banner->anim->AddClip(MissionPanel::kOpenClip, 0.5f);
    banner->anim->AddClip(MissionPanel::kDoneClip, 1.0f);
    banner->textMission = Label("Text", rect->transform(), {0, 25});
    banner->textTimeCount = Label("Time", rect->transform(), {0, -35}, "00:00");
    g->SetActive(false);
    hub.missionPanel1 = banner;
}

// One class serves both outcomes, and isFail tells the two instances apart. The caller stores the
// returned pointer in the hub, which can therefore reach the panel although it starts hidden.
MissionComplete* BuildResultPanel(const char* name, bool fail, Transform* canvas) {
    RectTransform* rect = Screen(name, canvas);
    GameObject* g = rect->gameObject();
    auto* panel = g->AddComponent<MissionComplete>();
    panel->isFail = fail;
    panel->anim = g->AddComponent<Animation>();
    panel->anim->playAutomatically(false);
    panel->anim->AddClip(MissionComplete::kShowClip, 0.5f);
    Label("Title", rect->transform(), {0, 200}, fail ? "MISSION FAILED" : "MISSION COMPLETED");
    // Each button is 240 wide, so centres 320 apart leave a gap of 80 between the two.
    BoundButton("Claim", rect->transform(), {-160, -200}, panel, "OnClaim");
    RewardButton("ClaimReward", rect->transform(), {160, -200}, panel, "OnClaimReward");
    g->SetActive(false);
    return panel;
}

void BuildUnlockButton(GameManager& hub, Transform* canvas) {
    RectTransform* rect = Rect("BtUnlockHero", canvas, {860, 300}, {140, 140});
    GameObject* g = rect->gameObject();
    g->SetActive(false);
    g->AddComponent<Image>();
    auto* unlock = g->AddComponent<ButtonUnlockHero>();
    g->AddComponent<Button>()->onClick.AddPersistentListener(unlock, "OnHeroClick");
    // The loop order fixes the indices in imageHeros: 0 is the spider's picture and 1 is the iron
    // hero's.
    for (const char* hero : {"Spider", "Iron"}) {
        RectTransform* picture = Rect(hero, rect->transform(), {0, 0}, {140, 140});
        picture->gameObject()->AddComponent<Image>();
        auto* fill = Rect("Fill", picture->transform(), {0, 0}, {140, 140})
                         ->gameObject()
                         ->AddComponent<Image>();
        fill->type(Image::Type::Filled);
        // A filled image at 0 draws nothing, so the picture starts with no progress over it.
        fill->fillAmount(0.0f);
        // The fill covers the whole picture; without this it would take the presses meant for what
        // lies under it.
        fill->raycastTarget(false);
        unlock->imageHeros.emplace_back(picture->gameObject());
    }
    auto* burst = Rect("Burst", rect->transform(), {0, 0}, {140, 140})
                      ->gameObject()
                      ->AddComponent<UIParticleBurst>();
    burst->onParticleFinish.AddPersistentListener(unlock, "OnParticleFinish");
    unlock->effect = burst;
    // This is the only screen on the canvas whose root is active when its builder returns; the
    // others stay hidden until they are opened.
    g->SetActive(true);
    hub.btUnlockHero = unlock;
}

// A video player drawing into its own render texture, shown by a raw image.
VideoPlayer* VideoView(GameObject* g) {
    auto* player = g->AddComponent<VideoPlayer>();
    player->playOnAwake(false);
    player->isLooping(true);
    auto* target = g->AddComponent<RenderTarget>();
    // The texture has the same 512 by 288 as the rects of both callers, so the video is neither
    // stretched nor cropped. Change the sizes together.
    target->texture = std::make_unique<RenderTexture>(512, 288);
    player->targetTexture(target->texture.get());
    g->AddComponent<RawImage>()->texture(target->texture.get());
    return player;
}

void BuildLevelUp(GameManager& hub, Transform* canvas) {
    RectTransform* rect = Rect("LevelUp", canvas, {0, 0}, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    GameObject* g = rect->gameObject();
    // The root is never switched on here. The title, level, ability text, video and close buttons
    // are also hidden one by one, so activating the root alone shows none of them.
    g->SetActive(false);
    auto* popup = g->AddComponent<UILevelUp>();
    Transform* t = rect->transform();
    popup->background = Screen("Background", t)->gameObject()->GetComponent<Image>();
    popup->background->gameObject()->SetActive(false);
    popup->title = Label("Title", t, {0, 380}, "LEVEL UP")->gameObject();
    popup->title->SetActive(false);
    popup->levelView = Rect("LevelView", t, {0, 260}, {300, 120}, false)->gameObject();
    popup->textLevel = Label("Level", popup->levelView->transform(), {0, 0});
    popup->abilityText = Rect("AbilityText", t, {0, 160}, {900, 80}, false)->gameObject();
    // The index ties a guide text to its video clip and is not the skill's number: index 0 is
    // "Skill 2 unlocked" with LevelUpAbility0, and index 2 is "Fly unlocked" with LevelUpAbility2.
    const char* guides[] = {"Skill 2 unlocked", "Skill 1 unlocked", "Fly unlocked",
                            "Air attack unlocked"};
    for (int i = 0; i < 4; ++i) {
        Text* guide = Label(("Guide" + std::to_string(i)).c_str(), popup->abilityText->transform(),
                            {0, 0}, guides[i]);
        // All four guides lie at the same spot, so they would overlap if more than one were shown.
        guide->gameObject()->SetActive(false);
        popup->textGuild.emplace_back(guide->gameObject());
        popup->videos.emplace_back(VideoClip::Create("LevelUpAbility" + std::to_string(i), 6.0));
    }
    popup->abilityRender = Rect("AbilityRender", t, {0, -80}, {512, 288}, false)->gameObject();
    popup->videoplayer = VideoView(popup->abilityRender);
    popup->btClose = BoundButton("BtClose", t, {0, -330}, popup, "OnClose", false);
    popup->btClose1 = BoundButton("BtClose1", t, {0, 0}, popup, "OnClose", false);
    popup->levelUpSound = g->AddComponent<AudioSource>();
    popup->levelUpSound->playOnAwake(false);
    popup->levelUpSound->clip(AudioClip::Create("LevelUp", 1.5f));
    hub.levelUpView = popup;
}

void BuildNewHero(GameManager& hub, Transform* canvas) {
    RectTransform* rect = Screen("NewHero", canvas);
    GameObject* g = rect->gameObject();
    g->SetActive(false);
    auto* popup = g->AddComponent<UINewHero>();
    Transform* t = rect->transform();
    RectTransform* view = Rect("View", t, {0, 0}, {1200, 800});
    auto controller = std::make_shared<AnimatorController>();
    AnimatorStateMachine* states = controller->AddLayer("Base Layer")->stateMachine();
    states->AddState("Idle")->loop = true;
    states->AddState(UINewHero::kStartState)->length = 0.4f;
    popup->anim = view->gameObject()->AddComponent<Animator>();
    popup->anim->runtimeAnimatorController(controller);
    popup->anim->updateMode(AnimatorUpdateMode::UnscaledTime);  // the popup freezes the game
    Transform* v = view->transform();
    popup->heroProcess = Rect("Fill", v, {0, 300}, {600, 40})->gameObject()->AddComponent<Image>();
    popup->heroProcess->type(Image::Type::Filled);
    popup->textProcess = Label("Process", v, {0, 240}, "0%");
    popup->videoPlayer = VideoView(Rect("Video", v, {0, 0}, {512, 288})->gameObject());
    const char* demos[] = {"Fly", "Boost", "Rocket", "Laser"};
    // Parallel to demos, so both arrays must keep the same order. For i = 2 the toggle "Rocket"
    // stands at x = -330 + 440 = 110, calls OnRoketClick and is paired with the clip DemoRocket.
    // The spelling of the handler is part of the binding.
    const char* handlers[] = {"OnFlyClick", "OnBoostClick", "OnRoketClick", "OnLaserClick"};
    for (int i = 0; i < 4; ++i) {
        RectTransform* toggle = Rect(demos[i], v, {-330.0f + 220.0f * i, -220}, {200, 80});
        toggle->gameObject()->AddComponent<Image>();
        auto* control = toggle->gameObject()->AddComponent<Toggle>();
        // Sets the toggle off without raising a change event, so building the popup does not count
        // as a choice of demo.
        control->SetIsOnWithoutNotify(false);
        control->onValueChanged.AddPersistentListener(popup, handlers[i]);
        Label("Label", toggle->transform(), {0, 0}, demos[i]);
        popup->listVideos.emplace_back(VideoClip::Create(std::string("Demo") + demos[i], 5.0));
    }
    RewardButton("Try", v, {-160, -340}, popup, "OnTry");
    BoundButton("Close", v, {160, -340}, popup, "OnClose");
    hub.uiNewHero = popup;
}

void BuildGameOver(GameManager& hub, Transform* canvas) {
    RectTransform* rect = Rect("GameOver", canvas, {0, 0}, {0, 0});
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    GameObject* g = rect->gameObject();
    // Two levels are hidden: this root, which holds the GameOver component, and the child "View"
    // with the picture and buttons. Both must be active before the player sees anything.
    g->SetActive(false);
    auto* screen = g->AddComponent<GameOver>();
    RectTransform* view = Screen("View", rect->transform());
    Label("Title", view->transform(), {0, 200}, "YOU DIED");
    RewardButton("Revive", view->transform(), {-160, -200}, screen, "OnReviveClick");
    BoundButton("Replay", view->transform(), {160, -200}, screen, "OnReplayClick");
    view->gameObject()->SetActive(false);
    screen->view = view->gameObject();
    hub.gameoverView = screen;
}

}  // namespace

void BuildMissionScreens(GameManager& hub) {
    BuildDispatcher(hub);
    // The names given by the builders form the paths declared in the header, such as kLevelUp for
    // "LevelUp" under this canvas, so change them together.
    RectTransform* canvasRect = RectTransform::Create(kMissionCanvas);
    // Order 20 keeps these screens under the scene loader's canvases, which use 100.
    canvasRect->gameObject()->AddComponent<Canvas>()->sortingOrder(20);
    Transform* canvas = canvasRect->transform();
    BuildBanner(hub, canvas);
    BuildUnlockButton(hub, canvas);
    hub.missionComplete = BuildResultPanel("MissionComplete", false, canvas);
    hub.missionFailed = BuildResultPanel("MissionFailed", true, canvas);
    BuildLevelUp(hub, canvas);
    BuildNewHero(hub, canvas);
    BuildGameOver(hub, canvas);
}

}  // namespace content::hud
