/*
 * Keeps one current hero wired to the rest of the scene. Awake publishes Instance, then StartUp
 * loads the stored progress and binds the first hero; ChangeHero repeats the binding for each
 * later one. heroName selects the preference keys, so it must change before the stats are
 * reloaded. Input calls look up an ability on player and do nothing when that hero lacks it, which
 * lets the same buttons serve different heroes.
 */
#include "world/GameManager.h"

#include <algorithm>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/HeroControllerExtension.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/vDriveVehicle.h"
#include "hero/vPlayerController.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "world/ButtonUnlockHero.h"
#include "world/UILevelUp.h"
#include "world/vTutorial.h"

Ref<GameManager> GameManager::Instance;

namespace {

std::string LevelKey(const std::string& hero) {
    return "level_" + hero;
}
std::string ExpKey(const std::string& hero) {
    return "exp_" + hero;
}
constexpr const char* kMoneyKey = "money_spider";

void SetBarWidth(Image* bar, float width) {
    if (bar) bar->rectTransform()->sizeDelta({width, GameManager::kBarHeight});
}

// The anchor becomes a child of the hero's pelvis and follows it without any per-frame code. It
// would also be destroyed with the hero, which is why ChangeHero detaches both anchors first.
void ParentAnchor(Transform* anchor, Transform* pelvis) {
    if (!anchor || !pelvis) return;
    anchor->SetParent(pelvis);
    anchor->localPosition({0, 0, 0});
}

}  // namespace

// OnEnterGround schedules ResetCam by name, so that string must match the one registered here.
void GameManager::DefineClass(ClassDefinition<GameManager>& c) {
    c.Method("OnChangeHero", &GameManager::OnChangeHero)
        .Method("ResetCam", &GameManager::ResetCam)
        .Method("OnPlayerNearVehicle", &GameManager::OnPlayerNearVehicle)
        .Method("OnPlayerFarVehicle", &GameManager::OnPlayerFarVehicle)
        .Method("OnHookClick", &GameManager::OnHookClick)
        .Method("OnHookClickCar", &GameManager::OnHookClickCar)
        .Method("StopCar", &GameManager::StopCar)
        .Method("OnEndStartTut", &GameManager::OnEndStartTut)
        .Method("RateUs", &GameManager::RateUs);
}

void GameManager::Awake() {
    Time::targetFrameRate(60);
    // Set in Awake because other scripts, such as CrimeBus, read Instance in their Start.
    Instance = this;
    tpc::GenericInput::inputDevice(tpc::InputDevice::MouseKeyboard);
    // The game's changes inside the character controller (touch keys, ability exits, HUD).
    HeroControllerExtension::Install();
}

void GameManager::Start() {
    StartRoutine(StartUp());
}

Routine GameManager::StartUp() {
    UpdateCharacterStats();
    money = Preferences::GetInt(kMoneyKey, 0);
    indexHero = 0;
    BindHero();
    characterUI = uiSpider;
    co_await WaitForSeconds{5.0f};
}

void GameManager::OnDestroy() {
    Unsubscribe();
}

// May be called repeatedly: -1 marks that no listener is held. The source is remembered apart from
// player, so the listener comes off the controller it was added to even after player has changed.
void GameManager::Unsubscribe() {
    if (damageListener_ >= 0 && damageSource_)
        damageSource_->onReceiveDamage.RemoveListener(damageListener_);
    damageSource_.reset();
    damageListener_ = -1;
}

void GameManager::BindHero() {
    // Dropping the old subscription first keeps one listener at a time, so a hit isn't reported
    // twice.
    Unsubscribe();
    if (!player) return;
    if (tpc::ThirdPersonController* controller = player->cc) {
        damageSource_ = controller;
        damageListener_ = controller->onReceiveDamage.AddListener(this, &GameManager::OnShowDamage);
    }
    ParentAnchor(trafficTarget, player->pevis);
    ParentAnchor(minimapCamera, player->pevis);
}

void GameManager::UpdateCharacterStats() {
    // The bar divides by the level: a stored level below 1 reads as 1.
    level = std::max(1, Preferences::GetInt(LevelKey(heroName), 1));
    exp = Preferences::GetInt(ExpKey(heroName), 0);
    DrawExpBar();
    ShowLevel();
}

void GameManager::DrawExpBar() {
    // A level needs level * 100 experience: at level 3 with 150 the share is 0.5 and the bar is
    // 150 wide.
    const double share = static_cast<double>(exp) / (static_cast<double>(level) * 100.0);
    SetBarWidth(imgExp, static_cast<float>(share * kBarWidth));
}

void GameManager::ShowLevel() {
    if (textLevel) textLevel->text(std::to_string(level));
}

