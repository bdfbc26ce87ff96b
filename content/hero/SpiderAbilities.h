// The spider hero's rope abilities in its template: the swing (vRopeController), the hook zip
// (vHookController) and the takedown seam, their rope objects (mvSpringRope, line renderer,
// sound source), the hand bones, the package's free climb and hit effect, and the animator
// states and events the abilities are timed by. Depends on hero/ and the engine.
#pragma once

class AnimatorController;
class GameObject;

namespace content::hero {

// Surfaces on this layer can be climbed.
constexpr int kClimbLayer = 13;
// The fling's strength in the template: 3 gives about 3 units a second toward the rope's point
// plus 12 along the hero's facing (the code default of 2000 flings at thousands a second).
constexpr float kSpiderRopeForce = 3.0f;
// Length of the throw and web states; the events fall within it.
constexpr float kThrowLength = 0.8f;

// "GrapplingRopeState", "HookState", "HookCar"; "_rope" and "_swin0" to "_swin3" (events
// ThrowRopeRight or ThrowRopeLeft at a quarter, ThrowRopeEnd at three quarters, then
// "Falling"); "WebLand" and "WebAir" (tagged as custom actions, OnRopeThrow at a quarter, then
// "Free Movement" or "Falling"). The controller must hold "Free Movement" and "Falling".
void AddRopeStates(AnimatorController& controller);

// Adds the parts above to a hero that carries its controller, input and animator.
void AddSpiderAbilities(GameObject& hero);

}  // namespace content::hero
