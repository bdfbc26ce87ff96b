// The first-run opening in the gameplay scene: the rooftop start point with its cut-scene
// animator and hooks, the first tutorial bus on its road, the tutorial camera, the rope point,
// the rope button that ends the demonstration's pause, the goal marker's template "Tutorial1",
// and on the scene's first hero the tutorial, the seated pose and phone call, their animator
// states and the cut-scene events. Depends on world/, hero/ and the engine.
#pragma once

#include "engine/math/Vector3.h"

class GameManager;

namespace content::tutorial {

constexpr const char* kRoot = "Tutorial";
constexpr const char* kStartPoint = "Tutorial/TutorialPoint";
constexpr const char* kBus = "Tutorial/TutorialBus";
constexpr const char* kCamera = "Tutorial/TutCamera";
constexpr const char* kRopeButton = "HUD/BtRopeTut";
constexpr const char* kGoalTemplate = "Tutorial1";

// Where a first run's hero sits: on the edge of the roof above the bus's road.
constexpr Vector3 kStartPosition{245.0f, 30.0f, -127.0f};
// The hero's cut-scene from the jump (seconds into "SitJumpTutorial"): the rope demonstration's
// cues, all while the start point still carries him; the pause follows kFly1 by two seconds and
// so ends with the rope button well before the bus arrives (seven seconds after the jump).
constexpr float kRopeThrowAt = 0.3f;
constexpr float kRunAt = 0.9f;
constexpr float kRope1At = 1.3f;
constexpr float kFly1At = 1.9f;
// The start point's fall lasts the bus's slide; the landing cue comes just before its end.
constexpr float kFallSeconds = 7.0f;
constexpr float kFollowAt = 0.35f;
constexpr float kLandingAt = 6.8f;
// The goal marker's place beside the road and its number of circles.
constexpr Vector3 kGoalPosition{180.0f, 0.0f, -95.0f};
constexpr int kGoalCircles = 3;

void RegisterTutorialContent();
// Builds the opening in the active scene and wires it to the hub and its first hero (the
// hub's player). A first run ("FirstTut" not 1) seats the hero on the start point.
void BuildTutorial(GameManager& hub);

}  // namespace content::tutorial
