/*
 * Checks that a renderer's bounds track its object's position until they are set explicitly, after
 * which they stay fixed.
 */
#include "engine/fx/Renderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/fx/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

class RendererTest : public EngineTest {};

TEST_F(RendererTest, BoundsFollowTheObjectUntilTheContentSetsThem) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->position(Vector3(1, 2, 3));
    Renderer* renderer = crate->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->bounds().center, Vector3(1, 2, 3));
    // Before anything sets them, the bounds are a single point at the object.
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero);
    crate->transform()->position(Vector3(4, 0, 0));
    EXPECT_EQ(renderer->bounds().center, Vector3(4, 0, 0));

    // Set bounds are world space: moving the object afterwards leaves them where they are.
    renderer->bounds(Bounds(Vector3(4, 1.5f, 0), Vector3(1, 3, 1)));
    crate->transform()->position(Vector3(9, 9, 9));
    EXPECT_EQ(renderer->bounds().center, Vector3(4, 1.5f, 0));
    // The maximum is the centre plus half the size: 4 + 0.5, 1.5 + 1.5 and 0 + 0.5.
    EXPECT_EQ(renderer->bounds().max(), Vector3(4.5f, 3, 0.5f));
    EXPECT_EQ(crate->GetComponent<Renderer>(), renderer);
}

}  // namespace
