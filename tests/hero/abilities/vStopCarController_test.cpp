/*
 * Checks the bus takedown from the landing of a zip to the return of control, with a hero, bus and
 * hub built by hand. A test seats the hero with Land(), which hands the hook point to Init(), and
 * then presses the kick key to start the cinematic. The cinematic runs over stepped frames until
 * the hub's btStopCar object is shown, and StopCar() on the hub then ends the takedown. The order
 * matters: the kick counts only once a point on a bus has been given. The time scale, the pressed
 * keys and the hub's objects are shared state, which the tests read between frames.
 */
#include "hero/abilities/vStopCarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vHookController.h"
#include "packages/camera/CameraFollow.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/TouchKeys.h"
#include "tests/world/WorldFixture.h"
#include "world/CrimeBus.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"
#include "world/vTutorial.h"

namespace {

using Key = GameInput::LISTKEY;
using com::torvane::games::mvSpringRope;

// Counts tutorial endings across the recorder's lifetime; SetUp() sets it back to zero so that one
// test's count does not reach the next.
int tutorialsDone = 0;

class TutorialRecorder final : public vTutorial {
public:
    void DoneTutorial() override { ++tutorialsDone; }
};

// The hero's states for the takedown and its end trigger.
std::shared_ptr<AnimatorController> TakedownAnimator() {
    // The states carry no clips, events or transitions. The takedown therefore has to start them
    // by name, and the tests have to call the web events themselves.
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    for (const char* name :
         {"Free Movement", vStopCarController::kKickState, vStopCarController::kSwingState}) {
        m->AddState(name)->loop = true;
    }
    c->AddParameter(vStopCarController::kEndTrigger, AnimatorControllerParameterType::Trigger);
    return c;
}

// Compares axis by axis as plain numbers, with no wrap at 360. Expected angles must be written as
// the engine reports them: 354, not -6.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Holds one hero, one bus and a wired hub for each test. The takedown's collaborators are assigned
// directly to its fields, so a new field that the controller depends on has to be filled in
// SetUp() as well.
class TakedownTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        tutorialsDone = 0;
        herotest::MakeKeyTable();
        hero = herotest::MakeHero({0, 0, 0}, "Hero", true);
        hero.animator->runtimeAnimatorController(TakedownAnimator());
        // Played after the controller is swapped, so the hero starts in a state that the new
        // controller has.
        herotest::PlayState(hero.animator, "Free Movement");
        hub->player = hero.pc;
        takedown = hero.root->AddComponent<vStopCarController>();
        takedown->hookController = hero.root->AddComponent<vHookController>();
        for (const char* side : {"L", "R"}) {
            GameObject* hand = GameObject::Create(std::string("Hand") + side);
            hand->transform()->SetParent(hero.root->transform(), false);
            GameObject* rope = GameObject::Create(std::string("Rope") + side);
            auto* spring = rope->AddComponent<mvSpringRope>();
            if (*side == 'L') {
                takedown->leftHandTransform = hand->transform();
                takedown->springRopeL = spring;
            } else {
                takedown->rightHandTransform = hand->transform();
                takedown->springRopeR = spring;
            }
        }
        // Both hub fields share one object, so hiding or showing either one is visible through
        // characterUI.
        hub->characterUI = hub->uiSpider = GameObject::Create("uiSpider");
        hub->joyStick = GameObject::Create("Joystick");
        hub->btKickCar = Hidden("BtKickCar");
        hub->btStopCar = Hidden("BtStopCar");
        hub->wind = GameObject::Create("Wind");
        GameObject* cam = GameObject::Create("MainCamera");
        hub->mainCamera = cam->AddComponent<Camera>();
        hub->cameraFollow = cam->AddComponent<CameraFollow>();
        Banner();
        Panels();
        Arrow();
        bus = MakeBus();
        StepFrames(1);
        // Starts a countdown and points the arrow at the bus, because the kick is expected to
        // pause the first and clear the second.
        banner->InitMission(CrimeBus::kMissionText, CrimeBus::kMissionSeconds, false, 0);
        arrow->SetTarget(bus->gameObject());
    }

    // Inactive from the start, so a button found active later was shown by the code under test.
    static GameObject* Hidden(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        return g;
    }

    // A standing bus (the tutorial kind: no mission of its own) with its parts.
    static CrimeBus* MakeBus() {
        GameObject* root = GameObject::Create("CrimeBus");
        auto* b = root->AddComponent<CrimeBus>();
        b->isTutorial = true;
        // Parts are parented without keeping their world position and then placed, so the given
        // coordinates are local to the bus.
        auto part = [&](const char* name, Vector3 at = {}) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetParent(root->transform(), false);
            g->transform()->localPosition(at);
            return g;
        };
        b->hook = part("Hook", {0, 3.4f, -1})->AddComponent<TriggerHook>();
        GameObject* cam = part("BusCam");
        b->busCam = cam->AddComponent<Camera>();
        cam->AddComponent<LookAtPlayer>()->tmpPoint = part("LookPoint")->transform();
        cam->SetActive(false);
        b->webL = part("WebL", {-1.4f, 3, 3})->transform();
        b->webR = part("WebR", {1.4f, 3, 3})->transform();
        b->trailView = part("Trail");
        b->trailView->SetActive(false);
        auto* smoke = part("Smoke")->AddComponent<ParticleSystem>();
        // Kept from starting by itself, so that smoke seen playing later proves the left web event
        // started it.
        smoke->main().playOnAwake = false;
        b->smokeView = smoke;
        GameObject* door = part("BreakDoor", {1.3f, 1.2f, 3});
        // Kinematic, so gravity does not move the door while it still belongs to the bus. The
        // cinematic test notices its release by the missing parent.
        door->AddComponent<Rigidbody>()->isKinematic(true);
        b->breakDoor = door;
        b->driver = part("Driver")->transform();
        return b;
    }

    // The zip's landing: the hero seated on the bus's hook point, the takedown told.
    void Land() {
        hero.root->transform()->SetParent(bus->hook->transform(), false);
        hero.root->transform()->localPosition({0, 0, 0});
        takedown->Init(bus->hook->transform());
    }
    // Waits at most 600 frames and asserts nothing. If the gauge does not appear, the caller's own
    // checks have to catch it.
    void KickAndFinish() {
        touchkeys::Press(Key::KICK);
        StepUntilTrue([&] { return hub->btStopCar->activeSelf(); }, 60 * 10);
    }
    LookAtPlayer* Look() const { return bus->busCam->GetComponent<LookAtPlayer>(); }

    herotest::Hero hero;
    vStopCarController* takedown = nullptr;
    // Replaced by a second bus in the tutorial pass. Tests stop using this pointer once they have
    // destroyed the bus or ended its mission.
    CrimeBus* bus = nullptr;
};

