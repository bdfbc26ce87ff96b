/*
 * Takes a NativeCameraUpdater through scene loads and checks which camera its canvas gets and
 * which warnings are logged. The canvas and the updater sit on one object that outlives the
 * scenes, while the cameras are made by the scene builders and go with their scene. Load steps one
 * frame before a test looks at the result.
 */
#include "ads/presentation/NativeCameraUpdater.h"

#include <gtest/gtest.h>

#include "ads/library/native/NativeCamera.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using PirelLib::Scripts::Ads::NativeCameraUpdater;
using VQ_Library::NET::Native_custom::NativeCamera;

// Counts over all the warnings captured so far in the test, so the numbers add up from one load to
// the next.
int Warnings(const std::string& fragment) {
    int n = 0;
    for (const auto& line : Debug::CapturedText(LogType::Warning))
        n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

class NativeCameraUpdaterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("with_camera", [] {
            GameObject* cam = GameObject::Create("NativeCam");
            cam->AddComponent<Camera>();
            cam->AddComponent<NativeCamera>();
        });
        // Here the marker sits on an object without a Camera, which leads to a different warning
        // from a scene without any marker.
        SceneManager::RegisterScene(
            "marker_only", [] { GameObject::Create("Marker")->AddComponent<NativeCamera>(); });
        SceneManager::RegisterScene("empty", [] {});
        GameObject* root = GameObject::Create("NativeCanvas");
        RectTransform::Ensure(root);
        canvas = root->AddComponent<Canvas>();
        // Without this the canvas and the updater would go away with the first scene change, and
        // no later load could be observed.
        Object::KeepAcrossScenes(root);
        updater = root->AddComponent<NativeCameraUpdater>();
        updater->canvas = canvas;
        StepFrames(1);
    }
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        StepFrames(1);
    }
    Canvas* canvas = nullptr;
    NativeCameraUpdater* updater = nullptr;
};

TEST_F(NativeCameraUpdaterTest, EachSceneLoadGivesTheCanvasTheMarkedCameraOrWarnsOnce) {
    Load("empty");
    EXPECT_EQ(Warnings("No NativeCamera found in the scene."), 1);
    EXPECT_EQ(canvas->worldCamera(), nullptr);

    Load("with_camera");
    ASSERT_NE(canvas->worldCamera(), nullptr);
    EXPECT_EQ(canvas->worldCamera(), NativeCamera::Cam());
    EXPECT_TRUE(NativeCamera::IsCamReady());
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_TRUE(Debug::CapturedContains("Assigned native camera to canvas: NativeCam"));
    Camera* assigned = canvas->worldCamera();

    Load("marker_only");  // the old camera is gone with its scene
    EXPECT_FALSE(NativeCamera::IsCamReady());
    EXPECT_EQ(Warnings("that object has no Camera"), 1);
    EXPECT_NE(assigned, nullptr);

    Load("empty");
    // Two is the sum of both empty loads; the marker_only load in between must not have added to
    // this message.
    EXPECT_EQ(Warnings("No NativeCamera found in the scene."), 2);
}

TEST_F(NativeCameraUpdaterTest, ADestroyedUpdaterNoLongerListens) {
    // The component alone is destroyed, its object and canvas stay. The frame step lets the
    // destruction take effect before the load that would otherwise log the warning.
    Object::Destroy(updater);
    StepFrames(1);
    Load("empty");
    EXPECT_EQ(Warnings("No NativeCamera found in the scene."), 0);
}

}  // namespace
