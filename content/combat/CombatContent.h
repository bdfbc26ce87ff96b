// The heroes' combat content: the combat states and events of the heroes' animator, the
// spider's and the iron hero's combat parts (input, melee manager, hands, trash can, trails,
// hand effect, laser), the pooled "IronMissile", the sounds "Punch" and "Throw", the enemy test
// template "Enemies/testEnemy" and the scene "combat_test". Depends on hero/, world/missiles,
// world/city, packages/ and the engine.
#pragma once

class AnimatorController;
class GameObject;

namespace tpc {
class ThirdPersonController;
class ThirdPersonInput;
}  // namespace tpc

namespace content::combat {

constexpr const char* kIronMissile = "IronMissile";
constexpr const char* kEnemyTemplate = "Enemies/testEnemy";
constexpr const char* kCombatTestScene = "combat_test";
// The missile's layer ignores none of the heroes' (their colliders are tagged "Player").
constexpr int kMissileLayer = 9;
// The damage of a hero's punch (the melee manager's bare-hands damage).
constexpr int kPunchDamage = 25;
// Where the combat test scene's enemies stand (their origin is the body's middle, 0.9 above
// the feet), in the hub's list order.
constexpr float kEnemySpots[][3] = {{0, 0.9f, 10}, {6, 0.9f, 14}, {-6, 0.9f, 14}};

// The attack states (one per attack number, on WeakAttack), "skill1", "skill2", "air_web" and
// its "air_hit", the glide on "IsFly" and "iron_shoot", with their events.
void AddCombatStates(AnimatorController& controller);
// The spider's and the iron hero's input with their parts, and the heroes' melee manager.
tpc::ThirdPersonInput* AddSpiderCombat(GameObject& hero, tpc::ThirdPersonController& cc);
tpc::ThirdPersonInput* AddIronCombat(GameObject& hero, tpc::ThirdPersonController& cc);
// Registers "Punch" and "Throw" with the 3D sound manager (scenes call it when built).
void RegisterCombatSounds();
// Adds the pool item "IronMissile" to a pool object made by effects::BuildCitizenPool.
void AddMissileItem(GameObject& poolObject);

void RegisterCombatContent();
// The gameplay hub with the iron hero, the effect and missile pool and three listed enemies.
void BuildCombatTestScene();

}  // namespace content::combat