// Init() and SetTargetBus() both find the bus from a point and set isActive. Only Init() also
// turns on the bus camera and the kick button.
TEST_F(TakedownTest, InitOffersTheKickOnABusAndSetTargetBusTakesItQuietly) {
    Land();
    EXPECT_TRUE(takedown->isActive);
    EXPECT_EQ(takedown->targetBus.get(), bus);
    EXPECT_TRUE(bus->busCam->gameObject()->activeSelf());
    // The tight tolerance, with no frame stepped since Init(), means the camera must be placed at
    // once rather than moved there over time.
    ExpectNear(bus->busCam->transform()->localPosition(), {1.28f, 3, -2.45f}, 1e-4f);
    ExpectNear(bus->busCam->transform()->localEulerAngles(), {14, 354, 0});
    EXPECT_FALSE(Look()->isActive);
    EXPECT_TRUE(hub->btKickCar->activeSelf());

    // A point off any bus: inactive, and the kick does nothing.
    GameObject* roof = GameObject::Create("Roof");
    // The point has a parent, but no CrimeBus above it, so the search for a bus comes up empty.
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetParent(roof->transform());
    takedown->Init(point->transform());
    EXPECT_FALSE(takedown->isActive);
    // The key is held down rather than tapped: finding it still pressed two frames later shows
    // that an inactive takedown leaves the press for others.
    touchkeys::Down(Key::KICK);
    StepFrames(2);
    EXPECT_FALSE(takedown->isPlaying());
    EXPECT_TRUE(GameInput::GetKeyPress(Key::KICK));
    touchkeys::Up(Key::KICK);

    // Init() switched both on earlier. They are reset here so that SetTargetBus() would be caught
    // if it showed either again.
    hub->btKickCar->SetActive(false);
    bus->busCam->gameObject()->SetActive(false);
    takedown->SetTargetBus(point->transform());
    EXPECT_FALSE(takedown->isActive);
    takedown->SetTargetBus(bus->hook->transform());
    EXPECT_TRUE(takedown->isActive);
    EXPECT_EQ(takedown->targetBus.get(), bus);
    EXPECT_FALSE(bus->busCam->gameObject()->activeSelf());
    EXPECT_FALSE(hub->btKickCar->activeSelf());

    // The bus gone (the hero off it first): the kick does nothing.
    hero.root->transform()->SetParent(nullptr);
    // isActive was true up to here, so the loss of the bus is what must hold the kick back.
    Object::Destroy(bus->gameObject());
    StepFrames(1);
    touchkeys::Down(Key::KICK);
    StepFrames(2);
    EXPECT_FALSE(takedown->isPlaying());
    EXPECT_TRUE(GameInput::GetKeyPress(Key::KICK));
}

