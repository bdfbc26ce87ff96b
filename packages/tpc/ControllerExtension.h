// ControllerExtension: the one place a game reaches into the character controller's steps
// without subclassing every class: keys of its own read beside the bindings, and hooks at the
// input frame, the jump conditions, the airborne gravity, the climb's wall check and entry,
// and after a hit effect. One extension is installed at a time; without one the package
// behaves as its own. Depends on nothing of the game (the game implements it).
#pragma once

#include <memory>

namespace tpc {

class FreeClimbAction;
class HitDamageParticle;
class ThirdPersonInput;
class ThirdPersonMotor;
struct Damage;

// The steps that may take a key of the game beside their binding.
enum class ExtensionKey {
    Jump,        // the jump input
    Crouch,      // the crouch toggle
    Roll,        // the roll input
    WeakAttack,  // the melee weak attack
    Skill1,      // the melee input's first skill
    Skill2,      // the melee input's second skill
    DrawWeapon,  // the melee weapons drawn at once on an attack
    ExitClimb,   // leaving a wall (read every frame while a wall is in front)
    ClimbJump,   // the jump off a wall
};

class ControllerExtension {
public:
    virtual ~ControllerExtension() = default;

    // A press of the game's key for the step; true means the press is taken. The package asks
    // only when the step's binding did not trigger, and before the step's own conditions, so
    // a refused press is taken too.
    virtual bool TakeKey(ExtensionKey key) { return false; }
    // False: the input frame does nothing this time (no key or binding read).
    virtual bool InputFrameAllowed(ThirdPersonInput& input) { return true; }
    // After the input frame's handling and HUD step.
    virtual void AfterInputFrame(ThirdPersonInput& input) {}
    // First step of the jump conditions, before the package's own tests.
    virtual void BeforeJumpConditions(const ThirdPersonInput& input) {}
    // The airborne branch of the extra gravity, after the fall-velocity limit.
    virtual void AfterAirborneGravity(ThirdPersonMotor& motor) {}
    // Every climb frame right after the wall check (found: a climbable surface is in front).
    virtual void AfterClimbWallCheck(FreeClimbAction& climb, bool found) {}
    // First step of a climb entry.
    virtual void BeforeEnterClimb(FreeClimbAction& climb) {}
    // After a hit effect's reaction to one damage received.
    virtual void AfterReceiveDamage(HitDamageParticle& effect, const Damage& damage) {}

    // Installs the extension (none removes it); it replaces the one installed before.
    static void Install(std::shared_ptr<ControllerExtension> extension);
    static ControllerExtension* Installed();
    // The installed extension's TakeKey; false without one.
    static bool Take(ExtensionKey key);
};

}  // namespace tpc
