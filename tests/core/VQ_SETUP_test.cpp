// The set-up component and the test-widget toggle: Ins, persistence, the debug console switch,
// status names of EOAAction, and DebugToggle with and without isHack or any set-up component.
#include "core/setup/VQ_SETUP.h"
#include "tests/support/EngineFixture.h"

namespace {

// Exercises a set-up component reached through the static Ins, and the DebugToggle widgets whose
// survival depends on it. The tests set the component's public flags right after AddComponent,
// then let creation run by loading a scene or stepping a frame. They look objects up by name to
// see which ones stayed.
class VQ_SETUPTest : public EngineTest {
protected:
    void TearDown() override {
        // The hook is static, and the console test stores a lambda that refers to its local
        // counter. Left in place, it could be called by a later test's component after that
        // counter is gone.
        VQ_SETUP::startDebugConsole = nullptr;
        EngineTest::TearDown();
    }
};

TEST_F(VQ_SETUPTest, CreationSetsInsKeepsTheObjectAndStartsTheConsoleOnlyWithIsDebug) {
    int consoles = 0;
    VQ_SETUP::startDebugConsole = [&] { ++consoles; };
    SceneManager::RegisterScene("Other", [] {});
    LoadFirstScene("Boot", [] {
        auto* setup = GameObject::Create("Setup")->AddComponent<VQ_SETUP>();
        setup->isDebug = true;
        setup->useAdmobTestID = true;
    });
    ASSERT_NE(VQ_SETUP::Ins(), nullptr);
    EXPECT_TRUE(VQ_SETUP::Ins()->IsDebug());
    EXPECT_FALSE(VQ_SETUP::Ins()->IsHack());
    EXPECT_TRUE(VQ_SETUP::Ins()->UseAdmobTestID());
    EXPECT_EQ(consoles, 1);
    SceneManager::LoadScene("Other");
    StepFrames(2);
    // The object was made in "Boot", so a non-null Ins after "Other" has loaded shows that it
    // outlived its scene.
    EXPECT_NE(VQ_SETUP::Ins(), nullptr);

    // A later one replaces Ins; both objects stay; without isDebug no console.
    VQ_SETUP* second = GameObject::Create("Setup2")->AddComponent<VQ_SETUP>();
    StepFrames(1);
    EXPECT_EQ(VQ_SETUP::Ins(), second);
    EXPECT_NE(GameObject::Find("Setup"), nullptr);
    EXPECT_EQ(consoles, 1);
}

TEST_F(VQ_SETUPTest, OpenAdActionIsAOneShotNoteWithStatusNames) {
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::NONE);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
    EXPECT_STREQ(EOAActionName(EOAAction::NONE), "NONE");
    EXPECT_STREQ(EOAActionName(EOAAction::RATE), "RATE");
    EXPECT_STREQ(EOAActionName(EOAAction::ATT), "ATT");
    EXPECT_STREQ(EOAActionName(EOAAction::NOTIFICATION), "NOTIFICATION");
}

TEST_F(VQ_SETUPTest, DebugToggleSurvivesOnlyWithIsHack) {
    for (bool hack : {true, false}) {
        auto* setup = GameObject::Create("Setup")->AddComponent<VQ_SETUP>();
        setup->isHack = hack;
        GameObject::Create("Widget")->AddComponent<DebugToggle>();
        StepFrames(1);
        EXPECT_EQ(GameObject::Find("Widget") != nullptr, hack) << "isHack " << hack;
        // In the round with isHack the widget survives, and it must go before the next round or
        // Find would return it there and the expected absence would fail.
        if (GameObject* w = GameObject::Find("Widget")) Object::Destroy(w);
        Object::Destroy(setup->gameObject());
        // Destroy takes effect as the frame is stepped, so this step clears the old set-up object
        // before the next round adds its own.
        StepFrames(1);
    }
}

TEST_F(VQ_SETUPTest, DebugToggleWithoutSetUpCountsAsNoHackAndLogsOnce) {
    // The test only means something if no set-up component is left over from elsewhere.
    ASSERT_EQ(VQ_SETUP::Ins(), nullptr);
    GameObject::Create("W1")->AddComponent<DebugToggle>();
    GameObject::Create("W2")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("W1"), nullptr);
    EXPECT_EQ(GameObject::Find("W2"), nullptr);
    // Two widgets go but one warning is logged, so the message is not repeated for each widget.
    EXPECT_EQ(Debug::CapturedText(LogType::Warning).size(), 1u);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "no VQ_SETUP"));
}

}  // namespace