// The surplus carries over: at level 2 with 180, adding 50 gives 230, which passes 200, so level 3
// starts with 30. Level and experience are stored on each call, after the level-up, so the saved
// pair belongs together.
void GameManager::AddExp(int amount) {
    exp += amount;
    const int threshold = level * 100;
    if (exp >= threshold) {
        exp -= threshold;
        level += 1;
        ShowLevel();
        if (levelUpView) levelUpView->Init(level);
    }
    Preferences::SetInt(LevelKey(heroName), level);
    Preferences::SetInt(ExpKey(heroName), exp);
    DrawExpBar();
}

void GameManager::AddMoney(int amount) {
    money += amount;
    Preferences::SetInt(kMoneyKey, money);
}

int GameManager::GetHeroProcess(const std::string& name) {
    // Answered without the store, so a value saved for "spider" has no effect here.
    if (name == "spider") return kSpiderProcess;
    return Preferences::GetInt("process_" + name, 0);
}

void GameManager::SetHeroProcess(const std::string& name, int value) {
    Preferences::SetInt("process_" + name, value);
}

void GameManager::UpdateHP() {
    if (!player || !imgHP) return;
    tpc::ThirdPersonInput* input = player->tpInput;
    tpc::ThirdPersonController* controller = input ? input->cc.get() : nullptr;
    if (!controller) return;
    // A maximum of 0 or less has no share to draw.
    const float target = controller->maxHealth > 0
                             ? controller->currentHealth / controller->maxHealth * kBarWidth
                             : 0.0f;
    const float current = imgHP->rectTransform()->sizeDelta().x;
    // The factor reaches 1 at a frame time of 0.01 s, so at 60 frames a second the bar takes the
    // target width at once; only shorter frames close part of the gap.
    const float t = std::clamp(Time::deltaTime() * 100.0f, 0.0f, 1.0f);
    SetBarWidth(imgHP, current + (target - current) * t);
}

void GameManager::AddEnemies(GameObject* enemy) {
    listEnemies.push_back(enemy);
}

void GameManager::RemoveEnemies(GameObject* enemy) {
    // Removes the first match only, so an enemy added twice stays listed once; an unknown one
    // changes nothing.
    auto it = std::find_if(listEnemies.begin(), listEnemies.end(),
                           [&](const Ref<GameObject>& e) { return e.get() == enemy; });
    if (it != listEnemies.end()) listEnemies.erase(it);
}

void GameManager::OnEnterGround() {
    Invoke("ResetCam", 0.2f);
}

void GameManager::ResetCam() {
    // The check runs after the delay, so a hero who has left the ground again keeps his air speed.
    if (player && player->cc && player->cc->isGrounded) player->cc->airSpeed = 5.0f;
}

void GameManager::OnPlayerNearVehicle() {
    if (btCar) btCar->SetActive(true);
}

void GameManager::OnPlayerFarVehicle() {
    if (btCar) btCar->SetActive(false);
}

// The angle lies between the camera's forward and the line from camera to hook; exactly 60 degrees
// still shows the button.
void GameManager::OnPlayerStayInHook(Transform* hook, Transform* hero) {
    if (!hook || !mainCamera || !btHook) return;
    Transform* view = mainCamera->transform();
    const float angle = Vector3::Angle(view->forward(), hook->position() - view->position());
    btHook->SetActive(angle <= kHookViewAngle);
}

void GameManager::OnHookClick(GameObject* hook) {
    // The button's visibility is the gate: a click counts only while OnPlayerStayInHook, or
    // whatever else controls the button, leaves it shown.
    if (!btHook || !btHook->activeInHierarchy() || !player) return;
    if (auto* zip = player->GetAbility<vHookController>()) zip->OnHookClick(hook, false);
}

// A hero with the hook ability zips to the car; one without it uses the takedown, whose target
// must be set before OnStopCarEnd runs.
void GameManager::OnHookClickCar(GameObject* hook) {
    if (!player) return;
    if (auto* zip = player->GetAbility<vHookController>()) {
        zip->OnHookClick(hook, true);
    } else if (auto* takedown = player->GetAbility<vStopCarController>()) {
        takedown->SetTargetBus(hook ? hook->transform() : nullptr);
        takedown->OnStopCarEnd();
    }
}

void GameManager::StopCar() {
    if (!player) return;
    if (auto* takedown = player->GetAbility<vStopCarController>()) takedown->OnStopCarEnd();
}

void GameManager::OnInputEnterCar(GameObject* car, GameObject* hero) {
    if (!player) return;
    if (auto* drive = player->GetAbility<vDriveVehicle>()) drive->EnterCarClick(car);
}

void GameManager::OnEndStartTut() {
    if (!player) return;
    if (auto* tut = player->GetAbility<vTutorial>()) tut->UnPauseGame();
}

