// The first-run opening as the gameplay scene lays it out: a later run's hand-over, and a first
// run from the rooftop through the rope demonstration and the bus takedown to the first mission.
#include <gtest/gtest.h>

#include <string>

#include "content/hud/GameplayHud.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/system/Trace.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/vPlayerController.h"
#include "tests/content/ContentFixture.h"
#include "world/CrimeBus.h"
#include "world/FirstTutorial.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/MissionComplete.h"
#include "world/MissionPanel.h"
#include "world/TriggerHook.h"
#include "world/Tutorial1.h"
#include "world/vPhoneCall.h"
#include "world/vTutorial.h"

namespace {

namespace tut = content::tutorial;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Playing(Animator* animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
           animator->GetNextAnimatorStateInfo(0).IsName(state);
}

class TutorialSceneTest : public ContentFixture {
protected:
    void Load() {
        SceneManager::LoadScene(content::kGameplayScene);
        loaded = Time::time();
        StepFrames(1);
        hub = GameManager::Instance;
        ASSERT_NE(hub, nullptr);
        hero = hub->player;
        tutorial = hero->GetComponent<vTutorial>();
        ASSERT_NE(tutorial, nullptr);
        start = GameObject::Find(tut::kStartPoint)->GetComponent<FirstTutorial>();
        bus = start->busTut->GetComponent<CrimeBus>();
    }
    // Steps until `seconds` of scaled time have passed since the load, checking every frame that
    // the first bus's hook zone neither slows the game nor offers the bus hook.
    void RunTo(float seconds) {
        StepUntilTrue([&] {
            zoneSlowed = zoneSlowed || bus->hook->isSlowing();
            hookOffered = hookOffered || hub->btHookCar->activeSelf();
            return Time::time() - loaded >= seconds;
        });
    }
    bool OnStartPoint() const { return hero->transform()->parent() == start->transform(); }
    int Reviews() const {
        int n = 0;
        for (const auto& r : Trace::Captured("review")) n += r.value("op", "") == "request";
        return n;
    }
    void Press(const std::string& path) {
        std::string error;
        ASSERT_TRUE(InputSimulator::PointerDown(path, &error)) << error;
        StepFrames(1);
        InputSimulator::PointerUp(path);
        StepFrames(1);
    }

    float loaded = 0;
    vPlayerController* hero = nullptr;
    vTutorial* tutorial = nullptr;
    FirstTutorial* start = nullptr;
    CrimeBus* bus = nullptr;
    bool zoneSlowed = false;
    bool hookOffered = false;
};

TEST_F(TutorialSceneTest, ALaterRunHandsTheHeroOverInTheStreetAndTheFirstMissionFollows) {
    Load();
    EXPECT_EQ(hub->tutorial.get(), tutorial);
    EXPECT_TRUE(hero->GetComponent<vPhoneCall>()->isSit);
    RunTo(0.15f);
    EXPECT_TRUE(tutorial->enabled());
    RunTo(0.25f);
    EXPECT_FALSE(tutorial->enabled());
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_LT(hero->transform()->position().magnitude(), 1.0f);  // the street start, not the roof
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_TRUE(hub->joyStick->activeSelf());
    EXPECT_FALSE(hub->tutCamera->activeSelf());
    EXPECT_TRUE(hub->mainCamera->enabled());
    EXPECT_FALSE(start->busTut->activeSelf());
    RunTo(5.1f);
    EXPECT_FALSE(hub->gameMission->currentMission);
    RunTo(5.3f);
    EXPECT_TRUE(hub->gameMission->currentMission);

    // The zip's web state raises the rope cue too: it is the zip's alone now.
    ASSERT_TRUE(StandUp());
    auto* zip = hero->GetComponent<vHookController>();
    GameObject* roof = GameObject::Find("World/RooftopA/HookPoint");
    ASSERT_TRUE(StepUntilTrue([&] { return zip->IsAvailable() && hero->cc->isGrounded; }, 300));
    hub->btHook->SetActive(true);
    hub->OnHookClick(roof);
    ASSERT_TRUE(StepUntilTrue([&] { return zip->springRopeL->isOnAction; }, 120));
    EXPECT_EQ(zip->springRopeL->targetPosition.get(), roof->transform());

    // A switched-in hero comes from the template: no tutorial, no seat.
    hub->ChangeHero("spider");
    StepFrames(2);
    EXPECT_EQ(hub->player->GetComponent<vTutorial>(), nullptr);
    EXPECT_EQ(hub->player->GetComponent<vPhoneCall>(), nullptr);
    EXPECT_FALSE(hub->tutorial);
}

TEST_F(TutorialSceneTest, AFirstRunOpensOnTheRoofAndEndsWithTheBusTakedown) {
    ChooseRun(Run::First);
    Load();
    Transform* body = hero->transform();
    ExpectNear(body->position(), tut::kStartPosition, 0.5f);
    RunTo(0.25f);
    ASSERT_TRUE(OnStartPoint());
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->joyStick->activeSelf());
    EXPECT_TRUE(hub->tutCamera->activeSelf());
    Camera* tutCamera = hub->tutCamera->GetComponent<Camera>();
    EXPECT_EQ(tutCamera->farClipPlane(), vTutorial::kTutCameraFar);
    EXPECT_TRUE(hub->mainCamera->enabled());
    RunTo(0.75f);
    EXPECT_FALSE(hub->mainCamera->enabled());
    EXPECT_TRUE(hero->cc->rigidBody()->isKinematic());

