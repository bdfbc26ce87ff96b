#include "content/Content.h"

#include <gtest/gtest.h>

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

}  // namespace
