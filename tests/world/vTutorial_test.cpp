/*
 * Plays the opening tutorial frame by frame in a scene built in code, and checks the hero,
 * cameras, HUD and buses at chosen moments. TutorialTest builds that scene for each test; the
 * goal-marker and phone-call fixtures call its SetUp first and then add or remove parts. Time
 * moves by stepping frames, so the order and length of the Run calls belong to what a test checks.
 * Most waits are bracketed by one check just before the expected moment and one just after it.
 */
#include "world/vTutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vStopCarController.h"
#include "packages/camera/CameraFollow.h"
#include "packages/slowmo/SlowMotion.h"
#include "packages/sound3d/SoundManager3D.h"
#include "platform/Services.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/world/WorldFixture.h"
#include "world/CrimeBus.h"
#include "world/FirstTutorial.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"
#include "world/Tutorial1.h"
#include "world/vPhoneCall.h"

namespace {

using com::torvane::games::mvSpringRope;

// Frames of 1/64 s: every wait of the opening ends within one frame of its time.
constexpr float kFrame = 1.0f / 64.0f;

// Builds one layer with a looping state per name and the takedown's end trigger. No transition is
// added here, so setting the trigger does not by itself select another state.
std::shared_ptr<AnimatorController> States(const std::vector<const char*>& names) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    for (const char* name : names) m->AddState(name)->loop = true;
    c->AddParameter(vStopCarController::kEndTrigger, AnimatorControllerParameterType::Trigger);
    return c;
}

