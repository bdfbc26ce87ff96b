// The add-on's flight component family: the base is its own ground cast's collider filter and
// rejects nothing; the basic, melee and shooter kinds add nothing of their own. Depends on
// packages/tpc and mvKVRCast.
#pragma once

#include "hero/addon/mvKVRCast.h"
#include "packages/tpc/TpcBehaviour.h"

namespace com::torvane::games {

class mvFreeFlying : public tpc::TpcBehaviour, public IKVRColliderFilter {
public:
    bool FilterCollider(Collider* collider) override { return false; }

protected:
    mvFreeFlying() = default;  // only its kinds are added to objects
};

class mvFreeFlyingBasic : public mvFreeFlying {};
class mvFreeFlyingMelee : public mvFreeFlyingBasic {};
class mvFreeFlyingShooter : public mvFreeFlyingMelee {};

}  // namespace com::torvane::games
