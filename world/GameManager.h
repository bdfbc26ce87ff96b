// GameManager: the hub of the gameplay scene, reached through GameManager::Instance. It holds
// the scene's references that abilities, missions and screens read; switches the hero (a new
// object from the hero's template, re-wired to the HUD, camera, traffic and minimap); keeps
// each hero's level and experience, the shared money and the unlock progress in the
// preference store; forwards HUD and trigger input to the hero's abilities; draws the HP and
// experience bars; and starts the store's in-app review. Depends on hero/, packages/,
// platform/review and the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/tpc/HealthController.h"
#include "platform/review/Review.h"

class ArrowController;
class BreakTime;
class ButtonUnlockHero;
class Camera;
class CameraFollow;
class CrimeBusPoint;
class GameMisison;
class GameOver;
class Image;
class LockOnCamera;
class MissionComplete;
class MissionPanel;
class Text;
class UILevelUp;
class UINewHero;
class vPlayerController;
class vTutorial;

class GameManager final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GameManager>& c);

    // The bars' full width and their height.
    static constexpr float kBarWidth = 300.0f;
    static constexpr float kBarHeight = 20.0f;
    // Hook points further than this from the camera's view direction hide the hook button.
    static constexpr float kHookViewAngle = 60.0f;
    // The unlock progress "spider" always counts.
    static constexpr int kSpiderProcess = 1000;

    // Set when the hub is created; none once its scene is gone.
    static Ref<GameManager> Instance;

    // Editor references, in the order of the scene's data.
    std::vector<Ref<GameObject>> listEnemies;
    Ref<GameObject> btCar;
    Ref<GameObject> btHook;
    Ref<GameObject> characterUI;
    Ref<CrimeBusPoint> crimeBusPoint;
    Ref<GameObject> wind;
    Ref<GameObject> btHookCar;
    Ref<GameObject> btKickCar;
    Ref<GameObject> btStopCar;
    Ref<GameObject> joyStick;
    Ref<GameObject> btRopeTut;
    Ref<GameObject> missionCamera;
    Ref<ObjectTemplate> numberPrefab;
    Ref<MissionPanel> missionPanel1;
    Ref<GameMisison> gameMission;
    Ref<GameObject> pizzaBox;
    Ref<Image> imgHP;
    Ref<Image> imgExp;
    Ref<Text> textLevel;
    Ref<MissionComplete> missionComplete;
    Ref<MissionComplete> missionFailed;
    Ref<Camera> mainCamera;
    Ref<GameOver> gameoverView;
    Ref<ArrowController> arrowController;
    Ref<LockOnCamera> lockOnTarget;
    Ref<GameObject> btSkill1;
    Ref<GameObject> btSkill2;
    Ref<vPlayerController> player;
    Ref<UILevelUp> levelUpView;
    Ref<BreakTime> breakAds;
    Ref<Transform> trafficTarget;
    Ref<Transform> minimapCamera;
    Ref<GameObject> uiSpider;
    Ref<GameObject> uiIron;
    Ref<GameObject> tutCamera;
    Ref<UINewHero> uiNewHero;
    Ref<ButtonUnlockHero> btUnlockHero;
    Ref<vTutorial> tutorial;
    Ref<CameraFollow> cameraFollow;
    Ref<LockOnCamera> cameraLockOn;

    // Progression of the current hero; money is shared.
    int level = 1;
    int exp = 0;
    int money = 0;
    std::string heroName = "spider";
    std::vector<std::string> listHeroName{"spider", "iron"};
    int indexHero = 0;
    std::unique_ptr<platform::review::ReviewManager> _reviewManager;

    int GetCurrentLevel() const { return level; }
    // Replaces the hero with the template "Heroes/" + name + "Hero". A missing template logs
    // an error and keeps the hero and the HUD as they are.
    void ChangeHero(const std::string& name);
    // The HUD's switch button: the next name of listHeroName after indexHero, round.
    void OnChangeHero();
    void UpdateCharacterStats();
    // At most one level per call.
    void AddExp(int amount);
    void AddMoney(int amount);
    static int GetHeroProcess(const std::string& name);
    static void SetHeroProcess(const std::string& name, int value);
    // Eases the HP bar toward the hero's health; called every frame by the hero's input.
    void UpdateHP();
    void AddEnemies(GameObject* enemy);
    void RemoveEnemies(GameObject* enemy);
    // The hero landed: "ResetCam" 0.2 s later.
    void OnEnterGround();
    void ResetCam();
    void OnExitGround() {}
    void OnPlayerNearVehicle();
    void OnPlayerFarVehicle();
    // Shows the hook button exactly while the hook is within 60 degrees of the view.
    void OnPlayerStayInHook(Transform* hook, Transform* hero);
    void OnHookClick(GameObject* hook);
    void OnHookClickCar(GameObject* hook);
    void StopCar();
    void OnInputEnterCar(GameObject* car, GameObject* hero);
    void OnEndStartTut();
    void OnShowDamage(tpc::Damage damage);
    void RateUs();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine ReviewRoutine();
    void DrawExpBar();
    void ShowLevel();
    // Moves the damage subscription and the two anchors to the current hero.
    void BindHero();
    void Unsubscribe();

    Ref<tpc::HealthController> damageSource_;
    int damageListener_ = -1;
};