// Looks at layer 0, the single layer that States creates.
bool Playing(Animator* animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Compares axis by axis, so the default tolerance of 0.01 accepts points up to about 0.017 apart.
// A failing axis does not stop the other two from being reported.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The gameplay scene's opening as the night scene lays it out: the hero with his tutorial,
// ropes, hands and takedown; the rooftop start point with its cut-scene animator and hooks; the
// first bus (its CrimeBus off, its hook zone inactive); the tutorial camera; the HUD parts.
class TutorialTest : public worldtest::WorldTest {
protected:
    // The base SetUp goes first because hub, filled in below, is not a member of this class. No
    // frame is stepped once the tutorial is added, so its start-up wait is still whole when a test
    // makes its first Run.
    void SetUp() override {
        WorldTest::SetUp();
        services = std::make_unique<platform::Services>(platform::Profile{});
        Trace::Reset();
        // Capture must be on before a test runs, since Reviews counts captured records; the Reset
        // before it drops what earlier tests left.
        Trace::SetCapture(true);
        // The clip names matter: the first-run test looks for the playing sources as "Sound3D
        // Jump" and "Sound3D Roll".
        SoundManager3D::RegisterSound(vTutorial::kJumpSound, AudioClip::Create("Jump", 0.5f));
        SoundManager3D::RegisterSound(vTutorial::kRollSound, AudioClip::Create("Roll", 0.5f));
        herotest::MakeKeyTable();
        hero = herotest::MakeHero({0, 0, 0}, "Hero", true);
        hero.animator->runtimeAnimatorController(States(
            {"Free Movement", "SitJumpTutorial", "SitCar", "StartSit", "SitJump", "PhoneCall"}));
        herotest::PlayState(hero.animator, "Free Movement");
        hub->player = hero.pc;
        // Both hub fields name one object, so hiding it through either shows in both.
        hub->characterUI = hub->uiSpider = GameObject::Create("uiSpider");
        hub->joyStick = GameObject::Create("Joystick");
        hub->wind = Hidden("Wind");
        hub->btRopeTut = Hidden("BtRopeTut");
        hub->btKickCar = Hidden("BtKickCar");
        hub->btHookCar = Hidden("BtHookCar");
        hub->btStopCar = Hidden("BtStopCar");
        GameObject* main = GameObject::Create("MainCamera");
        hub->mainCamera = main->AddComponent<Camera>();
        hub->cameraFollow = main->AddComponent<CameraFollow>();
        GameObject* tutCam = Hidden("TutCamera");
        tutCam->AddComponent<Camera>();
        tutLook = tutCam->AddComponent<LookAtPlayer>();
        // Starts off so that the jump can be seen switching it on: the first-run test finds it
        // false at 0.75 scaled seconds and true at 1.75.
        tutLook->isActive = false;
        tutLook->tmpPoint = GameObject::Create("LookPoint")->transform();
        hub->tutCamera = tutCam;
        Banner();
        Panels();
        Arrow();

        // These objects stand in for the hand bones, and the rope checks compare the ropes' throw
        // transforms with them. They are children of the hero and move with him.
        for (HumanBone side : {HumanBone::LeftHand, HumanBone::RightHand}) {
            GameObject* hand = GameObject::Create("Hand");
            hand->transform()->SetParent(hero.root->transform(), false);
            hand->transform()->localPosition({side == HumanBone::LeftHand ? -0.5f : 0.5f, 1.4f, 0});
            hero.animator->SetBoneTransform(side, hand->transform());
        }
        takedown = hero.root->AddComponent<vStopCarController>();

        GameObject* roof = GameObject::Create("TutorialPoint");
        roof->transform()->position({200, 60, -100});
        roofAnimator = roof->AddComponent<Animator>();
        roofAnimator->runtimeAnimatorController(
            States({"Idle", "TutorialFall", "_CutScene2", "_CutScene4"}));
        herotest::PlayState(roofAnimator, "Idle");
        start = roof->AddComponent<FirstTutorial>();
        // The same component that sits on hub->tutCamera, so the start point and the tests work
        // with one isActive flag.
        start->lookAtCam = tutLook;
        start->followPoint = GameObject::Create("FollowPoint");
        start->busTut = FirstBus();

        GameObject* ropePoint = GameObject::Create("TutRopePoint");
        tutorial = hero.root->AddComponent<vTutorial>();
        tutorial->tutorialPoint = roof->transform();
        tutorial->tutRopePoint = ropePoint->transform();
        tutorial->animator = hero.animator;
        tutorial->acThrowRope = AudioClip::Create("ThrowRope", 0.3f);
        for (bool left : {true, false}) {
            GameObject* g = GameObject::Create(left ? "RopeL" : "RopeR");
            g->transform()->SetParent(hero.root->transform(), false);
            auto* rope = g->AddComponent<mvSpringRope>();
            // Just the left rope gets an AudioSource, and the first-run test expects the tutorial
            // to have picked up this one.
            if (left) g->AddComponent<AudioSource>();
            (left ? tutorial->springRopeL : tutorial->springRopeR) = rope;
        }
        tutorial->dustFx = Hidden("Dust");
        hub->tutorial = tutorial;
    }
    void TearDown() override {
        // Torn down in the reverse of the SetUp order: the services go before the world they were
        // created in.
        services.reset();
        WorldTest::TearDown();
    }

    static GameObject* Hidden(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        return g;
    }

    // The hidden first bus, on its road facing +x, with a disabled tutorial CrimeBus.
    GameObject* FirstBus() {
        GameObject* root = Hidden("BusTut");
        root->transform()->position({245, 0, -107.19f});
        root->transform()->forward(Vector3::right);
        bus = root->AddComponent<CrimeBus>();
        bus->isTutorial = true;
        // Left disabled so that the tests can see the end of the slide switch it on.
        bus->enabled(false);
        // Parents the new object without keeping its world position, then places it in the bus's
        // local space. The parts hang under a hidden root, so they stay inactive in the scene
        // until the bus is shown, whatever their own flag says.
        auto part = [&](const char* name, Vector3 at = {}) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetParent(root->transform(), false);
            g->transform()->localPosition(at);
            return g;
        };
        // The bus faces +x, so local z runs along world x: one unit behind and 3.4 up puts the
        // hook at (244, 3.4, -107.19) for a bus at its initial place.
        GameObject* hook = part("Hook", {0, 3.4f, -1});
        bus->hook = hook->AddComponent<TriggerHook>();
        bus->hook->isCar = true;
        hook->SetActive(false);
        GameObject* cam = part("BusCam");
        bus->busCam = cam->AddComponent<Camera>();
        cam->AddComponent<LookAtPlayer>()->tmpPoint = part("BusLookPoint")->transform();
        cam->SetActive(false);
        bus->driver = part("Driver")->transform();
        return root;
    }

    // Rounds to the nearest whole frame, separately for each call. Run(0.15f) gives 9.6, so 10
    // frames, and Run(0.1f) gives 6.4, so 6 frames; together they make exactly 16 frames or 0.25
    // s.
    void Run(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Each comparison adds 1 or 0. A record without an "op" falls back to an empty string and is
    // not counted.
    int Reviews() const {
        int n = 0;
        for (auto& r : Trace::Captured("review")) n += r.value("op", "") == "request";
        return n;
    }
    // Tests parentage, not position: the hero counts as on the roof while he is a direct child of
    // the start point.
    bool OnRoof() const { return hero.root->transform()->parent() == start->transform(); }

    std::unique_ptr<platform::Services> services;
    herotest::Hero hero;
    // The raw pointers here do not own anything; the components belong to their game objects.
    // After a test destroys one, its pointer must not be followed again.
    vStopCarController* takedown = nullptr;
    vTutorial* tutorial = nullptr;
    FirstTutorial* start = nullptr;
    Animator* roofAnimator = nullptr;
    LookAtPlayer* tutLook = nullptr;
    CrimeBus* bus = nullptr;
};

// Sets the scene by hand to the state the opening would leave, with the hero on the start point,
// the HUD hidden and the tutorial camera on, so that the handover has something to undo.
TEST_F(TutorialTest, ALaterRunHandsControlOverAfterTheStartUpWaitAndTheMissionFollows) {
    FinishTutorial();
    Dispatcher({"Fire"});
    hero.root->transform()->SetParent(start->transform());
    hub->characterUI->SetActive(false);
    hub->joyStick->SetActive(false);
    hub->tutCamera->SetActive(true);
    hub->mainCamera->enabled(false);
    // A follow has to be under way first, or there would be nothing for the handover to cancel.
    hub->cameraFollow->Follow(hero.root->transform());
    Run(0.15f);
    EXPECT_TRUE(tutorial->enabled());
    EXPECT_FALSE(hub->characterUI->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(tutorial->enabled());
    EXPECT_EQ(hero.root->transform()->parent(), nullptr);
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_TRUE(hub->joyStick->activeSelf());
    EXPECT_FALSE(hub->tutCamera->activeSelf());
    EXPECT_TRUE(hub->mainCamera->enabled());
    EXPECT_TRUE(hub->cameraFollow->isCancelling());
    // Brackets the wait for the mission: about 5.16 s after the start there is none, and at about
    // 5.36 s there is one.
    Run(4.9f);
    EXPECT_FALSE(missions->currentMission);
    Run(0.2f);
    EXPECT_TRUE(missions->currentMission);
    EXPECT_FALSE(start->busTut->activeSelf());
}

// At half speed each Run is given twice the scaled time it should cover, and the times in the
// comments below add up scaled seconds.
TEST_F(TutorialTest, TheFirstRunOpensOnTheRoofAndLandsTheHeroOnTheBusInScaledTime) {
    SlowMotion::SetTimeScale(0.5f);  // every beat of the opening follows scaled time
    // This is 19 frames, about 0.30 real but 0.15 scaled seconds. A wait counted in real time
    // would already be over here, as the later-run test shows it ending within 0.25 s.
    Run(0.15f / 0.5f);
    EXPECT_FALSE(OnRoof());
    Run(0.1f / 0.5f);  // 0.25 scaled
    EXPECT_TRUE(OnRoof());
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->joyStick->activeSelf());
    EXPECT_TRUE(hub->tutCamera->activeSelf());
    // The tutorial camera has two far planes: this one while the hero sits on the roof, and
    // kFallCameraFar from the jump on.
    EXPECT_EQ(hub->tutCamera->GetComponent<Camera>()->farClipPlane(), vTutorial::kTutCameraFar);
    EXPECT_EQ(tutorial->springRopeR->throwTransform.get(),
              hero.animator->GetBoneTransform(HumanBone::RightHand));
    EXPECT_EQ(tutorial->springRopeL->throwTransform.get(),
              hero.animator->GetBoneTransform(HumanBone::LeftHand));
    EXPECT_EQ(tutorial->audioSource.get(), tutorial->springRopeL->GetComponent<AudioSource>());
    EXPECT_TRUE(hub->mainCamera->enabled());

    Run(0.5f / 0.5f);  // 0.75
    EXPECT_FALSE(hub->mainCamera->enabled());
    EXPECT_TRUE(hero.root->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(tutLook->isActive);

    Run(1.0f / 0.5f);  // 1.75: the jump
    EXPECT_TRUE(tutLook->isActive);
    EXPECT_TRUE(Playing(hero.animator, "SitJumpTutorial"));
    EXPECT_TRUE(Playing(roofAnimator, "TutorialFall"));
    EXPECT_EQ(hub->tutCamera->GetComponent<Camera>()->farClipPlane(), vTutorial::kFallCameraFar);
    EXPECT_TRUE(GameObject::Find("Sound3D Jump"));  // the 3D sound's source
    EXPECT_TRUE(start->busTut->activeSelf());
    EXPECT_TRUE(hub->wind->activeSelf());
    // The slide starts at x = 245 - 84 = 161. The bounds ask for a value between 161 and 167, so
    // the bus must already have moved, but not far.
    const Vector3 slideStart = start->busTut->transform()->position();
    EXPECT_LT(slideStart.x, 245.0f - 84.0f + 6.0f);  // 84 back along +x, a little way in
    EXPECT_GT(slideStart.x, 245.0f - 84.0f);
    // Stops the test if no slide is running, since the arrival checks further down depend on it.
    ASSERT_TRUE(tutorial->busTween());

    // A cut-scene landing on the way: the sit pose and the roll.
    start->OnStartLanding();
    StepFrames(1, kFrame);
    EXPECT_TRUE(GameObject::Find("Sound3D Roll"));

    Run(6.8f / 0.5f);  // 8.55: still sliding
    EXPECT_FALSE(bus->enabled());
    EXPECT_TRUE(OnRoof());
    EXPECT_LT(start->busTut->transform()->position().x, 245.0f);
    Run(0.3f / 0.5f);  // 8.85: arrived
    ExpectNear(start->busTut->transform()->position(), vTutorial::kBusTarget);
    EXPECT_TRUE(bus->enabled());
    EXPECT_EQ(hero.root->transform()->parent(), bus->hook->transform());
    EXPECT_LT(hero.root->transform()->localPosition().magnitude(), 0.2f);  // the bus drives on
    EXPECT_TRUE(takedown->isActive);
    EXPECT_EQ(takedown->targetBus.get(), bus);
    EXPECT_TRUE(hub->btKickCar->activeSelf());
    EXPECT_FALSE(hub->tutCamera->activeSelf());
    EXPECT_TRUE(tutorial->dustFx->activeSelf());
    EXPECT_FALSE(hub->wind->activeSelf());

    // The inactive hook zone never slows the game nor offers the bus hook while he rides.
    Run(2.0f);
    // 0.5 is the scale this test set at its start, so finding it unchanged shows that no slow
    // motion has replaced it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(hub->btHookCar->activeSelf());
    EXPECT_FALSE(bus->hook->isSlowing());
}

// Nine seconds at normal speed outlast the whole opening, whose bus arrives by about 8.85, so the
// takedown is active when the test ends it by hand.
TEST_F(TutorialTest, TheFirstTakedownEndingClosesTheTutorialOnceAndTheNextIsAMission) {
    Dispatcher({"Fire"});
    Run(9.0f);
    ASSERT_TRUE(takedown->isActive);
    takedown->OnStopCarEnd();
    // The ending stores the finished flag and disables the tutorial at once, while the mission
    // follows after a wait, hence the Run before it is checked.
    EXPECT_EQ(Preferences::GetInt(GameMisison::kFirstTutKey, 0), 1);
    EXPECT_FALSE(tutorial->enabled());
    Run(5.1f);
    EXPECT_TRUE(missions->currentMission);
    EXPECT_EQ(Reviews(), 1);

    // A second ending takes the mission path: no second review.
    takedown->OnStopCarEnd();
    Run(3.0f);
    EXPECT_EQ(Reviews(), 1);
    EXPECT_TRUE(hub->missionComplete->gameObject()->activeSelf());
}

// The finished flag stays 0 and no review is requested, which tells this path from the tutorial's
// own ending.
TEST_F(TutorialTest, AfterAHeroSwitchTheTakedownEndingTakesTheMissionPath) {
    Run(9.0f);
    ASSERT_TRUE(takedown->isActive);
    // hub->tutorial is not cleared here, so the ending has to notice by itself that the tutorial
    // it refers to has been destroyed.
    Object::Destroy(tutorial);  // the first hero's tutorial goes with him
    // Starts the bus mission by hand, so that the ending has a mission to complete.
    banner->InitMission(CrimeBus::kMissionText, CrimeBus::kMissionSeconds, false, 0);
    StepFrames(1, kFrame);
    takedown->OnStopCarEnd();
    Run(3.0f);
    EXPECT_EQ(Preferences::GetInt(GameMisison::kFirstTutKey, 0), 0);
    EXPECT_EQ(Reviews(), 0);
    EXPECT_TRUE(hub->missionComplete->gameObject()->activeSelf());
}

// The demonstration while the hero still rides the start point: throw, run, rope and fly cues.
TEST_F(TutorialTest, TheRopeDemonstrationPausesUntilTheRopeButtonThenTheGoalFollows) {
    // Must be registered before the pause ends, because the goal is created from it about a second
    // later. The instance is then found under the name "Goal(Clone)".
    Resources::RegisterTemplate(vTutorial::kGoalTemplate,
                                [] { return GameObject::Create("Goal"); });
    Run(0.25f);
    ASSERT_TRUE(OnRoof());
    // The pitch may differ from throw to throw, so twenty throws sample the range instead of
    // trusting a single value.
    for (int i = 0; i < 20; ++i) {
        tutorial->OnRopeThrow();
        const float pitch = tutorial->audioSource->pitch();
        EXPECT_GE(pitch, 1.0f - tutorial->pitchRange);
        EXPECT_LE(pitch, 1.0f + tutorial->pitchRange);
    }
    EXPECT_TRUE(tutorial->springRopeL->isOnAction);
    EXPECT_EQ(tutorial->springRopeR->targetPosition.get(), tutorial->tutRopePoint.get());

    tutorial->OnRun();
    StepFrames(1, kFrame);
    EXPECT_FALSE(tutorial->springRopeL->isOnAction);
    EXPECT_FALSE(tutorial->springRopeR->isOnAction);
    EXPECT_TRUE(Playing(roofAnimator, "_CutScene2"));

    // The rope point is expected 10 up and 10 along +z from the hero, so the camera's direction is
    // fixed before the rope cue places it.
    hub->mainCamera->transform()->forward(Vector3::forward);
    tutorial->OnRope1();
    mvSpringRope* right = tutorial->springRopeR;
    ExpectNear(tutorial->tutRopePoint->position(),
               hero.root->transform()->position() + Vector3{0, 10, 10});
    // In this cue the right rope is held by both hands: the first throw transform is the right
    // hand and the second the left.
    EXPECT_EQ(right->throwTransform.get(), hero.animator->GetBoneTransform(HumanBone::RightHand));
    EXPECT_EQ(right->throwTransform1.get(), hero.animator->GetBoneTransform(HumanBone::LeftHand));
    EXPECT_EQ(right->ropeSpeed, 5.0f);
    EXPECT_TRUE(right->isOnAction);

    tutorial->OnFly1();
    StepFrames(1, kFrame);
    EXPECT_FALSE(right->isOnAction);
    EXPECT_TRUE(Playing(roofAnimator, "_CutScene4"));
    // Brackets the start of the pause: still normal speed about 1.92 s after the fly cue, slowed
    // at about 2.13 s.
    Run(1.9f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), vTutorial::kPauseScale);
    // The physics step shrinks by the same factor as the time scale, so both have to be restored
    // when the pause ends.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * vTutorial::kPauseScale);
    EXPECT_TRUE(hub->joyStick->activeSelf());
    EXPECT_TRUE(hub->btRopeTut->activeSelf());

    // The tutorial camera keeps turning at its real-time rate while the game crawls.
    Transform* cam = hub->tutCamera->transform();
    // Turns the camera to a known direction first, so that there is an angle to close.
    cam->rotation(Quaternion::LookRotation(Vector3::right));
    auto angle = [&] {
        return Vector3::Angle(cam->forward(), hero.pc->pevis->position() - cam->position());
    };
    const float before = angle();
    // Four frames of 1/32 s are 0.125 real seconds, and times 4 that is 0.5. If each frame closes
    // 0.125 of what is left, 0.875 to the fourth leaves about 0.59 of the angle, under the limit
    // of 0.75.
    StepFrames(4, 1.0f / 32.0f);  // half the way at 4 per real second
    EXPECT_LT(angle(), before * 0.75f);

    // Only the rope button (through the hub) ends the pause.
    Run(5.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), vTutorial::kPauseScale);
    hub->OnEndStartTut();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->btRopeTut->activeSelf());
    EXPECT_EQ(hero.root->transform()->parent(), nullptr);
    // Brackets the goal's delay after the button: absent at about 0.91 s, present at about 1.11 s.
    Run(0.9f);
    EXPECT_FALSE(GameObject::Find("Goal(Clone)"));
    Run(0.2f);
    EXPECT_TRUE(GameObject::Find("Goal(Clone)"));
}

