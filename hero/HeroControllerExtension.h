// HeroControllerExtension: the game's changes inside the character controller, installed by
// the hub when the gameplay scene starts: the touch keys read beside the package's bindings,
// no input frame at time scale 0, the health bar after each input frame, every jump request
// leaving the hook pose, the speed-wind overlay while falling fast, the exit-climb button
// following the wall, a climb entry ending a rope throw and a damage number on every hit.
// Depends on packages/tpc, hero/ abilities and input, and the world's hub.
#pragma once

#include "packages/tpc/ControllerExtension.h"

class HeroControllerExtension final : public tpc::ControllerExtension {
public:
    // Above this rigid-body speed an airborne hero shows the wind overlay.
    static constexpr float kWindSpeed = 15.0f;

    // Installs one for the process (replacing any other extension).
    static void Install();

    bool TakeKey(tpc::ExtensionKey key) override;
    bool InputFrameAllowed(tpc::ThirdPersonInput& input) override;
    void AfterInputFrame(tpc::ThirdPersonInput& input) override;
    void BeforeJumpConditions(const tpc::ThirdPersonInput& input) override;
    void AfterAirborneGravity(tpc::ThirdPersonMotor& motor) override;
    void AfterClimbWallCheck(tpc::FreeClimbAction& climb, bool found) override;
    void BeforeEnterClimb(tpc::FreeClimbAction& climb) override;
    void AfterReceiveDamage(tpc::HitDamageParticle& effect, const tpc::Damage& damage) override;
};
