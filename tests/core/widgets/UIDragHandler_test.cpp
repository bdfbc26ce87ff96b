// Dragging by the pointer's movement over the canvas's scale factor, nothing without a canvas,
// and the alpha hit threshold.
#include "core/widgets/UIDragHandler.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Common::AlphaHit;
using VQ_Library::Common::UIDragHandler;

class UIDragHandlerTest : public EngineTest {};

// OnDrag adds to the position the panel already has, so the panel goes back to zero before each
// scale. A delta of (30, -10) becomes (15, -5) at scale 2 and (60, -20) at scale 0.5.
TEST_F(UIDragHandlerTest, ADragMovesByTheDeltaOverTheScaleFactor) {
    RectTransform* root = RectTransform::Create("Canvas");
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", root->transform());
    auto* drag = panel->gameObject()->AddComponent<UIDragHandler>();
    PointerEventData data;
    data.delta = {30, -10};
    struct Case {
        float scale;
        Vector2 moved;
    };
    for (Case c : {Case{2.0f, {15, -5}}, Case{0.5f, {60, -20}}}) {
        canvas->scaleFactor(c.scale);
        panel->anchoredPosition({0, 0});
        drag->OnDrag(data);
        EXPECT_NEAR(panel->anchoredPosition().x, c.moved.x, 1e-4f) << c.scale;
        EXPECT_NEAR(panel->anchoredPosition().y, c.moved.y, 1e-4f) << c.scale;
    }
    // Without a canvas above it nothing moves.
    auto* loose = RectTransform::Create("Loose")->gameObject()->AddComponent<UIDragHandler>();
    // The delta is still (30, -10), so a position left at zero shows that the move was skipped,
    // not that there was nothing to add.
    loose->OnDrag(data);
    EXPECT_EQ(loose->rectTransform->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UIDragHandlerTest, AlphaHitSetsTheImagesThresholdWhenCreated) {
    GameObject* object = GameObject::Create("Button");
    auto* image = object->AddComponent<Image>();
    object->AddComponent<AlphaHit>();
    // Read straight after AddComponent with no frame stepped, so the threshold has to be set
    // during creation, on an Image that is already there.
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.1f);
    // No Image on this object. There is nothing to read back, so the test only requires that
    // creation gets through.
    GameObject::Create("Bare")->AddComponent<AlphaHit>();
}

}  // namespace
