// Equip areas report each pick into a slot and refuse slots they do not have; the inventory
// reports opening and closing once per change.
#include "packages/tpc/Inventory.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

using InventoryTest = EngineTest;

TEST_F(InventoryTest, EquipAreaReportsPicksAndRefusesUnknownSlots) {
    auto* area = GameObject::Create("Hands")->AddComponent<EquipArea>();
    area->equipSlots.resize(2);
    std::vector<int> picked;
    area->onPickUpItem = [&](EquipArea& a, int slot) {
        EXPECT_EQ(&a, area);
        picked.push_back(slot);
    };
    EXPECT_TRUE(area->AddItem(1, InventoryItem{5, "Sword"}));
    EXPECT_FALSE(area->AddItem(2, InventoryItem{6, "Axe"}));
    EXPECT_EQ(picked, std::vector<int>{1});
    ASSERT_TRUE(area->equipSlots[1].item);
    EXPECT_EQ(area->equipSlots[1].item->id, 5);
    area->RemoveItem(1);
    area->RemoveItem(-1);
    EXPECT_FALSE(area->equipSlots[1].item);

    auto* inventory = area->gameObject()->AddComponent<Inventory>();
    std::vector<bool> changes;
    inventory->onOpenCloseInventory.AddListener([&](bool open) { changes.push_back(open); });
    inventory->SetOpen(true);
    inventory->SetOpen(true);
    inventory->SetOpen(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
