/*
 * Tests the hub that ties the current hero to progress, HUD, camera and abilities. HubTest builds
 * a spider hero, two HUDs, the bars and the templates that a hero change loads; Start runs the one
 * frame in which the hub reads its stored values. Recorder subclasses override the calls the hub
 * makes into other components and append them to the shared list "calls", so a test can compare
 * which calls came and in what order. The review tests add platform services and read the trace
 * instead.
 */
#include "world/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/vDriveVehicle.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "platform/Services.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"
#include "world/ButtonUnlockHero.h"
#include "world/DoorScripts.h"
#include "world/UILevelUp.h"
#include "world/vTutorial.h"

namespace {

using platform::review::ReviewErrorCode;

// The calls reaching the empty entries, in order, as text.
std::vector<std::string> calls;

class LevelUpRecorder final : public UILevelUp {
public:
    // Writes down the level it is given, so the popup's argument is checked along with the call.
    void Init(int level) override { calls.push_back("level-up " + std::to_string(level)); }
};

class HookRecorder final : public vHookController {
public:
    void OnHookClick(GameObject* hook, bool isCar) override {
        // A car hook gets the suffix " car", which tells the two click paths apart in the list.
        calls.push_back(std::string("hook ") + hook->name() + (isCar ? " car" : ""));
    }
};

class TakedownRecorder final : public vStopCarController {
public:
    // Records the name of the target's transform, so the test sees which object was passed on.
    void SetTargetBus(Transform* point) override { calls.push_back("bus " + point->name()); }
    void OnStopCarEnd() override { calls.push_back("stop-car end"); }
};

class DriveRecorder final : public vDriveVehicle {
public:
    void EnterCarClick(GameObject* car) override { calls.push_back("enter " + car->name()); }
};

class TutorialRecorder final : public vTutorial {
public:
    void UnPauseGame() override { calls.push_back("unpause"); }
};

// Notes, when a switch turns it, what the hub shows by then.
class UnlockRecorder final : public ButtonUnlockHero {
public:
    // Reads the hub at the moment of the call. The entry is therefore a snapshot that shows which
    // parts of a hero change were finished before the button turned.
    void Init() override {
        GameManager* hub = GameManager::Instance;
        vPlayerController* hero = hub->player;
        calls.push_back("unlock " + hub->heroName + " level " + std::to_string(hub->level) +
                        " hud " + hub->characterUI->name() +
                        (hero->girl->activeSelf() ? " girl" : ""));
    }
};

tpc::Damage Hit(int value) {
    tpc::Damage d;
    d.damageValue = value;
    return d;
}

Image* Bar(const char* name) {
    RectTransform* rect = RectTransform::Create(name);
    // A full bar is 300 wide; the expected widths in the tests are shares of that.
    rect->sizeDelta({300, 20});
    return rect->gameObject()->AddComponent<Image>();
}

// A HUD root of controller type H with a damage flash "DamageUI" (inactive).
template <class H>
H* Hud(const char* name, bool shown) {
    GameObject* root = GameObject::Create(name);
    auto* hud = root->AddComponent<H>();
    GameObject* flash = GameObject::Create("DamageUI");
    flash->transform()->SetParent(root->transform(), false);
    // The flash starts hidden, so finding it active later proves that damage switched it on.
    flash->SetActive(false);
    hud->damageUI = flash->AddComponent<Animator>();
    hud->damageUI->runtimeAnimatorController(herotest::HeroAnimator());
    // The root takes its final state last, after the flash and its animator are wired.
    root->SetActive(shown);
    return hud;
}

class HubTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global to these tests, so entries of the previous test are dropped here.
        calls.clear();
        for (const char* name : {"spider", "iron"}) {
            // The path must match what ChangeHero loads: "iron" gives "Heroes/ironHero". The
            // lambda keeps just the pointer to the name, which stays valid because it is a string
            // literal.
            Resources::RegisterTemplate(std::string("Heroes/") + name + "Hero", [name] {
                herotest::Hero h = herotest::MakeHero({}, std::string(name) + "Hero");
                // Flight is given to iron alone, so the iron HUD has a playerFly to find after the
                // change.
                if (std::string(name) == "iron") h.root->AddComponent<herotest::FakeFlight>();
                return h.root;
            });
        }
        Resources::RegisterTemplate("Fx/YellowBuff", [] {
            GameObject* g = GameObject::Create("YellowBuff");
            g->AddComponent<ParticleSystem>();
            g->AddComponent<AutoDespawn>();
            return g;
        });
        GameObject* poolObject = GameObject::Create("Citizen");
        // The pool's object is inactive while its items are filled in, so the pool wakes with a
        // complete list.
        poolObject->SetActive(false);
        auto* pool = poolObject->AddComponent<NamedPool>();
        pool->items.push_back({"YellowBuff", Resources::LoadTemplate("Fx/YellowBuff"), 0});
        poolObject->SetActive(true);

