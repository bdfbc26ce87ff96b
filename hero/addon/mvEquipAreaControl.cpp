/*
 * Keeps items unique within an equip area by reacting to its pick-up callback, and follows the
 * parent inventory's open state through a listener that lives from Start to OnDestroy.
 */
#include "hero/addon/mvEquipAreaControl.h"

namespace com::torvane::games {

void mvEquipAreaControl::Start() {
    if (area) {
        Ref<mvEquipAreaControl> self(this);
        area->onPickUpItem = [self](tpc::EquipArea& a, int slot) {
            // The callback holds a Ref and tests it before each use.
            if (self) self->OnPickUpItemCallBack(a, slot);
        };
    }
    inventory_ = GetComponentInParent<tpc::Inventory>();
    if (inventory_)
        openListener_ =
            inventory_->onOpenCloseInventory.AddListener([this](bool open) { OnOpen(open); });
}

void mvEquipAreaControl::OnDestroy() {
    if (inventory_ && openListener_ >= 0)
        inventory_->onOpenCloseInventory.RemoveListener(openListener_);
    // With -1 a second call removes nothing.
    openListener_ = -1;
}

void mvEquipAreaControl::OnPickUpItemCallBack(tpc::EquipArea& area, int slot) {
    if (slot < 0 || slot >= static_cast<int>(area.equipSlots.size())) return;
    const auto& picked = area.equipSlots[slot].item;
    if (!picked) return;
    // The identifier is copied before the loop starts removing items from the area.
    const int id = picked->id;
    for (int i = 0; i < static_cast<int>(area.equipSlots.size()); ++i) {
        if (i == slot) continue;
        const auto& item = area.equipSlots[i].item;
        if (item && item->id == id) area.RemoveItem(i);
    }
}

}  // namespace com::torvane::games
