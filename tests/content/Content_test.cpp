#include "content/Content.h"

#include <gtest/gtest.h>

#include "core/setup/VQ_SETUP.h"
#include "tests/support/EngineFixture.h"

namespace {

class ContentTest : public EngineTest {};

// The skeleton's scenes boot, and the first scene hands over to the menu on its own.
TEST_F(ContentTest, ScenesAreRegisteredAndTheFirstSceneHandsOverToTheMenu) {
    content::RegisterContent();
    for (const char* scene : {content::kFirstScene, content::kMenuScene, content::kGameplayScene})
        EXPECT_TRUE(SceneManager::HasScene(scene)) << scene;

    SceneManager::LoadScene(content::kFirstScene);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    StepUntil(2.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    StepUntil(3.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    EXPECT_NE(GameObject::Find("Canvas/Title/TapToStart"), nullptr);

    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
    EXPECT_FALSE(LoggedError(""));
}

// The first scene starts with the set-up object carrying the content's switches; it outlives
// the hand-over to the menu, and test widgets are removed there since isHack is off.
TEST_F(ContentTest, FirstSceneHoldsTheSetUpObjectWhoseSwitchesDriveDebugToggle) {
    content::RegisterContent();
    SceneManager::LoadScene(content::kFirstScene);
    VQ_SETUP* setup = VQ_SETUP::Ins();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->gameObject()->name(), "VQ_SETUP");
    EXPECT_EQ(setup->IsDebug(), content::kIsDebug);
    EXPECT_EQ(setup->IsHack(), content::kIsHack);
    EXPECT_EQ(setup->UseAdmobTestID(), content::kUseAdmobTestID);

    StepUntil(3.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    EXPECT_EQ(VQ_SETUP::Ins(), setup);
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("TestWidget"), nullptr);

    setup->isHack = true;
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_NE(GameObject::Find("TestWidget"), nullptr);
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