        herotest::MakeKeyTable();
        // The hero stands away from the origin, so a position that was not carried over to the
        // next hero would show.
        hero = herotest::MakeHero({4, 0, 7});
        hub = herotest::MakeHub(hero.pc);
        hub->imgExp = Bar("Exp");
        hub->imgHP = Bar("HP");
        hub->textLevel = RectTransform::Create("Level")->gameObject()->AddComponent<Text>();
        // The spider HUD is the visible one, matching the hero the hub starts with.
        spiderHud = Hud<PlayerButtonController>("uiSpider", true);
        ironHud = Hud<IronheroButtonController>("uiIron", false);
        hub->uiSpider = spiderHud->gameObject();
        hub->uiIron = ironHud->gameObject();
        GameObject* camera = GameObject::Create("MainCamera");
        hub->mainCamera = camera->AddComponent<Camera>();
        rig = camera->AddComponent<tpc::ThirdPersonCamera>();
        hub->trafficTarget = GameObject::Create("TrafficTarget")->transform();
        hub->minimapCamera = GameObject::Create("MinimapAnchor")->transform();
        hub->levelUpView = GameObject::Create("LevelUp")->AddComponent<LevelUpRecorder>();
        hub->btUnlockHero = GameObject::Create("Unlock")->AddComponent<UnlockRecorder>();
    }
    // One frame is enough for the hub's start code; values stored in Preferences have to be set
    // before it.
    void Start() { StepFrames(1); }
    float ExpWidth() const { return hub->imgExp->rectTransform()->sizeDelta().x; }
    float HpWidth() const { return hub->imgHP->rectTransform()->sizeDelta().x; }

    herotest::Hero hero;
    GameManager* hub = nullptr;
    PlayerButtonController* spiderHud = nullptr;
    IronheroButtonController* ironHud = nullptr;
    tpc::ThirdPersonCamera* rig = nullptr;
};

TEST_F(HubTest, AFreshInstallStartsSpiderAtLevelOneWithEmptyBars) {
    Start();
    EXPECT_EQ(GameManager::Instance.get(), hub);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(hub->heroName, "spider");
    EXPECT_EQ(hub->level, 1);
    EXPECT_EQ(hub->exp, 0);
    EXPECT_EQ(hub->money, 0);
    EXPECT_FLOAT_EQ(ExpWidth(), 0.0f);
    EXPECT_EQ(hub->textLevel->text(), "1");
    EXPECT_EQ(hub->characterUI.get(), spiderHud->gameObject());
    // The traffic and minimap anchors hang under the hero's pevis, so they follow him and must be
    // moved at each hero change.
    EXPECT_EQ(hub->trafficTarget->parent(), hero.pc->pevis.get());
    EXPECT_EQ(hub->minimapCamera->parent(), hero.pc->pevis.get());
    EXPECT_EQ(hub->trafficTarget->localPosition(), Vector3::zero);
}

