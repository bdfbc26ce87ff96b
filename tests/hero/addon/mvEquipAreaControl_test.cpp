/*
 * Checks that equipping an item clears other slots holding the same id, and that the control hears
 * the inventory open and close. The area sits under the inventory, and the control shares the
 * area's object.
 */
#include "hero/addon/mvEquipAreaControl.h"

#include <vector>

#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class EquipAreaControlTest : public EngineTest {};

class RecordingControl : public mvEquipAreaControl {
public:
    std::vector<bool> opens;
    void OnOpen(bool open) override { opens.push_back(open); }
};

TEST_F(EquipAreaControlTest, APickedItemLeavesTheOtherSlotsWithTheSameIdentifier) {
    GameObject* inventoryObject = GameObject::Create("Inventory");
    auto* inventory = inventoryObject->AddComponent<tpc::Inventory>();
    GameObject* areaObject = GameObject::Create("Area");
    areaObject->transform()->SetParent(inventoryObject->transform());
    auto* area = areaObject->AddComponent<tpc::EquipArea>();
    area->equipSlots.resize(4);
    auto* control = areaObject->AddComponent<RecordingControl>();
    control->area = area;
    // Gives the new components a frame to start before items arrive.
    StepFrames(1);

    // Sword 7 goes to slot 0, then 3, then 2, and each placement empties the one before; shield 5
    // in slot 1 is untouched.
    area->AddItem(0, {7, "sword"});
    area->AddItem(1, {5, "shield"});
    area->AddItem(3, {7, "sword"});
    area->AddItem(2, {7, "sword"});
    ASSERT_TRUE(area->equipSlots[2].item);
    EXPECT_FALSE(area->equipSlots[0].item);
    EXPECT_FALSE(area->equipSlots[3].item);
    ASSERT_TRUE(area->equipSlots[1].item);
    EXPECT_EQ(area->equipSlots[1].item->id, 5);

    inventory->SetOpen(true);
    inventory->SetOpen(false);
    EXPECT_EQ(control->opens, (std::vector<bool>{true, false}));
    // Once the control is gone the area's callback does nothing.
    Object::Destroy(control);
    // The destroyed control is removed during this frame.
    StepFrames(1);
    // Slot 1 keeps its shield although slot 0 now has the same id.
    area->AddItem(0, {5, "shield"});
    EXPECT_TRUE(area->equipSlots[1].item);
    inventory->SetOpen(true);
}

}  // namespace
