// Camera: the main-camera lookup and projections between world, viewport and screen points
// for perspective and orthographic views, turned cameras and render targets.
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/ui/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

class CameraTest : public EngineTest {
protected:
    // Compares each axis to within 0.01, which means pixels for screen points and world units for
    // world points.
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-2);
        EXPECT_NEAR(a.y, b.y, 1e-2);
        EXPECT_NEAR(a.z, b.z, 1e-2);
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    Camera* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->tag("MainCamera");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    // Neither camera qualifies: the plain one is active but has no tag, the hidden one has the tag
    // but sits on an inactive object.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->tag("MainCamera");
    Camera* main = mainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    main->enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabling the component alone takes a camera out of this list as well as out of the main
    // lookup.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{plain});
}

TEST_F(CameraTest, PerspectiveAndOrthographicProjectionsRoundTrip) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->fieldOfView(90);  // the top edge is as high as it is far
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {960, 540, 10});
    // With a 90 degree view the half height at depth d is d * tan(45) = d, so height 1 at depth 1
    // lands on the top edge, 1080.
    ExpectNear(cam->WorldToScreenPoint({0, 1, 1}), {960, 1080, 1});
    ExpectNear(cam->WorldToScreenPoint({-1920.0f / 1080.0f, 0, 1}), {0, 540, 1});
    // The z of a screen point is its depth from the camera: the top edge at depth 2 is 2 units up.
    ExpectNear(cam->ScreenToWorldPoint({960, 1080, 2}), {0, 2, 2});
    ExpectNear(cam->WorldToViewportPoint({0, -3, 3}), {0.5f, 0, 3});

    cam->orthographic(true);
    cam->orthographicSize(5);
    // The size is half the view's height and depth no longer matters: 5 units up is the top edge
    // at any distance.
    ExpectNear(cam->WorldToScreenPoint({0, 5, 3}), {960, 1080, 3});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 7}), {-5 * 1920.0f / 1080.0f, -5, 7});
    Ray ray = cam->ScreenPointToRay({960, 1080, 0});
    // An orthographic ray starts under the screen point, 0.3 in front of the camera, and runs
    // parallel to the view.
    ExpectNear(ray.origin, {0, 5, 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, ATurnedCameraAndARenderTargetChangeTheScreen) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->position({1, 2, 3});
    cam->transform()->eulerAngles({0, 90, 0});  // looking along +x
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {960, 540, 10});
    Ray ray = cam->ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.direction, {1, 0, 0});

    Texture2D target("Minimap", 256, 128);
    cam->targetTexture(&target);
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The texture's size replaces the screen's, so the same point moves from (960, 540) to the new
    // middle, (128, 64), with its depth still 10.
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {128, 64, 10});
}

}  // namespace
