// Small scene components of the add-on: mvRemoveParent (detaches its object on request),
// mvResetParticleLoop (switches the loop of its particle systems), and the empty marker
// components scenes carry (mvDemoScene, mvIgnoreColliders, mvParentTrigger, mvGizmo,
// mvBillboard). Depends on packages/tpc and engine/fx.
#pragma once

#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace com::torvane::games {

class mvRemoveParent : public tpc::TpcBehaviour {
public:
    tpc::TpcEvent OnRemoved;

    // Detaches the object from its parent (keeping its world pose), then raises OnRemoved.
    void RemoveParent();
};

class mvResetParticleLoop : public tpc::TpcBehaviour {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    int particleCount = 0;

    // Collects the particle systems of the object and its children; particleCount becomes
    // their number, or stays as it was when there are none.
    void OnEnable() override;
    // Sets the loop flag of the first particleCount systems of the list (never more than the
    // list holds).
    void ResetParticleLoop(bool loop);
};

class mvDemoScene : public tpc::TpcBehaviour {};
class mvIgnoreColliders : public tpc::TpcBehaviour {};
class mvParentTrigger : public tpc::TpcBehaviour {};
class mvGizmo : public tpc::TpcBehaviour {};
class mvBillboard : public tpc::TpcBehaviour {};

}  // namespace com::torvane::games