// The goal marker as its template lays it out: a root, a trigger child with the marker, circles.
class GoalTest : public TutorialTest {
protected:
    // Extends the tutorial scene with a second-bus template, three start waypoints and a marker
    // built by hand. The template is registered before any contact can ask for the bus.
    void SetUp() override {
        TutorialTest::SetUp();
        Resources::RegisterTemplate(vTutorial::kBusTemplate, [] {
            GameObject* root = GameObject::Create("SecondBus");
            root->AddComponent<CrimeBus>()->isTutorial = true;
            return root;
        });
        for (int i = 0; i < 3; ++i) {
            GameObject* p = GameObject::Create("Start");
            p->transform()->position({float(i), 0, 500});
            auto* point = p->AddComponent<ConnectedPoint>();
            starts.push_back(point);
        }
        auto* list = GameObject::Create("CrimeBusPoint")->AddComponent<CrimeBusPoint>();
        // Keeps the order of starts, so starts.back() is also the last entry of the list the
        // tutorial reads.
        for (auto* p : starts) list->listPoint.emplace_back(p);
        hub->crimeBusPoint = list;
        Run(0.25f);  // the opening under way, the tutorial enabled
        goal = GameObject::Create("Tutorial1");
        // Set apart from the hero, since the tests report contacts themselves through Touch.
        goal->transform()->position({0, 0, 50});
        GameObject* trigger = GameObject::Create("Trigger");
        trigger->transform()->SetParent(goal->transform(), false);
        trigger->AddComponent<BoxCollider>()->isTrigger(true);
        marker = trigger->AddComponent<Tutorial1>();
        for (int i = 0; i < 3; ++i) {
            GameObject* c = GameObject::Create("Circle");
            c->transform()->SetParent(goal->transform(), false);
            c->SetActive(false);
            marker->listCircles.emplace_back(c);
        }
        // Gives the new marker its first frame; the circle schedule is measured from here.
        StepFrames(1, kFrame);
    }
    // Calls the handler directly through the base class, without a physics step. With times above
    // 1, the contacts all arrive before the next frame.
    void Touch(int times = 1) {
        Collider* body = hero.root->GetComponent<Collider>();
        for (int i = 0; i < times; ++i) static_cast<ScriptComponent*>(marker)->OnTriggerEnter(body);
    }
    // Buses other than the opening's.
    int Buses() const {
        int n = 0;
        for (CrimeBus* b : Object::FindObjectsOfType<CrimeBus>(true)) n += b != bus;
        return n;
    }

