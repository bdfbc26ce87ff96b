#include "content/ads/NativePanels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "ads/library/native/NativeCamera.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/NativeCameraUpdater.h"
#include "ads/presentation/elements/NativeUIElements.h"
#include "ads/presentation/elements/NativeUIImages.h"
#include "ads/presentation/nativechain/NativeFullUI.h"
#include "ads/presentation/nativechain/NativeInterManager.h"
#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::NET::Native_custom;
using PirelLib::Scripts::Ads::NativeCameraUpdater;
using PirelLib::Scripts::Ads::NativeInterManager;

class NativePanelsTest : public ContentFixture {
protected:
    void SetUp() override { ContentFixture::SetUp(); }
    // The panel at NativeCanvas/name in the active scene, found among inactive objects too.
    static NativeUIManager* Panel(const std::string& name) {
        GameObject* canvas = GameObject::Find(content::ads::kNativeCanvas);
        if (!canvas) return nullptr;
        for (auto* panel : canvas->GetComponentsInChildren<NativeUIManager>(true))
            if (panel->gameObject()->name() == name) return panel;
        return nullptr;
    }
    // The panel is hidden, has one element of each of the ten kinds and the default pictures.
    static void ExpectComplete(NativeUIManager* panel) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        std::set<std::type_index> kinds;
        for (const auto& element : panel->elements) {
            ASSERT_TRUE(element);
            const auto& object = *element.get();
            kinds.insert(typeid(object));
        }
        EXPECT_EQ(kinds.size(), 10u);
        EXPECT_EQ(panel->elements.size(), 10u);
        ASSERT_TRUE(panel->defaultIcon && panel->defaultImage);
        EXPECT_GT(panel->defaultImage->width(), 0);
        auto* media = panel->GetComponentInChildren<Elements::NativeUIImages>(true);
        ASSERT_NE(media, nullptr);
        EXPECT_EQ(media->img->texture(), panel->defaultImage.get());
        EXPECT_TRUE(media->ratio && media->parentMask);
        auto* icon = panel->GetComponentInChildren<Elements::NativeUIIcon>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->img->texture(), panel->defaultIcon.get());
        auto* stars = panel->GetComponentInChildren<Elements::NativeUIStar>(true);
        ASSERT_NE(stars, nullptr);
        for (const auto& star : stars->starImgs) EXPECT_TRUE(star);
    }
    // The scene's canvas took the scene's native camera.
    static void ExpectCameraAssigned() {
        GameObject* canvas = GameObject::Find(content::ads::kNativeCanvas);
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(canvas->GetComponent<NativeCameraUpdater>(), nullptr);
        ASSERT_TRUE(NativeCamera::IsCamReady());
        EXPECT_EQ(canvas->GetComponent<Canvas>()->worldCamera(), NativeCamera::Cam());
    }
};

TEST_F(NativePanelsTest, TheLoadingAndOnboardingPanelsLiveInTheFirstSceneAndTheMenuPanelInTheMenu) {
    SceneManager::LoadScene(content::kFirstScene);
    StepFrames(1);
    ExpectComplete(Panel(content::ads::kLoadingPanel));
    for (const char* name : content::ads::kOnboardingPanels) ExpectComplete(Panel(name));
    EXPECT_EQ(Panel(content::ads::kMenuPanel), nullptr);
    ExpectCameraAssigned();
    // The completion chain has a panel for each name the default configuration's chains use.
    GameObject* chain = GameObject::Find("NativeEnd");
    ASSERT_NE(chain, nullptr);
    std::vector<std::string> names;
    for (const auto& panel : chain->GetComponent<NativeInterManager>()->nativeFullUis) {
        names.push_back(panel->displayName);
        EXPECT_NE(panel->native, nullptr);
        EXPECT_GT(panel->timeClose, 0.0f);
    }
    EXPECT_EQ(names, std::vector<std::string>{"NativeFull_0"});

    ASSERT_TRUE(
        StepUntilTrue([] { return SceneManager::GetActiveScene().name() == content::kMenuScene; }));
    StepFrames(1);
    ExpectComplete(Panel(content::ads::kMenuPanel));
    EXPECT_EQ(Panel(content::ads::kLoadingPanel), nullptr);
    ExpectCameraAssigned();

    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(2);
    ExpectCameraAssigned();
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
