/*
 * Walks through the first scene, the menu and the gameplay scene in the order a run takes them and
 * checks the ad objects at the first and last stop. The pointer to the break countdown taken in
 * the first scene is compared again in the gameplay scene, so the test also shows that the object
 * outlives scene loads. The gameplay checks find an object by its path, then follow the references
 * of its components and compare them with the hierarchy. The first scene has to come first,
 * because the persistent objects are looked up there.
 */
#include "content/ads/GameplayAds.h"

#include <gtest/gtest.h>

#include "ads/library/appopen/AppOpenCaller.h"
#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "ads/library/breakads/BreakAdsUI.h"
#include "ads/library/native/NativeUIManager.h"
#include "ads/presentation/nativechain/NativeAfterInterManager.h"
#include "ads/presentation/nativechain/NativeRelocationController.h"
#include "ads/presentation/nativechain/UINativeController.h"
#include "content/ads/NativePanels.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::NET;
using PirelLib::Scripts::Ads::Native::NativeAfterInterManager;
using PirelLib::Scripts::Ads::Native::UINativeController;
using VQ_Library::NET::Native_custom::NativeUIManager;
using WendoLib::Gameplay::NativeRelocationController;

class GameplayAdsTest : public ContentFixture {};

// The first scene keeps the app-open caller and the break countdown under DDOL for the whole
// run; the gameplay scene wires the break warning, the native slot and the natives after an
// interstitial as the components expect them.
TEST_F(GameplayAdsTest, TheAdObjectsLiveInTheirScenesWired) {
    SceneManager::LoadScene(content::kFirstScene);
    StepFrames(1);
    for (const char* name : {"DDOL/AppOpenCaller", "DDOL/BreakAdsInterstitial"})
        ASSERT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_NE(GameObject::Find("DDOL/AppOpenCaller")->GetComponent<AppOpenCaller>(), nullptr);
    BreakAdsInterstitial* breaks = BreakAdsInterstitial::Ins();
    ASSERT_NE(breaks, nullptr);
    // The singleton has to be the component on this very object; a second copy elsewhere would
    // fail here.
    EXPECT_EQ(breaks->gameObject(), GameObject::Find("DDOL/BreakAdsInterstitial"));
    // It heard remote configuration complete: the default break settings are read.
    ASSERT_TRUE(StepUntilTrue([&] { return breaks->breakTime > 0; }, 600));

    // The test does not load the menu itself but waits for the first scene to move on to it.
    // Without the wait, that move could still be pending when the gameplay scene is loaded.
    ASSERT_TRUE(StepUntilTrue(
        [] { return SceneManager::GetActiveScene().name() == content::kMenuScene; }, 600));
    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
    // The same pointer after two scene changes means the countdown was neither destroyed nor
    // replaced by a new one.
    EXPECT_EQ(BreakAdsInterstitial::Ins(), breaks);
    EXPECT_NE(GameObject::Find("DDOL/AppOpenCaller"), nullptr);

    GameObject* warningObject = GameObject::Find(content::ads::kBreakAdsUI);
    ASSERT_NE(warningObject, nullptr);
    auto* warning = warningObject->GetComponent<BreakAdsUI>();
    ASSERT_NE(warning, nullptr);
    // Fatal, because the next lines dereference these references.
    ASSERT_TRUE(warning->content && warning->_fillCountDown && warning->_timeTxt);
    EXPECT_FALSE(warning->content->activeSelf());
    EXPECT_EQ(warning->_fillCountDown->type(), Image::Type::Filled);
    EXPECT_FALSE(breaks->IsPause());  // the warning resumed the countdown

    std::string canvas = std::string(content::ads::kNativeCanvas) + "/";
    GameObject* relocation = GameObject::Find(canvas + content::ads::kRelocationObject);
    ASSERT_NE(relocation, nullptr);
    auto* slots = relocation->GetComponent<NativeRelocationController>();
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->NativeObjects.size(), 1u);
    ASSERT_TRUE(slots->NativeObjects[0]);
    EXPECT_EQ(slots->NativeObjects[0]->id, 0);
    ASSERT_TRUE(slots->NativeObjects[0]->nativeUI);
    // The panel must be a direct child of its slot, so a panel placed deeper or under another slot
    // fails.
    EXPECT_EQ(slots->NativeObjects[0]->nativeUI->transform()->parent(),
              slots->NativeObjects[0]->transform());

    GameObject* managerObject = GameObject::Find(canvas + content::ads::kAfterInterManager);
    ASSERT_NE(managerObject, nullptr);
    auto* after = managerObject->GetComponent<NativeAfterInterManager>();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(after->parent);
    // The panel is searched below the manager's own parent reference, not by a full scene path, so
    // a reference to the wrong container is noticed.
    Transform* panel = after->parent->transform()->Find(content::ads::kAfterInterPanel);
    ASSERT_NE(panel, nullptr);
    auto* native = panel->gameObject()->GetComponent<NativeUIManager>();
    auto* controller = panel->gameObject()->GetComponent<UINativeController>();
    ASSERT_NE(native, nullptr);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->nativeManager.get(), native);
    EXPECT_EQ(controller->nativePanel.get(), panel->gameObject());
    ASSERT_TRUE(controller->closeButton && controller->loadingImage);
    EXPECT_EQ(controller->closeButton->transform()->parent(), panel);
    EXPECT_EQ(controller->loadingImage->transform()->parent(), panel);
    EXPECT_EQ(controller->loadingImage->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(controller->autoCloseDelay, 3.0f);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
