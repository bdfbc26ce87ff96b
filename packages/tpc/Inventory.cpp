/*
 * Keeps items in numbered equip slots and tracks whether the inventory is open, telling listeners
 * after each change.
 */
#include "packages/tpc/Inventory.h"

#include "engine/system/Debug.h"

namespace tpc {

bool EquipArea::AddItem(int slot, const InventoryItem& item) {
    if (slot < 0 || slot >= static_cast<int>(equipSlots.size())) {
        Debug::LogWarning("Equip area \"{}\": no slot {}", name(), slot);
        return false;
    }
    equipSlots[slot].item = item;
    // Raised after the slot is filled, so the handler can already read the new item there.
    if (onPickUpItem) onPickUpItem(*this, slot);
    return true;
}

void EquipArea::RemoveItem(int slot) {
    if (slot >= 0 && slot < static_cast<int>(equipSlots.size())) equipSlots[slot].item.reset();
}

void Inventory::SetOpen(bool open) {
    // Repeating the current state raises no event.
    if (open_ == open) return;
    open_ = open;
    onOpenCloseInventory.Invoke(open);
}

}  // namespace tpc