TEST_F(TakedownTest, TheKickClearsEveryKeyPausesTheCountdownAndDropsTheArrow) {
    Land();
    // Two unrelated keys are pressed first, to show that the kick clears the whole table and not
    // just its own key.
    GameInput::OnButtonDown(Key::ATTACK);
    GameInput::OnButtonDown(Key::JUMP);
    touchkeys::Press(Key::KICK);
    StepFrames(1);
    EXPECT_TRUE(takedown->isPlaying());
    EXPECT_FALSE(takedown->isActive);
    EXPECT_FALSE(hub->btKickCar->activeSelf());
    for (Key key : {Key::ATTACK, Key::JUMP, Key::KICK}) EXPECT_FALSE(GameInput::GetKeyPress(key));
    EXPECT_FALSE(banner->hasCountDown);
    EXPECT_EQ(arrow->targetPoint.get(), nullptr);
    // The fixture assigned only the hands and ropes to the takedown, so linking each rope to its
    // hand is the controller's work.
    EXPECT_EQ(takedown->springRopeR->throwTransform.get(), takedown->rightHandTransform.get());
    EXPECT_EQ(takedown->springRopeL->throwTransform.get(), takedown->leftHandTransform.get());

    // Step 0's pose.
    EXPECT_TRUE(hero.input->lockInput);
    EXPECT_TRUE(hero.input->lockCameraInput);
    EXPECT_TRUE(hero.cc->disableCheckGround);
    EXPECT_TRUE(hero.cc->disableAnimations);
    EXPECT_TRUE(hero.cc->isCrouching);
    EXPECT_TRUE(hero.cc->rigidBody()->isKinematic());
    // The look component was off after Init(); the kick turns it on, and it is off again by the
    // end of the cinematic.
    EXPECT_TRUE(Look()->isActive);

    // KickAndFinish() presses the kick again while the cinematic plays. The exact comparison
    // afterwards fails if the countdown ticked at all during the rest of the sequence.
    const float left = banner->timeCount;
    KickAndFinish();
    EXPECT_EQ(banner->timeCount, left);
}

