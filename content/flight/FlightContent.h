// The free flight's content: the animator parameters and states a flying hero's controller
// needs, the flight parts of the iron hero's template, and the test scene "flight_test".
// Depends on the engine, packages/tpc and hero/abilities.
#pragma once

class AnimatorController;
class GameObject;

namespace content::flight {

constexpr const char* kFlightTestScene = "flight_test";

// Layers of the test scene: the hero (outside the ground and obstacle masks) and the walls a
// sprinting hero crashes into. The ground stays on the default layer 0.
constexpr int kHeroLayer = 8;
constexpr int kObstacleLayer = 12;
// Escape and sprint-roll clips: length in seconds and root-motion speed along their direction.
constexpr float kDashLength = 0.6f;
constexpr float kDashSpeed = 12.0f;

// Adds "FlyingState", "IdleRandom", "RollingMagnitude", "HorizontalInput" and "VerticalInput",
// and in the base layer "Free Flying", the three hovering idles, "FlyingToSprint", the four
// escapes (tag "IsFlyingEscape") and the three sprint rolls (tag "IsFlyingSprintRoll"), each
// dash with a root-motion curve and a way back to "Free Flying" when it ends.
void AddFreeFlyingStates(AnimatorController& controller);

// The iron hero's flight on a hero object that already carries its controller, input and
// vPlayerController: vFreeFlyingMelee with the melee manager and draw/hide, the masks, the
// sprint cost and continuous sprint the boost needs, the air trails, the two landing effects,
// BeginSprint on OnStartSprinting, and the hero root's flight handlers on the flight events.
void AddIronFlight(GameObject& hero, int obstacleLayers);

// Registers the landing effects and the scene: ground, a wall on the obstacle layer 10 ahead,
// open sky above for the flight ceiling, and "FlightHero" with vFreeFlyingBasic.
void RegisterFlightContent();
void BuildFlightTestScene();

}  // namespace content::flight
