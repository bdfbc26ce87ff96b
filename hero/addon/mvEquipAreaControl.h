// mvEquipAreaControl: keeps an item in one equip slot of an area at a time: when an item is
// picked into a slot, the other slots holding an item with the same identifier are emptied.
// Listens to the inventory above it opening and closing. Depends on packages/tpc.
#pragma once

#include "engine/runtime/Ref.h"
#include "packages/tpc/Inventory.h"

namespace com::torvane::games {

class mvEquipAreaControl : public tpc::TpcBehaviour {
public:
    Ref<tpc::EquipArea> area;

    // Takes over the area's pick-up callback and listens to the inventory above, if any.
    void Start() override;
    void OnDestroy() override;
    // Called with the inventory's open (true) or closed state; nothing to do here.
    virtual void OnOpen(bool open) {}
    // Every other slot of the area holding an item with the picked-up item's identifier is
    // emptied.
    virtual void OnPickUpItemCallBack(tpc::EquipArea& area, int slot);

private:
    Ref<tpc::Inventory> inventory_;
    int openListener_ = -1;
};

}  // namespace com::torvane::games
