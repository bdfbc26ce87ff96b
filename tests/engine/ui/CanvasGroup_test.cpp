// Canvas groups: alpha, interactivity and ray blocking combine down the hierarchy until a
// group ignores its parents; disabled groups count for nothing.
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class CanvasGroupTest : public EngineTest {};

TEST_F(CanvasGroupTest, GroupsCombineDownTheHierarchyUntilOneIgnoresItsParents) {
    RectTransform* root = RectTransform::Create("Root");
    RectTransform* panel = RectTransform::Create("Panel", root->transform());
    RectTransform* item = RectTransform::Create("Item", panel->transform());
    CanvasGroup* outer = root->gameObject()->AddComponent<CanvasGroup>();
    CanvasGroup* inner = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha(0.5f);
    inner->alpha(1.5f);  // clamped to 1
    outer->interactable(false);
    EXPECT_FLOAT_EQ(inner->alpha(), 1.0f);
    // Alphas multiply: 0.5 x 1.0 = 0.5. Without the clamp on the inner group the result would be
    // 0.75.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(item->gameObject()), 0.5f);
    // One group that is not interactable is enough to refuse interaction, while ray blocking is a
    // separate switch and stays on.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(item->gameObject()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(item->gameObject()));

    // The inner group now ends the walk upwards, so the outer 0.5 and its interactable(false) no
    // longer reach the item.
    inner->ignoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(item->gameObject()), 1.0f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(item->gameObject()));
    inner->blocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(item->gameObject()));
    // A disabled group also loses its ignoreParentGroups and blocksRaycasts(false), so the outer
    // group alone decides again.
    inner->enabled(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(item->gameObject())) << "the outer group again";
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(item->gameObject()));
}

}  // namespace