TEST_F(HubTest, StoredProgressIsReadAndALevelBelowOneReadsAsOne) {
    Preferences::SetInt("money_spider", 70);
    Preferences::SetInt("level_spider", 0);
    Preferences::SetInt("exp_spider", 50);
    Start();
    EXPECT_EQ(hub->money, 70);
    EXPECT_EQ(hub->level, 1);
    // Level 1 needs 100 points, so 50 of them fill half of 300.
    EXPECT_FLOAT_EQ(ExpWidth(), 150.0f);
    EXPECT_EQ(hub->textLevel->text(), "1");
}

TEST_F(HubTest, AddExpGainsAtMostOneLevelPerCallAndStoresPerHero) {
    const struct {
        const char* hero;
        int level, exp, amount;
        int wantLevel, wantExp;
        // The bar is exp / (level * 100) * 300, taken after the gain. From 99, adding 100 gives
        // 199; the level costs 100, and the 99 left of 200 is 148.5 wide. Adding 500 leaves 400 of
        // 200, so the bar runs to 600, past its full width, without being cut.
        float bar;
        bool popup;
    } cases[] = {
        {"spider", 1, 0, 200, 2, 100, 150.0f, true},
        {"spider", 1, 99, 100, 2, 99, 99.0f / 200.0f * 300.0f, true},
        {"spider", 1, 0, 99, 1, 99, 297.0f, false},
        {"spider", 1, 0, 500, 2, 400, 600.0f, true},  // one level per call
        {"iron", 3, 250, 50, 4, 0, 0.0f, true},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.hero << " " << c.level << "/" << c.exp << " +" << c.amount);
        calls.clear();
        // The dash is a marker: it survives where no level is gained, which shows that the label
        // was not written.
        hub->textLevel->text("-");
        // Sets the name directly rather than through ChangeHero, so just the storage keys change
        // with the hero.
        hub->heroName = c.hero;
        hub->level = c.level;
        hub->exp = c.exp;
        hub->AddExp(c.amount);
        EXPECT_EQ(hub->level, c.wantLevel);
        EXPECT_EQ(hub->exp, c.wantExp);
        EXPECT_EQ(Preferences::GetInt(std::string("level_") + c.hero), c.wantLevel);
        EXPECT_EQ(Preferences::GetInt(std::string("exp_") + c.hero), c.wantExp);
        EXPECT_NEAR(ExpWidth(), c.bar, 1e-3f);
        EXPECT_EQ(hub->textLevel->text(), c.popup ? std::to_string(c.wantLevel) : "-");
        EXPECT_EQ(calls, c.popup
                             ? std::vector<std::string>{"level-up " + std::to_string(c.wantLevel)}
                             : std::vector<std::string>{});
    }
}

TEST_F(HubTest, MoneyIsSharedAndSpiderAlwaysCountsAsUnlocked) {
    Start();
    hub->heroName = "iron";
    hub->AddMoney(100);
    hub->AddMoney(50);
    // The money is kept under the spider's key whichever hero is playing.
    EXPECT_EQ(Preferences::GetInt("money_spider"), 150);
    EXPECT_FALSE(Preferences::HasKey("money_iron"));

    Preferences::SetInt("process_spider", 5);
    // The stored 5 is ignored: spider reads as 1000 whatever Preferences hold.
    EXPECT_EQ(GameManager::GetHeroProcess("spider"), 1000);
    EXPECT_EQ(GameManager::GetHeroProcess("iron"), 0);
    GameManager::SetHeroProcess("iron", 30);
    EXPECT_EQ(GameManager::GetHeroProcess("iron"), 30);
}