    std::vector<ConnectedPoint*> starts;
    // A Ref, because the tests read it after the marker removes the object and expect it to be
    // empty. The plain marker pointer gives no such sign and is valid only while the goal exists.
    Ref<GameObject> goal;
    Tutorial1* marker = nullptr;
};

TEST_F(GoalTest, TheCirclesAppearOnTheirScheduleThenTheBannerAsksForThePoint) {
    auto shown = [&] {
        int n = 0;
        for (auto& c : marker->listCircles) n += c->activeSelf();
        return n;
    };
    for (int expected : {0, 1, 2}) {
        SCOPED_TRACE(expected);
        // 26 frames here and 6 at the end of the loop make exactly half a second per turn, so the
        // checks do not drift: 0.41, 0.91 and 1.41 s. The last one, at about 1.55 s, finds all
        // three circles and the banner.
        Run(0.4f);  // 0.4, 0.9, 1.4 after the start
        EXPECT_EQ(shown(), expected);
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        Run(0.1f);
    }
    Run(0.05f);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_EQ(banner->_textMission, Tutorial1::kMissionText);
}

TEST_F(GoalTest, TheFirstContactOpensTheSuccessPanelAsTheSecondBusStartsAtItsFixedWaypoint) {
    // Outlasts the circle schedule, so the contacts come after the banner has appeared.
    Run(2.0f);
    Collider* other = GameObject::Create("Citizen")->AddComponent<BoxCollider>();
    static_cast<ScriptComponent*>(marker)->OnTriggerEnter(other);  // not the hero: nothing
    StepFrames(1, kFrame);
    // Stops the test if the stranger's contact removed the goal, because Touch would then use a
    // marker that is gone.
    ASSERT_TRUE(goal);
    // The second contact comes before the goal is removed and must not start a second ending.
    Touch(2);  // two contacts in one step
    StepFrames(1, kFrame);
    EXPECT_FALSE(goal);
    Run(1.9f);
    EXPECT_EQ(Buses(), 0);
    EXPECT_FALSE(hub->missionComplete->gameObject()->activeSelf());
    Run(0.2f);
    EXPECT_EQ(Buses(), 1);
    EXPECT_TRUE(hub->missionComplete->gameObject()->activeSelf());
    ASSERT_TRUE(tutorial->aBus);
    // The start list's last entry (45 lies beyond it), not the one nearest the hero.
    EXPECT_EQ(tutorial->aBus->currentPoint.get(), starts.back());
    ExpectNear(tutorial->aBus->transform()->position(), starts.back()->transform()->position());
    // Waits longer than the ending's own delay of about two seconds, so a bus sent by the second
    // contact would have shown up by now.
    Run(3.0f);
    EXPECT_EQ(Buses(), 1);
}

