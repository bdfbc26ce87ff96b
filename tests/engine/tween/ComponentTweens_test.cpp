/*
 * Checks that the tween helpers for sprites, materials, cameras and audio sources drive the right
 * property to its end value, and that destroying the target ends its tween. Tweens advance as
 * StepFrames() runs engine frames.
 */
#include "engine/tween/ComponentTweens.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class ComponentTweensTest : public EngineTest {};

TEST_F(ComponentTweensTest, SpriteMaterialCameraAndVolume) {
    GameObject* go = GameObject::Create("Thing");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color(Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* camera = go->AddComponent<Camera>();
    auto* source = go->AddComponent<AudioSource>();
    Material material("SpeedWind");

    Tweens::Fade(sprite, 0.0f, 0.5f);
    // From() applies its start value at once, so 3.0 is readable before any frame has run.
    Tweens::MaterialFloat(&material, "OpacityPower", 1.0f, 0.5f)->From(3.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("OpacityPower"), 3.0f);
    Tweens::OrthoSize(camera, 8.0f, 0.5f);
    Tweens::Volume(source, 0.0f, 0.5f);
    // 6 frames of 0.1 s pass the 0.5 s duration, so the tweens have reached their end values.
    StepFrames(6, 0.1f);
    // Fading changes alpha and leaves the other three channels alone.
    EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(material.GetFloat("OpacityPower"), 1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);

    auto tint = Tweens::ColorTo(sprite, Color::white, 1.0f);
    EXPECT_EQ(tint->Target(), sprite);
    Object::Destroy(go);
    // 0.2 s of a 1 s tween: it is inactive because its target is gone, not because it finished.
    StepFrames(2, 0.1f);
    EXPECT_FALSE(tint->IsActive());
}

}  // namespace