TEST_F(HubTest, TheHpBarEasesOnlyAboveOneHundredFramesASecond) {
    Start();
    hero.cc->currentHealth = 50.0f;  // of 100: the target is 150
    const struct {
        float dt;
        float width;
    } cases[] = {
        {1.0f / 10, 150.0f},    // a low frame rate: at once
        {1.0f / 60, 150.0f},    // the usual one: at once
        {1.0f / 1000, 285.0f},  // a tenth of the way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        hub->imgHP->rectTransform()->sizeDelta({300, 20});
        // The step sets the frame time that the direct UpdateHP call then works with.
        StepFrames(1, c.dt);
        hub->UpdateHP();
        // The widths fit a share of 100 * dt, at most 1, of the remaining way. At 1/1000 s that is
        // 0.1: 300 - 0.1 * 150 = 285. At 1/60 s it is already full.
        EXPECT_NEAR(HpWidth(), c.width, 0.01f);
        EXPECT_FLOAT_EQ(hub->imgHP->rectTransform()->sizeDelta().y, 20.0f);
    }
    // Goes back to 1/60 s, because at the last case's 1/1000 s the bar would still be easing
    // towards zero.
    StepFrames(1);
    hero.cc->maxHealth = 0;  // nothing to divide by: an empty bar
    hub->UpdateHP();
    EXPECT_FLOAT_EQ(HpWidth(), 0.0f);
    hub->player = nullptr;
    // Without a player the bar is left alone; 77 is a width that no calculation here gives.
    hub->imgHP->rectTransform()->sizeDelta({77, 20});
    hub->UpdateHP();
    EXPECT_FLOAT_EQ(HpWidth(), 77.0f);
}