// Once the tutorial is done or gone the marker's contact only removes it, and a tutorial gone
// during the ending's wait sends no bus.
enum class Without { Done, Gone, GoneDuringTheWait };

// The parameter is read in the test body, after SetUp, so each case starts from the same scene
// with an enabled tutorial.
class GoalWithoutTutorialTest : public GoalTest, public ::testing::WithParamInterface<Without> {};

TEST_P(GoalWithoutTutorialTest, TheContactOnlyRemovesTheMarker) {
    // Done and Gone take effect a frame before the contact, while GoneDuringTheWait destroys the
    // tutorial after it, once the ending has begun.
    if (GetParam() == Without::Done) tutorial->enabled(false);
    if (GetParam() == Without::Gone) Object::Destroy(tutorial);
    StepFrames(1, kFrame);
    Touch();
    if (GetParam() == Without::GoneDuringTheWait) Object::Destroy(tutorial);
    Run(3.0f);
    EXPECT_FALSE(goal);
    EXPECT_EQ(Buses(), 0);
    // In the remaining case the contact came while the tutorial was still there, so the panel's
    // state is left unchecked.
    if (GetParam() != Without::GoneDuringTheWait) {
        EXPECT_FALSE(hub->missionComplete->gameObject()->activeSelf());
    }
}

