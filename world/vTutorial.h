// vTutorial: the first-run opening on the scene's first hero (it is GameManager.tutorial).
// While "FirstTut" is not 1 the hero sits on the rooftop start point, jumps off as the bus slides
// in under him and lands on its hook zone, where the bus takedown takes over; animation events
// add a rope demonstration that holds time at 0.1 until the rope button (UnPauseGame), after
// which the goal marker "Tutorial1" leads on to a second bus. The first takedown ending that
// finds the component enabled closes the tutorial (DoneTutorial). Once "FirstTut" is 1 the
// component only hands control over and starts the mission cycle. Depends on the hub, the
// dispatcher, the crime bus, hero/ (the ropes, the takedown) and packages/ (slow motion, sound).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tween.h"
#include "hero/addon/mvSpringRope.h"

class CrimeBus;

class vTutorial : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<vTutorial>& c);

    // Scaled seconds after the start before the first-run decision.
    static constexpr float kStartWait = 0.2f;
    // The opening's beats: HUD off and tutorial camera on, then main camera off, then the jump.
    static constexpr float kCameraWait = 0.5f;
    static constexpr float kJumpWait = 1.0f;
    static constexpr float kTutCameraFar = 500.0f;
    static constexpr float kFallCameraFar = 300.0f;
    // The bus starts this far behind its place and slides to the fixed point on its road.
    static constexpr float kBusBack = 84.0f;
    static constexpr float kBusSlide = 7.0f;
    static constexpr Vector3 kBusTarget{245.0f, 0.0f, -107.19f};
    // The rope pause: its wait after the fly cue, and its time scale.
    static constexpr float kPauseWait = 2.0f;
    static constexpr float kPauseScale = 0.1f;
    static constexpr float kGoalDelay = 1.0f;
    // The second bus's start waypoint.
    static constexpr int kSecondBusPoint = 45;
    static constexpr const char* kGoalTemplate = "Tutorial1";
    static constexpr const char* kBusTemplate = "CrimeBus";
    static constexpr const char* kJumpSound = "Jump";
    static constexpr const char* kRollSound = "Roll";

    Ref<Transform> tutRopePoint;
    Ref<Transform> tutorialPoint;
    float pitchRange = 0.2f;
    Ref<AudioClip> acThrowRope;
    Ref<com::torvane::games::mvSpringRope> springRopeL;
    Ref<com::torvane::games::mvSpringRope> springRopeR;
    Ref<Animator> animator;
    Ref<GameObject> dustFx;
    Ref<Camera> mainCam;
    Ref<AudioSource> audioSource;
    Ref<CrimeBus> aBus;

    // The first-run decision: the opening while "FirstTut" is not 1, else control at once.
    void InitTutorial();
    // The tutorial's end: "FirstTut" = 1, the mission cycle, the store review.
    virtual void DoneTutorial();
    // Ends the rope demonstration's pause (the rope button, through the hub).
    virtual void UnPauseGame();
    // The goal marker's next step: the second bus.
    void InitCriminalCar();

    // Cut-scene events of the rope demonstration.
    void OnRopeThrow();
    void OnRun();
    void OnRope1();
    void OnFly1();

    // The bus's slide of the opening (running or none).
    const TweenPtr& busTween() const { return busTween_; }

protected:
    void Start() override;

private:
    Routine StartUp();
    Routine Opening();
    Routine PauseAfterFly();
    Routine GoalAfterDelay();
    // The bus reached its point: the hero hooked on it and the takedown offered.
    void OnBusArrived(GameObject* bus);
    void PlayThrowSound();
    // Plays the state on the animator of the hero's parent (the start point).
    void PlayOnParent(const char* state);

    TweenPtr busTween_;
};