// The cinematic's time line: the time scale and fixed step of every frame, the slow beats on
// real time, and each shot's end pose.
TEST_F(TakedownTest, TheCinematicsSlowBeatsLastTheirRealTimeAndEveryShotEndsInItsPose) {
    Land();
    touchkeys::Press(Key::KICK);
    StepFrames(1);
    const float kicked = Time::realtimeSinceStartup();
    // One stretch of slow motion in real seconds since the kick. A negative end means the stretch
    // is still open.
    struct Beat {
        float from = -1, to = -1;
    };
    std::vector<Beat> slow;
    bool doorGone = false;
    // Ends when the gauge appears, or after ten real seconds so that a stuck cinematic cannot hang
    // the test.
    while (!hub->btStopCar->activeSelf() && Time::realtimeSinceStartup() < kicked + 10) {
        StepFrames(1);
        const float now = Time::realtimeSinceStartup() - kicked;
        const bool slowed = std::fabs(Time::timeScale() - 0.2f) < 1e-6f;
        if (slowed) {
            // The fixed step shrinks with the time scale, 0.02 * 0.2 = 0.004, which keeps physics
            // at 50 steps per real second in slow motion.
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.004f);
            // A new beat opens only if the last one is closed, so a run of slowed frames makes one
            // entry.
            if (slow.empty() || slow.back().to >= 0) slow.push_back({now, -1});
        } else {
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << now;
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
            if (!slow.empty() && slow.back().to < 0) slow.back().to = now;
        }
        // Comes after the beat bookkeeping, so a door released on the very frame the second beat
        // opens already counts two beats.
        if (!doorGone && !bus->breakDoor->transform()->parent()) {
            doorGone = true;
            EXPECT_EQ(slow.size(), 2u) << "the door goes with the second beat";
        }
        // The beat starts near 0.65 s, and 0.15 scaled seconds at 0.2 speed take 0.75 real ones,
        // so the move ends near 1.4 s. At 60 frames a second, the window of 0.009 either way is
        // just wide enough to catch a frame.
        if (std::fabs(now - 1.5f) < 0.009f) {
            // Step 1's move is over (0.15 scaled seconds into the first beat).
            ExpectNear(hero.root->transform()->localPosition(), {3.3f, -1.5f, 1.3f});
        }
        // Exact equality is intended: the end was copied from now on this same frame, so the check
        // runs only on the frame that closes the first beat.
        if (slow.size() == 1 && slow[0].to == now) {
            // Its turn ends with the beat.
            ExpectNear(hero.root->transform()->localEulerAngles(), {0, 270, 0}, 1.0f);
        }
    }
    // Fatal on a mismatch, because the lines below index both beats.
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_NEAR(slow[0].to - slow[0].from, 1.0f, 0.02f);
    EXPECT_NEAR(slow[1].to - slow[1].from, 0.8f, 0.02f);
    // 0.3 + 0.35 scaled, then 1 real, 0.25, 0.8 real, 0.25, 0.5 and 2 scaled.
    EXPECT_NEAR(slow[0].from, 0.65f, 0.03f);
    // The parts add up to 5.45 s. The slow beats enter at their real length, 1 and 0.8, and the
    // other 3.65 s run at full speed.
    EXPECT_NEAR(Time::realtimeSinceStartup() - kicked, 5.45f, 0.05f);
    EXPECT_TRUE(doorGone);
    ExpectNear(hero.root->transform()->localPosition(), {0, -2.27f, -8.19f});
    ExpectNear(hero.root->transform()->localEulerAngles(), {0, 0, 0}, 0.5f);
    ExpectNear(bus->busCam->transform()->localPosition(), {0.85f, 1.43f, -10.13f});
    EXPECT_FALSE(Look()->isActive);
    // The camera's turn gets 60 more frames to settle before its angles are compared; its position
    // was already checked when the gauge appeared.
    StepFrames(60);
    ExpectNear(bus->busCam->transform()->localEulerAngles(), {16, 2, 0}, 0.5f);
    // During a crossfade the state being entered is reported as the next one, so either answer
    // counts.
    EXPECT_TRUE(
        hero.animator->GetCurrentAnimatorStateInfo(0).IsName(vStopCarController::kSwingState) ||
        hero.animator->GetNextAnimatorStateInfo(0).IsName(vStopCarController::kSwingState));
}

TEST_F(TakedownTest, TheWebEventsThrowAtTheBusAnchorsWithTrailAndSmoke) {
    Land();
    touchkeys::Press(Key::KICK);
    StepFrames(2);
    takedown->OnSpawnWebL();
    EXPECT_EQ(takedown->springRopeL->targetPosition.get(), bus->webL.get());
    EXPECT_TRUE(takedown->springRopeL->isOnAction);
    EXPECT_TRUE(bus->trailView->activeSelf());
    EXPECT_TRUE(bus->smokeView->isPlaying());
    // Still idle after the left event, which shows that each event drives its own rope.
    EXPECT_FALSE(takedown->springRopeR->isOnAction);
    takedown->OnSpawnWebR();
    EXPECT_EQ(takedown->springRopeR->targetPosition.get(), bus->webR.get());
    EXPECT_TRUE(takedown->springRopeR->isOnAction);
}

