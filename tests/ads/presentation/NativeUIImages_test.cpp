/*
 * Checks how the image element of a native ad fits a picture into its mask. Setup puts the texture
 * on the RawImage and gives its size to the KeepRatio on the same object, which sizes the
 * rectangle inside the mask. For an image that comes from the ad, the click box is also resized
 * and the object is registered as a view; for the panel's default, neither happens.
 */
#include "ads/presentation/elements/NativeUIImages.h"

#include <gtest/gtest.h>

#include "ads/library/native/NativeUIManager.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace VQ_Library::NET::Native_custom;
using namespace VQ_Library::NET::Native_custom::Elements;
using VQ_Library::Common::KeepRatio;

// A 400 x 200 mask holding the image element, its ratio keeper and its click box.
class NativeUIImagesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel")->AddComponent<NativeUIManager>();
        mask = RectTransform::Create("Mask");
        mask->sizeDelta(Vector2(400.0f, 200.0f));
        RectTransform* image = RectTransform::Create("Image", mask->gameObject()->transform());
        GameObject* object = image->gameObject();
        raw = object->AddComponent<RawImage>();
        box = object->AddComponent<BoxCollider>();
        ratio = object->AddComponent<KeepRatio>();
        // The mask is the space to fit into, and in this mode the tests expect the whole picture
        // to stay inside it.
        ratio->sampleRect = mask;
        ratio->mode = KeepRatio::Mode::FullObject;
        element = object->AddComponent<NativeUIImages>();
        element->parentMask = mask;
        element->ratio = ratio;
        element->img = raw;
        rect = image;
    }

    NativeAdHandle::Assets WithImage(int w, int h) {
        NativeAdHandle::Assets a;
        a.images = {{"main", w, h}};
        return a;
    }

    NativeUIManager* panel = nullptr;
    RectTransform* mask = nullptr;
    RectTransform* rect = nullptr;
    RawImage* raw = nullptr;
    BoxCollider* box = nullptr;
    KeepRatio* ratio = nullptr;
    NativeUIImages* element = nullptr;
};

TEST_F(NativeUIImagesTest, ATallImageKeepsItsAspectAndTheClickAreaCoversTheMask) {
    NativeAdHandle ad(WithImage(100, 300));
    // The scale is the smaller of 400 / 100 and 200 / 300, so 2/3: the image becomes 66.67 wide
    // and 200 high.
    element->Setup(ad, *panel);
    EXPECT_EQ(raw->texture(), ad.GetImageTextures()[0]);
    // Holds the texture's size in pixels as it is, not reduced to 1 : 3.
    EXPECT_EQ(ratio->sampleRatio, Vector2(100.0f, 300.0f));
    EXPECT_NEAR(rect->sizeDelta().x, 200.0f / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 200.0f);
    EXPECT_EQ(box->center(), Vector3(0.0f, 0.0f, 0.0f));
    // The box takes the mask's 400 x 200 and not the image's narrower 66.67, so the empty sides
    // take clicks too.
    EXPECT_EQ(box->size(), Vector3(400.0f, 200.0f, 10.0f));
    ASSERT_EQ(ad.RegisteredViews().size(), 1u);
    EXPECT_EQ(ad.RegisteredViews()[0].first, "image");
    EXPECT_EQ(ad.RegisteredViews()[0].second, element->gameObject());
}

TEST_F(NativeUIImagesTest, WithoutAnImageThePanelsDefaultShowsAtItsOwnAspect) {
    // At 800 x 200 the width is the limit: 400 / 800 gives a scale of 0.5 and a rectangle of 400 x
    // 100.
    Texture2D fallback("default", 800, 200);
    panel->defaultImage = &fallback;
    NativeAdHandle::Assets none;
    none.images.clear();
    NativeAdHandle ad(none);
    element->Setup(ad, *panel);
    EXPECT_EQ(raw->texture(), &fallback);
    EXPECT_EQ(rect->sizeDelta(), Vector2(400.0f, 100.0f));
    EXPECT_TRUE(ad.RegisteredViews().empty());
    EXPECT_EQ(box->size(), Vector3::one);  // the click box stays as it was

    // After a shown ad is destroyed, the default comes back.
    NativeAdHandle wide(WithImage(1200, 628));
    element->Setup(wide, *panel);
    EXPECT_EQ(raw->texture(), wide.GetImageTextures()[0]);
    element->SetDefaultWhenDestroy();
    EXPECT_EQ(raw->texture(), &fallback);

    // No default at all: the image is left as it is.
    panel->defaultImage = nullptr;
    element->Setup(ad, *panel);
    // The texture is still the earlier default, so a Setup that cleared the image for want of a
    // default would fail here.
    EXPECT_EQ(raw->texture(), &fallback);
}

}  // namespace
