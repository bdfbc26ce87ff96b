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

// The heroes' animator: "Free Movement", "Jump", "Falling" (tagged "fall"), "Roll", "Crouch",
// "Dead" and "LandingRoll", with the controller's parameters; the car entry's "CarWalk", then
// on the trigger "OpenCarDoor" "OpenDoor", "CloseCarDoor" and "InCar" with the door and seat
// events.
std::shared_ptr<AnimatorController> MakeHeroAnimator();

void RegisterHeroTemplates();

}  // namespace content::hero