    // The jump: the fall starts and the bus slides in from 84 back along its road.
    const float jump = 1.7f;
    RunTo(jump + 0.05f);
    Animator* fall = start->GetComponent<Animator>();
    EXPECT_TRUE(Playing(hero->cc->animator(), "SitJumpTutorial"));
    EXPECT_TRUE(Playing(fall, "TutorialFall"));
    EXPECT_EQ(tutCamera->farClipPlane(), vTutorial::kFallCameraFar);
    EXPECT_TRUE(GameObject::Find("Sound3D Jump"));
    EXPECT_TRUE(start->busTut->activeSelf());
    EXPECT_TRUE(hub->wind->activeSelf());
    EXPECT_GT(start->busTut->transform()->position().x, vTutorial::kBusTarget.x + 80.0f);
    ASSERT_TRUE(tutorial->busTween());

    // The rope demonstration during the fall, the start point carrying the hero down.
    RunTo(jump + tut::kRopeThrowAt + 0.05f);
    EXPECT_EQ(tutorial->springRopeL->targetPosition.get(), tutorial->tutRopePoint.get());
    RunTo(jump + tut::kRunAt + 0.05f);
    EXPECT_TRUE(Playing(fall, "_CutScene2"));
    EXPECT_EQ(hub->tutCamera->transform()->parent(), start->transform());  // following
    RunTo(jump + tut::kRope1At + 0.05f);
    EXPECT_TRUE(tutorial->springRopeR->isOnAction);
    RunTo(jump + tut::kFly1At + 0.05f);
    EXPECT_TRUE(Playing(fall, "_CutScene4"));
    EXPECT_TRUE(OnStartPoint());
    EXPECT_LT(body->position().y, tut::kStartPosition.y - 5.0f);
    RunTo(jump + tut::kFly1At + vTutorial::kPauseWait + 0.05f);
    EXPECT_FLOAT_EQ(Time::timeScale(), vTutorial::kPauseScale);
    EXPECT_TRUE(InputSimulator::IsShown(tut::kRopeButton));
    EXPECT_TRUE(hub->joyStick->activeSelf());
    // No switch while the tutorial's hero carries the pause: the rope button would be gone.
    EXPECT_FALSE(InputSimulator::IsShown(content::hud::kChangeHero));
    StepFrames(60);  // a real second: the pause holds
    EXPECT_FLOAT_EQ(Time::timeScale(), vTutorial::kPauseScale);
    ASSERT_TRUE(InputSimulator::Tap(tut::kRopeButton));
    StepFrames(2);  // the finger's down, then its up: the click
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(hub->characterUI->activeSelf());
    EXPECT_FALSE(hub->btRopeTut->activeSelf());
    EXPECT_EQ(body->parent(), nullptr);
    const float unpaused = Time::time() - loaded;
    RunTo(unpaused + vTutorial::kGoalDelay + 0.05f);
    GameObject* goal = GameObject::Find("Tutorial1(Clone)");
    ASSERT_NE(goal, nullptr);

    // The bus arrives under the hero seven seconds after the jump: the takedown is offered.
    RunTo(jump + vTutorial::kBusSlide - 0.1f);
    EXPECT_FALSE(bus->enabled());
    EXPECT_TRUE(Playing(hero->cc->animator(), FirstTutorial::kLandingState));
    EXPECT_TRUE(GameObject::Find("Sound3D Roll"));
    RunTo(jump + vTutorial::kBusSlide + 0.05f);
    EXPECT_TRUE(bus->enabled());
    EXPECT_EQ(body->parent(), bus->hook->transform());
    EXPECT_LT(body->localPosition().magnitude(), 0.5f);
    EXPECT_TRUE(hub->btKickCar->activeSelf());
    EXPECT_FALSE(hub->tutCamera->activeSelf());
    EXPECT_TRUE(tutorial->dustFx->activeSelf());
    EXPECT_FALSE(hub->wind->activeSelf());
    const Vector3 arrived = bus->transform()->position();
    RunTo(jump + vTutorial::kBusSlide + 1.0f);
    EXPECT_LT(bus->transform()->position().x, arrived.x - 5.0f);  // on along its road

    EXPECT_FALSE(zoneSlowed);
    EXPECT_FALSE(hookOffered);

    // The kick, the cinematic and the gauge end the tutorial: one review, then the missions.
    Press("HUD/BtKickCar");
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btStopCar->activeSelf(); }, 60 * 8));
    EXPECT_EQ(Preferences::GetInt(GameMisison::kFirstTutKey, 0), 0);
    for (int tap = 0; tap < 6 && hub->btStopCar->activeSelf(); ++tap) {
        ASSERT_TRUE(InputSimulator::Tap("HUD/BtStopCar"));
        StepFrames(2);
    }
    EXPECT_EQ(Preferences::GetInt(GameMisison::kFirstTutKey, 0), 1);
    EXPECT_FALSE(tutorial->enabled());
    EXPECT_TRUE(bus->isStop);
    EXPECT_EQ(body->parent(), nullptr);
    const float done = Time::time() - loaded;
    RunTo(done + GameMisison::kStartDelay - 0.2f);
    EXPECT_FALSE(hub->gameMission->currentMission);
    RunTo(done + GameMisison::kStartDelay + 0.2f);
    EXPECT_TRUE(hub->gameMission->currentMission);
    EXPECT_EQ(Reviews(), 1);
    EXPECT_NEAR(body->position().y, 0.0f, 0.5f);  // back on the street beside the stopped bus
    EXPECT_FALSE(hub->missionComplete->gameObject()->activeSelf());
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
