// The hero templates "Heroes/spiderHero" and "Heroes/ironHero": a character on the add-on's
// controller with the package's melee input, the hero root vPlayerController with its
// references, the landing roll, a pelvis anchor, the carried-girl figure and two jet flames.
// Depends on hero/ and the engine.
#pragma once

#include <memory>

class AnimatorController;
class GameObject;

namespace content::hero {

constexpr const char* kSpiderHero = "Heroes/spiderHero";
constexpr const char* kIronHero = "Heroes/ironHero";
// The heroes' object layer; the ground stays on the default layer.
constexpr int kHeroLayer = 8;
// The landing roll's reach: a fall rolls once the ground is this near (the roll's
// maxActionGroundDistance) and the hero falls faster than kRollFallSpeed, the speed from which
// the controller's fall would hurt (its fallMinVerticalVelocity); a jump on flat ground does not.
constexpr float kRollGroundDistance = 2.5f;
constexpr float kRollFallSpeed = 10.0f;

// The heroes' animator: "Free Movement", "Jump", "Falling" (tagged "fall"), "Roll", "Crouch",
// "Dead" and "LandingRoll" (a hard fall near the ground; its events start and finish
// vLandingRoll), with the controller's parameters and "isDead"; the car entry's "CarWalk", then
// on the trigger "OpenCarDoor" "OpenDoor", "CloseCarDoor" and "InCar" with the door and seat
// events.
std::shared_ptr<AnimatorController> MakeHeroAnimator();

void RegisterHeroTemplates();

}  // namespace content::hero