TEST_F(HubTest, TheHookButtonShowsWithinSixtyDegreesOfTheView) {
    GameObject* button = GameObject::Create("HookButton");
    hub->btHook = button;
    GameObject* hook = GameObject::Create("Hook");
    const float dist = 10.0f;
    for (float degrees : {0.0f, 30.0f, 59.9f, 61.0f, 120.0f}) {
        SCOPED_TRACE(degrees);
        const float r = degrees * 3.14159265f / 180.0f;
        // The hook moves on a circle around the camera at the origin, with 0 degrees along +z. The
        // hero stands elsewhere, so the angle is seen to be taken from the camera and not from
        // him.
        hook->transform()->position({dist * std::sin(r), 0, dist * std::cos(r)});
        hub->OnPlayerStayInHook(hook->transform(), hero.root->transform());
        EXPECT_EQ(button->activeSelf(), degrees <= 60.0f);
    }
    // The 120 degree case left the button hidden, so finding it active proves that a zero
    // direction counts as in view.
    hook->transform()->position(hub->mainCamera->transform()->position());  // no direction
    hub->OnPlayerStayInHook(hook->transform(), hero.root->transform());
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(HubTest, HudAndTriggerInputReachTheHerosAbilities) {
    GameObject* button = GameObject::Create("HookButton");
    button->SetActive(false);
    hub->btHook = button;
    GameObject* hook = GameObject::Create("Hook");
    GameObject* car = GameObject::Create("Car");
    auto* door = GameObject::Create("Door")->AddComponent<DoorScripts>();
    // The door passes on its root, which is why the drive entry reads "Car" and not "Door".
    door->root = car;
    auto exercise = [&] {
        calls.clear();
        hub->OnHookClick(hook);  // hidden button: nothing
        button->SetActive(true);
        hub->OnHookClick(hook);
        // Hidden again, so the car click below is shown to work without the button.
        button->SetActive(false);
        hub->OnHookClickCar(hook);  // no button check
        hub->StopCar();
        door->OnPressEnterCar(hero.root);
        hub->OnEndStartTut();
        return calls;
    };
    // Calls on a hero who lacks the abilities must do nothing.
    EXPECT_TRUE(exercise().empty());  // a hero without abilities

    // The abilities are added after the hub has already been used, so it has to look them up at
    // the time of a call and not keep an earlier empty result.
    hero.root->AddComponent<TakedownRecorder>();
    // With the takedown alone, the list holds a bus target and two ends. Once the hook ability is
    // there, hook entries come instead and a single end is left.
    EXPECT_EQ(exercise(), (std::vector<std::string>{"bus Hook", "stop-car end", "stop-car end"}));

    hero.root->AddComponent<HookRecorder>();
    hero.root->AddComponent<DriveRecorder>();
    hero.root->AddComponent<TutorialRecorder>();
    EXPECT_EQ(exercise(), (std::vector<std::string>{"hook Hook", "hook Hook car", "stop-car end",
                                                    "enter Car", "unpause"}));
}

TEST_F(HubTest, ChangeHeroRebuildsTheHeroAndRewiresInOrderCarryingTheGirl) {
    Start();
    // Stored before the change, because the hub reads the new hero's level during it.
    Preferences::SetInt("level_iron", 3);
    hero.root->transform()->rotation(Quaternion::Euler(0, 90, 0));
    // The girl is shown on the old hero, so the change has to carry that state over to the new
    // one.
    hero.pc->ActiveGirl();
    hub->ChangeHero("iron");
    vPlayerController* iron = hub->player;
    // The old hero still exists at this point, so the comparison is between two live objects.
    ASSERT_NE(iron, hero.pc);
    EXPECT_EQ(iron->name(), "ironHero(Clone)");
    EXPECT_EQ(iron->transform()->position(), Vector3(4, 0, 7));
    EXPECT_NEAR(iron->transform()->eulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(hub->trafficTarget->parent(), iron->pevis.get());
    EXPECT_EQ(hub->minimapCamera->parent(), iron->pevis.get());
    // The camera rig must follow the new hero, since the old one is about to be destroyed.
    EXPECT_EQ(rig->mainTarget.get(), iron->transform());
    EXPECT_EQ(hub->heroName, "iron");
    EXPECT_EQ(hub->level, 3);
    EXPECT_EQ(hub->textLevel->text(), "3");
    EXPECT_FALSE(spiderHud->gameObject()->activeSelf());
    EXPECT_TRUE(ironHud->gameObject()->activeSelf());
    EXPECT_EQ(ironHud->player.get(), iron);
    EXPECT_NE(ironHud->playerFly.get(), nullptr);
    EXPECT_EQ(hub->characterUI.get(), ironHud->gameObject());
    // The HUD, stats and hero were in place when the unlock button turned; the girl came last.
    EXPECT_EQ(calls, std::vector<std::string>{"unlock iron level 3 hud uiIron"});
    EXPECT_TRUE(iron->girl->activeSelf());
    NamedPool* pool = ObjectPools::Get("Citizen");
    EXPECT_EQ(pool->SpawnedCount("YellowBuff"), 1);
    // The pool keeps what it spawns under its own object, hence the path.
    GameObject* buff = GameObject::Find("Citizen/YellowBuff");
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->transform()->position(), Vector3(4, 0, 7));
    EXPECT_FLOAT_EQ(buff->transform()->localScale().x, 0.7f);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "hero changed to iron"));

    GameObject* old = hero.root;
    Ref<GameObject> oldRef = old;
    StepFrames(1);
    // Destruction takes effect with the frame, so the old hero is gone after one step and not
    // right after ChangeHero.
    EXPECT_FALSE(oldRef.alive());
    // 130 frames are about 2.17 s, just past the buff's lifetime.
    StepFrames(130);
    EXPECT_EQ(pool->SpawnedCount("YellowBuff"), 0);  // the buff went back after its 2 s

    // Damage now flashes on the new hero's HUD.
    iron->cc->TakeDamage(Hit(10));
    EXPECT_TRUE(ironHud->damageUI->gameObject()->activeSelf());
    EXPECT_FALSE(spiderHud->damageUI->gameObject()->activeSelf());
}

TEST_F(HubTest, AMissingTemplateKeepsTheHeroAndTheHud) {
    Start();
    hub->ChangeHero("nobody");
    // The path in the error is built from the name, as "Heroes/" + name + "Hero".
    EXPECT_TRUE(LoggedError("Heroes/nobodyHero"));
    EXPECT_EQ(hub->player.get(), hero.pc);
    EXPECT_EQ(hub->heroName, "spider");
    EXPECT_EQ(hub->characterUI.get(), spiderHud->gameObject());
    EXPECT_EQ(hub->trafficTarget->parent(), hero.pc->pevis.get());
    // A hero marked for destruction would vanish in this step, so his survival is checked after
    // it.
    StepFrames(1);
    EXPECT_TRUE(Ref<GameObject>(hero.root).alive());
    // An empty list means that the unlock button was not turned either.
    EXPECT_TRUE(calls.empty());
}

