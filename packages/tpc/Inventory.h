// Inventory and EquipArea: the least of an inventory the add-ons use: an
// inventory that opens and closes, and equip areas whose slots hold items and report picks.
// Depends on TpcBehaviour.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

struct InventoryItem {
    int id = 0;
    std::string name;
};

struct EquipSlot {
    std::optional<InventoryItem> item;
};

class EquipArea : public TpcBehaviour {
public:
    std::vector<EquipSlot> equipSlots;
    // Called after an item is put in a slot (area, slot index).
    std::function<void(EquipArea&, int)> onPickUpItem;

    // Puts the item in the slot (refused with a warning for a slot out of range) and reports it.
    bool AddItem(int slot, const InventoryItem& item);
    void RemoveItem(int slot);
};

class Inventory : public TpcBehaviour {
public:
    // true when opened, false when closed.
    BoundEvent<bool> onOpenCloseInventory;
    bool isOpen() const { return open_; }
    void SetOpen(bool open);

private:
    bool open_ = false;
};

}  // namespace tpc