// The end through the gauge: control back, the bus stopped, then the mission's success or, while
// the tutorial runs, the tutorial's end.
TEST_F(TakedownTest, TheEndGivesControlBackStopsTheBusAndEndsTheMissionOrTheTutorial) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "mission");
        if (tutorial) {
            // Having a tutorial on the hub is what switches the ending from mission success to the
            // tutorial's end.
            hub->tutorial = hero.root->AddComponent<TutorialRecorder>();
            // The first pass leaves its bus stopped, so the second needs a new one and a fresh
            // countdown.
            bus = MakeBus();
            banner->InitMission(CrimeBus::kMissionText, CrimeBus::kMissionSeconds, false, 0);
            hero.root->transform()->SetParent(nullptr);
        }
        Land();
        KickAndFinish();
        // Both ropes are thrown first; otherwise the later checks that they are idle would pass
        // without any release.
        takedown->OnSpawnWebL();
        takedown->OnSpawnWebR();
        auto* gauge = hub->btStopCar.get();
        gauge->SetActive(false);
        // No frame is stepped between this call and the checks up to the main camera, so control
        // must be restored within the call itself.
        hub->StopCar();
        EXPECT_FALSE(takedown->isActive);
        EXPECT_FALSE(takedown->springRopeL->isOnAction);
        EXPECT_FALSE(takedown->springRopeR->isOnAction);
        EXPECT_FALSE(hero.input->lockInput);
        EXPECT_FALSE(hero.input->lockMoveInput);
        EXPECT_FALSE(hero.input->lockCameraInput);
        EXPECT_FALSE(hero.cc->isCrouching);
        EXPECT_TRUE(hero.cc->isGrounded);
        EXPECT_FALSE(hero.cc->disableCheckGround);
        EXPECT_FALSE(hero.cc->disableAnimations);
        EXPECT_FALSE(hero.cc->customAction);
        EXPECT_FALSE(hero.cc->rigidBody()->isKinematic());
        EXPECT_TRUE(hero.cc->rigidBody()->useGravity());
        EXPECT_EQ(hero.root->transform()->parent(), nullptr);
        EXPECT_TRUE(bus->isStop);
        EXPECT_TRUE(hub->characterUI->activeSelf());
        EXPECT_TRUE(hub->joyStick->activeSelf());
        EXPECT_FALSE(hub->wind->activeSelf());
        EXPECT_TRUE(hub->mainCamera->enabled());
        // The mission's or tutorial's end may come later than the return of control, so time
        // passes before the two outcomes are compared.
        Run(3.0f);
        EXPECT_EQ(hub->missionComplete->gameObject()->activeSelf(), !tutorial);
        // The count is 0 after the mission pass and 1 after the tutorial pass, so the tutorial
        // must end exactly once.
        EXPECT_EQ(tutorialsDone, tutorial ? 1 : 0);
        // Hidden again so that the first pass's panel is not mistaken for one shown in the
        // tutorial pass.
        hub->missionComplete->gameObject()->SetActive(false);
    }
}

// Time-up during the cinematic: the bus goes, and the hero gets control back at full speed.
TEST_F(TakedownTest, TheBusGoingDuringTheCinematicGivesControlBackAtFullSpeed) {
    Land();
    touchkeys::Press(Key::KICK);
    // Stops inside the first slow beat, where an interruption would leave the game at 0.2 speed
    // unless the takedown resets it.
    StepUntilTrue([] { return Time::timeScale() < 0.5f; }, 120);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.2f);
    // The hero is still parented under the bus here, so he has to be detached as the bus goes; the
    // parent check below covers that.
    bus->gameObject()->SendMessage("EndMission");
    StepFrames(3);
    EXPECT_FALSE(takedown->isPlaying());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hero.input->lockInput);
    EXPECT_FALSE(hero.cc->rigidBody()->isKinematic());
    EXPECT_EQ(hero.root->transform()->parent(), nullptr);
    // Longer than the whole 5.45 s cinematic, so any step still running after the interruption
    // would have shown the gauge by now.
    Run(6.0f);
    EXPECT_FALSE(hub->btStopCar->activeSelf());
    EXPECT_FALSE(hub->missionComplete->gameObject()->activeSelf());
}

}  // namespace
