/*
 * Builds the debug panel in a simulated scene, drives it with taps on named scene paths, and reads
 * the outcome from the scene, the preferences and the ad switches. MakeSetup comes before
 * BuildDebugPanel in each test, since the build depends on the debug switches. The tests that tap
 * also create an EventSystem first. The path strings repeat the object names of the built
 * hierarchy, so renaming an object there means changing them here.
 */
#include "devtools/DebugPanelLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/DebugManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

class DebugPanelLayoutTest : public DevtoolsTest {
protected:
    static bool Shown(const std::string& path) { return InputSimulator::IsShown(path); }
    // The assertion returns only from this helper: after a missed tap the failure is recorded and
    // the calling test still runs on.
    void TapAndStep(const std::string& path) {
        ASSERT_TRUE(InputSimulator::Tap(path)) << path;
        StepFrames(3);
    }
};

TEST_F(DebugPanelLayoutTest, NothingIsBuiltOutsideDebugBuilds) {
    MakeSetup(false, false);
    EXPECT_EQ(BuildDebugPanel(), nullptr);
    // The null return alone would not show that no manager was left behind in the scene.
    EXPECT_EQ(Object::FindObjectOfType<DebugManager>(true), nullptr);
}

// The tester's path: three taps in the corner show the opener, a tap opens the panel, the tabs
// switch pages, an override button stores the network; the panel outlives scene loads.
TEST_F(DebugPanelLayoutTest, TripleTapOpenerPanelTabsAndOverride) {
    MakeSetup(true);
    // The next scene brings an EventSystem of its own, so the taps after the load have one.
    SceneManager::RegisterScene(
        "next", [] { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); });
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    ASSERT_NE(BuildDebugPanel(), nullptr);
    StepFrames(1);
    const std::string open = "DebugManager/DebugCanvas/OpenArea/OpenDebugBtn";
    EXPECT_FALSE(Shown(open));
    EXPECT_FALSE(Shown("DebugManager/DebugCanvas/DebugPanel"));

    SceneManager::LoadScene("next");
    StepFrames(2);
    // The taps go to a screen point, because the opener they reveal is still hidden and cannot be
    // tapped by path.
    for (int i = 0; i < 3; ++i) {
        InputSimulator::TapAt({1800, 1000});
        StepFrames(6);
    }
    ASSERT_TRUE(Shown(open));
    TapAndStep(open);
    ASSERT_TRUE(Shown("DebugManager/DebugCanvas/DebugPanel"));
    EXPECT_TRUE(Shown("DebugManager/DebugCanvas/DebugPanel/Pages/Ads"));
    EXPECT_FALSE(Shown("DebugManager/DebugCanvas/DebugPanel/Pages/Attribution"));

    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Tabs/Attribution");
    EXPECT_FALSE(Shown("DebugManager/DebugCanvas/DebugPanel/Pages/Ads"));
    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Pages/Attribution/SourceMtg");
    EXPECT_EQ(Preferences::GetString("debug_source_path"), "mtg");

    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Tabs/Ads");
    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Pages/Ads/RewardOn");
    // SetUp cleared this static switch, so true here comes from the tap.
    EXPECT_TRUE(AdsManager::ignoreReward);

    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Close");
    EXPECT_FALSE(Shown("DebugManager/DebugCanvas/DebugPanel"));
}

TEST_F(DebugPanelLayoutTest, TheToolsTabWipesTheAppsData) {
    // The wipe deletes app data, so the root is first moved to a scratch folder, emptied of
    // anything an earlier run left there.
    const auto root = std::filesystem::temp_directory_path() / "herocity_panel_wipe";
    std::filesystem::remove_all(root);
    Application::SetRootPath(root.string());
    MakeSetup(true);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildDebugPanel();
    // Opens the panel directly; the way through the three taps has its own test.
    Object::FindObjectOfType<DebugManager>()->debugPanel->SetActive(true);
    StepFrames(1);
    Preferences::SetInt("money_spider", 10);
    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Tabs/Tools");
    TapAndStep("DebugManager/DebugCanvas/DebugPanel/Pages/Tools/ClearData");
    EXPECT_FALSE(Preferences::HasKey("money_spider"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "App data cleared!"));
    Application::Reset();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace devtools_test