// A value added to Without is tested only once it is listed here too.
INSTANTIATE_TEST_SUITE_P(Cases, GoalWithoutTutorialTest,
                         ::testing::Values(Without::Done, Without::Gone,
                                           Without::GoneDuringTheWait));

// The seated opening pose and the phone-call cut-in, on a hero of their own.
class PhoneCallTest : public TutorialTest {
protected:
    // Removes the tutorial before any frame is stepped, so that the opening does not drive the
    // same animator as the seated pose. The frames at the end let the pose begin, as the test
    // expects StartSit from its first line.
    void SetUp() override {
        TutorialTest::SetUp();
        Object::Destroy(tutorial);
        hub->tutorial = nullptr;
        phone = hero.root->AddComponent<vPhoneCall>();
        phone->animator = hero.animator;
        phone->cameraPhone = Hidden("CameraPhone");
        phone->cameraPhone->transform()->SetParent(hero.root->transform(), false);
        StepFrames(1, kFrame);
        StepFrames(1, kFrame);
    }
    vPhoneCall* phone = nullptr;
};

TEST_F(PhoneCallTest, TheSeatEndsWithJumpsLeapOrMovementAndTheCallCutsInAndOut) {
    EXPECT_TRUE(phone->isSit);
    EXPECT_TRUE(Playing(hero.animator, "StartSit"));
    EXPECT_EQ(hub->mainCamera->farClipPlane(), vPhoneCall::kMainCameraFar);
    Rigidbody* body = hero.root->GetComponent<Rigidbody>();
    GameInput::OnButtonDown(GameInput::LISTKEY::JUMP);
    StepFrames(1, kFrame);
    EXPECT_FALSE(phone->isSit);
    EXPECT_TRUE(Playing(hero.animator, "SitJump"));
    EXPECT_FALSE(GameInput::GetKeyPress(GameInput::LISTKEY::JUMP));  // the press was taken
    // The body is read a frame after the leap, so the tolerance of 0.5 leaves room for a step of
    // gravity.
    EXPECT_NEAR(body->velocity().y, vPhoneCall::kJumpUp, 0.5f);
    EXPECT_NEAR(body->velocity().z, vPhoneCall::kJumpForward, 0.5f);

    // Seats him again by hand to try the second way out of the pose, movement input instead of the
    // jump button.
    phone->isSit = true;
    hero.cc->input = {0, 0, 1};
    StepFrames(1, kFrame);
    EXPECT_FALSE(phone->isSit);
    EXPECT_TRUE(Playing(hero.animator, "Free Movement"));

    int shown = 0, ended = 0;
    // Away from the origin, a world position can be told from a local one: the camera's offset of
    // (0.5, 1.5, 2) from the hero gives (10.5, 1.5, 2).
    hero.root->transform()->position({10, 0, 0});
    phone->TakePhoneCall([&] { ++shown; }, [&] { ++ended; });
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->joyStick->activeSelf());
    EXPECT_TRUE(phone->cameraPhone->activeSelf());
    // The camera is detached for the call, so it no longer moves with the hero.
    EXPECT_EQ(phone->cameraPhone->transform()->parent(), nullptr);
    ExpectNear(phone->cameraPhone->transform()->position(), {10.5f, 1.5f, 2.0f});
    EXPECT_FALSE(hub->mainCamera->enabled());
    // The first callback belongs to the message and the second to the end of the call; the
    // counters show that each ran once.
    phone->OnShowMessage();
    EXPECT_EQ(shown, 1);
    phone->OnEndCall();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(phone->cameraPhone->activeSelf());
    EXPECT_TRUE(hub->mainCamera->enabled());
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_TRUE(hub->joyStick->activeSelf());
}

}  // namespace