TEST_F(HubTest, TheSwitchButtonStepsFromItsOwnIndex) {
    Start();
    hub->ChangeHero("iron");  // the unlock popup's switch leaves the index at 0
    StepFrames(1);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // The index is still 0 although iron is playing. The first press moves it to 1 and gives
        // iron again, the second wraps round to spider, and the third returns to iron.
        hub->OnChangeHero();
        names.push_back(hub->heroName);
        StepFrames(1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"iron", "spider", "iron"}));
    EXPECT_TRUE(spiderHud->gameObject()->activeSelf() == false);
}

TEST_F(HubTest, ResetCamRestoresTheAirSpeedOfAGroundedHeroAfterAFifthOfASecond) {
    Start();
    for (bool grounded : {true, false}) {
        SCOPED_TRACE(grounded);
        // The value 9 differs from the restored 5, so the reset can be told apart from no change.
        hero.cc->airSpeed = 9.0f;
        hero.cc->isGrounded = grounded;
        hub->OnEnterGround();
        StepFrames(6);  // 0.1 s
        EXPECT_FLOAT_EQ(hero.cc->airSpeed, 9.0f);
        // Thirteen frames in all are about 0.217 s, past the delay of 0.2 s.
        StepFrames(7);
        // A hero in the air when the delay ends keeps his speed.
        EXPECT_FLOAT_EQ(hero.cc->airSpeed, grounded ? 5.0f : 9.0f);
    }
}

TEST_F(HubTest, DamagePlaysTheFlashOfTheCurrentHud) {
    Start();
    hero.cc->TakeDamage(Hit(10));
    Animator* flash = spiderHud->damageUI;
    EXPECT_TRUE(flash->gameObject()->activeSelf());
    // The animator needs a frame to enter the flash state; the object itself is active at once.
    StepFrames(1);
    EXPECT_TRUE(flash->GetCurrentAnimatorStateInfo(0).IsName("DamageImage"));
}

class HubReviewTest : public HubTest {
protected:
    void TearDown() override {
        // The services must go while the engine is still running, so this comes before the base
        // TearDown.
        services.reset();
        HubTest::TearDown();
    }
    std::vector<std::string> ReviewOps() {
        std::vector<std::string> ops;
        for (auto& r : Trace::Captured("review")) ops.push_back(r.value("op", ""));
        return ops;
    }
    std::unique_ptr<platform::Services> services;
};

TEST_F(HubReviewTest, RateUsLaunchesTheReviewOnlyAfterASuccessfulRequest) {
    const struct {
        ReviewErrorCode request;
        std::vector<std::string> ops;
    } cases[] = {
        {ReviewErrorCode::NoError, {"request", "request_done", "launch", "launch_done"}},
        {ReviewErrorCode::NetworkError, {"request", "request_done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.request));
        // The previous services go before the trace is cleared, so nothing they write while
        // closing ends up in the new case.
        services.reset();
        Trace::Reset();
        // Turns capture on again after the reset, in the same order as the fixture's SetUp.
        Trace::SetCapture(true);
        platform::Profile profile;
        // The result is set before the services are built from the profile.
        profile.review.requestResult = c.request;
        services = std::make_unique<platform::Services>(profile);
        hub->RateUs();
        // 300 frames give the request and the launch about 5 s to finish.
        StepFrames(300);
        EXPECT_EQ(ReviewOps(), c.ops);
        // The manager exists even when the request failed.
        EXPECT_NE(hub->_reviewManager, nullptr);
        // "NetworkError" contains this fragment, so the hub's path must not log the code as an
        // error, unlike the flow through InAppReviewManager.
        EXPECT_FALSE(LoggedError("Error"));
    }
}

}  // namespace
