// Ragdoll: hands a character over to the rigid bodies of its limbs (the bodies on its child
// objects) and back; takes damage records that ask for it. Depends on ThirdPersonController.
#pragma once

#include <vector>

#include "packages/tpc/ThirdPersonController.h"

namespace tpc {

class Ragdoll : public TpcBehaviour {
public:
    bool isActive() const { return active_; }

    // Subscribes to the controller's damage: a record with activeRagdoll activates it.
    void Start() override;
    // Limbs dynamic with the root's velocity, root body kinematic with its capsule off, the
    // animator off; the controller reads as ragdolled.
    virtual void ActivateRagdoll();
    // Limbs kinematic again, root body and capsule back, the animator on.
    virtual void DeactivateRagdoll();

private:
    std::vector<Rigidbody*> Limbs() const;
    void OnDamage(Damage damage);
    Ref<ThirdPersonController> cc_;
    bool active_ = false;
};

}  // namespace tpc
