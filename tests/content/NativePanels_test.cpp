/*
 * Collects the native ad panels of the launch scenes by their hierarchy paths, compares the paths
 * with the exact expected list, and then looks inside each panel for its elements, pictures and
 * references. LaunchPanels builds the map from path to panel, Paths reduces it to the keys, and
 * ExpectComplete checks one panel. The test visits the first scene, the menu and the gameplay
 * scene in turn and collects the panels anew for the menu, as the earlier pointers belong to the
 * scene left behind. The gameplay scene is checked only for its camera and for errors.
 */
#include "content/ads/NativePanels.h"

#include <gtest/gtest.h>

#include <map>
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
#include "engine/ui/RectTransform.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::NET::Native_custom;
using PirelLib::Scripts::Ads::NativeCameraUpdater;
using PirelLib::Scripts::Ads::NativeInterManager;

class NativePanelsTest : public ContentFixture {
protected:
    // The native panels below the scene's "Canvas" (inactive ones too) by their paths below it.
    static std::map<std::string, NativeUIManager*> LaunchPanels() {
        // The map keeps its keys sorted, so the expected lists in the test have to be in sorted
        // order too, not in hierarchy order.
        std::map<std::string, NativeUIManager*> panels;
        GameObject* canvas = GameObject::Find("Canvas");
        if (!canvas) return panels;
        for (auto* panel : canvas->GetComponentsInChildren<NativeUIManager>(true)) {
            std::string path;
            // Climbs from the panel up to the canvas and puts each name in front, leaving out the
            // canvas itself: a panel "Native" under "Title" becomes "Native" and then
            // "Title/Native".
            for (Transform* t = panel->transform(); t && t != canvas->transform(); t = t->parent())
                path =
                    path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
            panels[path] = panel;
        }
        return panels;
    }
    static std::vector<std::string> Paths(const std::map<std::string, NativeUIManager*>& panels) {
        std::vector<std::string> paths;
        for (const auto& [path, panel] : panels) paths.push_back(path);
        return paths;
    }
    // The panel has one element of each of the ten kinds, each inside the panel's rectangle,
    // and the default pictures.
    static void ExpectComplete(NativeUIManager* panel) {
        ASSERT_NE(panel, nullptr);
        std::set<std::type_index> kinds;
        const auto outer = RectTransform::Ensure(panel->gameObject())->GetWorldCorners();
        for (const auto& element : panel->elements) {
            ASSERT_TRUE(element);
            // Typeid gives the element's actual class only for an object, not for a pointer.
            // Applied to the pointer, it would give the same type for each element and leave a
            // single kind in the set.
            const auto& object = *element.get();
            kinds.insert(typeid(object));
            const auto inner = RectTransform::Ensure(element->gameObject())->GetWorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right. The slack absorbs rounding
            // in the world positions: an edge 0.005 outside still passes, 0.02 does not.
            const float slack = 0.01f;
            EXPECT_TRUE(inner[0].x >= outer[0].x - slack && inner[0].y >= outer[0].y - slack &&
                        inner[2].x <= outer[2].x + slack && inner[2].y <= outer[2].y + slack)
                << panel->gameObject()->name() << ": " << element->gameObject()->name();
        }
        // Together the two counts mean one element per kind. Ten elements with one kind repeated
        // give only 9 kinds, and an eleventh element fails the second check.
        EXPECT_EQ(kinds.size(), 10u);
        EXPECT_EQ(panel->elements.size(), 10u);
        ASSERT_TRUE(panel->defaultIcon && panel->defaultImage);
        EXPECT_GT(panel->defaultImage->width(), 0);
        auto* media = panel->GetComponentInChildren<Elements::NativeUIImages>(true);
        ASSERT_NE(media, nullptr);
        // Compares the texture object itself, so the element must show the panel's own default
        // picture and not another one of the same look.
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
        // Checked before the comparison below, which would otherwise also hold if both cameras
        // were null.
        ASSERT_TRUE(NativeCamera::IsCamReady());
        EXPECT_EQ(canvas->GetComponent<Canvas>()->worldCamera(), NativeCamera::Cam());
    }
};

// The panels the launch screens show are the game's dressed ones, at the places and sizes the
// screens give them; the first scene and the menu build no other native panels.
TEST_F(NativePanelsTest, TheLaunchScreensShowDressedPanelsAndNoOthersAreBuilt) {
    SceneManager::LoadScene(content::kFirstScene);
    StepFrames(1);
    auto panels = LaunchPanels();
    // The comparison is exact, so an additional panel fails just as a missing one does.
    EXPECT_EQ(Paths(panels),
              (std::vector<std::string>{
                  "Loading/Native", "NativeEnd/NativeFull_0/Native",
                  "Steps/AgeLeft/Natives/native_age", "Steps/AgeRight/Natives/native_age",
                  "Steps/Intro/NativeFull", "Steps/Intro/Natives/native_intro_0",
                  "Steps/Intro/Natives/native_intro_1", "Steps/Intro/Natives/native_intro_2"}));
    for (const auto& [path, panel] : panels) {
        SCOPED_TRACE(path);
        // The panels start hidden, which is why LaunchPanels has to include inactive objects.
        // Their contents must be complete all the same.
        EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
        ExpectComplete(panel);
    }
    const Rect slot =
        RectTransform::Ensure(panels["Steps/Intro/Natives/native_intro_0"]->gameObject())->rect();
    EXPECT_EQ(slot.width, 900.0f);
    EXPECT_EQ(slot.height, 500.0f);
    // The native canvas belongs to the gameplay scene; it must be absent here and in the menu, and
    // ExpectCameraAssigned requires it later.
    EXPECT_EQ(GameObject::Find(content::ads::kNativeCanvas), nullptr);
    // The completion chain has a panel for each name the default configuration's chains use.
    GameObject* chain = GameObject::Find("NativeEnd");
    ASSERT_NE(chain, nullptr);
    std::vector<std::string> names;
    for (const auto& panel : chain->GetComponent<NativeInterManager>()->nativeFullUis) {
        names.push_back(panel->displayName);
        EXPECT_NE(panel->native, nullptr);
        // A panel in the chain needs a positive closing time; a value left at zero fails.
        EXPECT_GT(panel->timeClose, 0.0f);
    }
    EXPECT_EQ(names, std::vector<std::string>{"NativeFull_0"});

    SceneManager::LoadScene(content::kMenuScene);
    StepFrames(1);
    // Replaces the whole map, so no pointer from the first scene is used after the load.
    panels = LaunchPanels();
    EXPECT_EQ(Paths(panels), std::vector<std::string>{"Title/Native"});
    ExpectComplete(panels["Title/Native"]);
    EXPECT_EQ(GameObject::Find(content::ads::kNativeCanvas), nullptr);

    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(2);
    ExpectCameraAssigned();
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