void GameManager::OnShowDamage(tpc::Damage damage) {
    GameObject* hud = characterUI;
    auto* buttons = hud ? hud->GetComponent<PlayerButtonController>() : nullptr;
    Animator* flash = buttons ? buttons->damageUI.get() : nullptr;
    if (!flash) return;
    // The object is activated before Play because an animator on an inactive object doesn't play.
    // Starting at time 0 restarts the flash on every hit.
    flash->gameObject()->SetActive(true);
    flash->Play("DamageImage", 0, 0.0f);
}

void GameManager::ChangeHero(const std::string& name) {
    const std::string path = "Heroes/" + name + "Hero";
    ObjectTemplate* heroTemplate = Resources::LoadTemplate(path);
    // Checked before anything is touched, so a missing template leaves the current hero fully
    // wired.
    if (!heroTemplate) {
        Debug::LogError("GameManager: no hero template \"{}\"; the hero stays", path);
        return;
    }
    vPlayerController* old = player;
    const Vector3 position = old ? old->transform()->position() : Vector3{};
    const Quaternion rotation = old ? old->transform()->rotation() : Quaternion::identity;
    // Both anchors hang on the old hero's pelvis and must leave it before he is destroyed;
    // BindHero attaches them to the new one.
    if (trafficTarget) trafficTarget->SetParent(nullptr);
    if (minimapCamera) minimapCamera->SetParent(nullptr);
    // Read while the old hero still exists; the new hero takes the girl over at the end.
    const bool carried = old && old->girl && old->girl->activeSelf();

    GameObject* hero = Object::Instantiate(heroTemplate, position, rotation);
    vPlayerController* next = hero ? hero->GetComponent<vPlayerController>() : nullptr;
    if (!next) {
        Debug::LogError("GameManager: the hero template \"{}\" has no vPlayerController", path);
        if (hero) Object::Destroy(hero);
        return;
    }
    // The listener is removed while the old controller is still alive. The Unsubscribe inside
    // BindHero then finds nothing to do.
    Unsubscribe();
    if (old) Object::Destroy(old->gameObject());
    player = next;
    BindHero();
    // The camera rig is pointed at the new hero, since its former target is being destroyed.
    if (mainCamera)
        if (auto* rig = mainCamera->GetComponent<tpc::ThirdPersonCamera>())
            rig->SetMainTarget(next->transform());

    heroName = name;
    UpdateCharacterStats();
    // Only these two names have a HUD of their own. For another name characterUI and the visible
    // HUD stay as they were, and the buttons aren't given the new hero.
    if (name == "spider" || name == "iron") {
        const bool spider = name == "spider";
        if (uiSpider) uiSpider->SetActive(spider);
        if (uiIron) uiIron->SetActive(!spider);
        GameObject* hud = spider ? uiSpider.get() : uiIron.get();
        if (auto* buttons = hud ? hud->GetComponent<PlayerButtonController>() : nullptr)
            buttons->SetPlayer(next);
        characterUI = hud;
    }
    if (NamedPool* pool = ObjectPools::Get(AutoDespawn::kPoolName)) {
        Transform* buff =
            pool->Spawn("YellowBuff", next->transform()->position(), Quaternion::Euler(-90, 0, 0));
        if (buff) {
            buff->localScale({0.7f, 0.7f, 0.7f});
            if (auto* despawn = buff->gameObject()->GetComponent<AutoDespawn>()) despawn->Init();
        }
    }
    if (btUnlockHero) btUnlockHero->Init();
    if (carried) next->ActiveGirl();
    Debug::Log("GameManager: hero changed to {}", name);
}

void GameManager::OnChangeHero() {
    if (listHeroName.empty()) return;
    indexHero += 1;
    // Wraps round: with the default list, index 0 goes to 1 for "iron", and the next press returns
    // to 0 for "spider".
    if (indexHero >= static_cast<int>(listHeroName.size())) indexHero = 0;
    ChangeHero(listHeroName[indexHero]);
}

void GameManager::RateUs() {
    StartRoutine(ReviewRoutine());
}

Routine GameManager::ReviewRoutine() {
    // Held in a member so that the manager outlives this call while the routine waits over several
    // frames.
    _reviewManager = std::make_unique<platform::review::ReviewManager>();
    platform::Task<platform::review::ReviewInfo> request = _reviewManager->RequestReviewFlow();
    while (!request.IsCompleted()) co_await NextFrame{};
    // A failed request ends the routine quietly, and Result is read only after success.
    if (!request.IsCompletedSuccessfully()) co_return;
    platform::Task<> launch = _reviewManager->LaunchReviewFlow(request.Result());
    while (!launch.IsCompleted()) co_await NextFrame{};
}
