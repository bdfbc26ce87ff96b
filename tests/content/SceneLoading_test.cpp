/*
 * Drives loading screens through real scene changes, stepping frames until each awaited state is
 * reached. One test walks the first, menu and gameplay scenes in that order and inspects the
 * LoadingScene found in each; the other starts in the menu and loads the gameplay scene through
 * LoadSceneManager. Both end by requiring that no unexpected error was logged.
 */
#include "content/loading/SceneLoading.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/scene/LoadSceneManager.h"
#include "core/scene/LoadingScene.h"
#include "core/setup/DDOL.h"
#include "engine/ui/Canvas.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::Common;

class SceneLoadingTest : public ContentFixture {
protected:
    void SetUp() override { ContentFixture::SetUp(); }
    // Searched for afresh in every pass of the loop, which then checks that the result belongs to
    // the scene just entered.
    static LoadingScene* Current() {
        auto* found = Object::FindObjectOfType<LoadingScene>();
        return found;
    }
};

// Each scene has its LoadingScene, set up with the menu and gameplay scenes; its overlay shows
// when the scene starts and hides after 1.3 s; the first scene's loading screen hands over
// through it.
TEST_F(SceneLoadingTest, EverySceneHasALoadingSceneAndTheRunGoesThroughIt) {
    SceneManager::LoadScene(content::kFirstScene);
    // The order matters, because each scene is reached from the one before it.
    for (const char* scene : {content::kFirstScene, content::kMenuScene, content::kGameplayScene}) {
        // Wrapping one side in std::string compares the texts; two plain char pointers would
        // compare addresses.
        if (scene != std::string(content::kFirstScene)) {
            if (scene == std::string(content::kMenuScene)) {
                // Nothing asks for the menu here: the first scene has to move on to it unaided.
                ASSERT_TRUE(StepUntilTrue(
                    [] { return SceneManager::GetActiveScene().name() == content::kMenuScene; }));
            } else {
                // The menu does not move on by itself in this walk, so the gameplay scene is
                // requested through the current LoadingScene.
                LoadingScene::instance()->LoadGame();
                ASSERT_TRUE(StepUntilTrue(
                    [] { return SceneManager::GetActiveScene().name() == content::kGameplayScene; },
                    60));
            }
            StepFrames(1);
        }
        LoadingScene* loading = Current();
        ASSERT_NE(loading, nullptr) << scene;
        EXPECT_EQ(loading->gameObject()->scene().name(), scene);
        EXPECT_EQ(loading->menu, content::kMenuScene);
        EXPECT_EQ(loading->gameplay, content::kGameplayScene);
        ASSERT_TRUE(loading->content && loading->fade) << scene;
        // A fade image that took raycasts could catch clicks meant for the interface beneath it.
        EXPECT_FALSE(loading->fade->raycastTarget());
        EXPECT_TRUE(loading->content->gameObject()->activeSelf()) << scene;
        // Timing starts here and not at the scene load, so the tolerance also absorbs the frame
        // already stepped: anything from 1.2 to 1.4 s passes.
        const float shown = Time::time();
        ASSERT_TRUE(StepUntilTrue([&] { return !loading->content->gameObject()->activeSelf(); }));
        EXPECT_NEAR(Time::time() - shown, 1.3f, 0.1f) << scene;
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// The library loader comes from its template under DDOL with the settings' canvas order and
// the default transition, which carries a scene load to its end.
TEST_F(SceneLoadingTest, TheLibraryLoaderHasItsSettingsAndADefaultTransition) {
    SceneManager::LoadScene(content::kMenuScene);
    StepFrames(1);
    LoadSceneManager* loader = LoadSceneManager::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->transform()->parent(), DDOL::Instance()->transform());
    ASSERT_TRUE(loader->setting);
    EXPECT_EQ(loader->GetComponent<Canvas>()->sortingOrder(), content::loading::kLoaderOrder);
    ASSERT_TRUE(loader->animDefault);
    EXPECT_NE(dynamic_cast<AnimLoadSceneDemo*>(loader->animDefault.get()), nullptr);

    std::string ready;
    // Subscribed before the load starts, so the event cannot fire unheard.
    auto sub = LoadSceneManager::OnSceneReady.Subscribe([&](const std::string& s) { ready = s; });
    // LoadScene returns the transition it uses. With only a scene name given, that must be the
    // very default object, compared by pointer.
    EXPECT_EQ(loader->LoadScene(content::kGameplayScene), loader->animDefault.get());
    ASSERT_TRUE(StepUntilTrue([] { return !LoadSceneManager::IsLoading(); }, 600));
    EXPECT_EQ(ready, content::kGameplayScene);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
