// Images: the fill kept within 0 .. 1, the native size from the sprite, and materials with
// named floats (the shared default one when an image has none of its own).
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

class ImageTest : public EngineTest {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
    Image* image = RectTransform::Create("Fill")->gameObject()->AddComponent<Image>();
    image->type(Image::Type::Filled);
    // Input and expected value: one within the range, one above and one below.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}};
    for (auto [in, out] : cases) {
        image->fillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount(), out) << in;
    }
}

TEST_F(ImageTest, NativeSizeComesFromTheSpriteOrTheTexturesShownPart) {
    RectTransform* rt = RectTransform::Create("Icon");
    // Anchors stretched over the parent make it visible whether SetNativeSize touched them.
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
    Sprite sprite("Coin", 64, 32);
    image->sprite(&sprite);
    image->SetNativeSize();
    // The anchors have closed to a single point, so the size no longer depends on the parent and
    // equals the sprite's 64 x 32.
    EXPECT_EQ(rt->anchorMax(), Vector2(0, 0));
    EXPECT_EQ(rt->rect().size(), Vector2(64, 32));

    RawImage* raw = RectTransform::Create("Raw")->gameObject()->AddComponent<RawImage>();
    Texture2D texture("Ad", 300, 200);
    raw->texture(&texture);
    // Shows the left half of the texture, so the native size is 0.5 x 300 = 150 by 1 x 200 = 200.
    raw->uvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(150, 200));
}

TEST_F(ImageTest, MaterialsKeepNamedFloatsAndImagesShareTheDefault) {
    Image* a = RectTransform::Create("A")->gameObject()->AddComponent<Image>();
    Image* b = RectTransform::Create("B")->gameObject()->AddComponent<Image>();
    EXPECT_EQ(a->material(), b->material());
    EXPECT_EQ(a->material(), Graphic::defaultGraphicMaterial());
    Material glow("Glow");
    a->material(&glow);
    // Set after the material was assigned and still seen through the image, so the image refers to
    // this material and does not hold an earlier copy.
    glow.SetFloat("_Progress", 0.4f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Progress"), 0.4f);
    // The other image still uses the shared default, which the change to glow must not reach.
    EXPECT_FALSE(b->material()->HasFloat("_Progress"));
    // A name that was never set reads as 0, so only HasFloat can tell it from a stored 0.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Missing"), 0.0f);
}

}  // namespace
