/*
 * Checks the switches that turn a UI toggle into an ad "ignore" flag with the opposite value:
 * toggle off sets the flag, toggle on clears it. Make joins a switch to its toggle, later changes
 * of isOn reach the flag through onValueChanged, and the listener count shows whether a removed
 * switch has let go.
 */
#include "devtools/FormatToggles.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

class FormatTogglesTest : public DevtoolsTest {
protected:
    template <class T>
    T* Make(Toggle* toggle) {
        // The toggle is assigned before activation, so the switch has it when it starts.
        GameObject* o = GameObject::Create("Switch");
        o->SetActive(false);
        T* sw = o->AddComponent<T>();
        sw->t = toggle;
        o->SetActive(true);
        return sw;
    }
};

TEST_F(FormatTogglesTest, AToggleThatIsOnLetsItsFormatRun) {
    MakeSetup(true);
    Toggle* fa = GameObject::Create("FA")->AddComponent<Toggle>();
    Toggle* rw = GameObject::Create("RW")->AddComponent<Toggle>();
    fa->isOn(true);
    rw->isOn(true);
    ToggleFA* faSwitch = Make<ToggleFA>(fa);
    Make<ToggleRW>(rw);
    fa->isOn(false);
    EXPECT_TRUE(AdsManager::ignoreInterstitial);
    EXPECT_FALSE(AdsManager::ignoreReward);
    rw->isOn(false);
    EXPECT_TRUE(AdsManager::ignoreReward);
    rw->isOn(true);
    EXPECT_FALSE(AdsManager::ignoreReward);

    // Destroyed: the toggle no longer writes the switch.
    Object::Destroy(faSwitch);
    StepFrames(1);
    fa->isOn(true);
    // Still true from the earlier switch-off; a listener left behind would have cleared it.
    EXPECT_TRUE(AdsManager::ignoreInterstitial);
    EXPECT_EQ(fa->onValueChanged.listenerCount(), 0);
}

TEST_F(FormatTogglesTest, OutsideDebugBuildsRewardsAreNeverFree) {
    MakeSetup(false, false);
    Toggle* rw = GameObject::Create("RW")->AddComponent<Toggle>();
    rw->isOn(true);
    Ref<ToggleRW> sw = Make<ToggleRW>(rw);
    // In a debug build this change would set ignoreReward.
    rw->isOn(false);
    StepFrames(1);
    EXPECT_FALSE(sw.alive());
    EXPECT_FALSE(AdsManager::ignoreReward);
    EXPECT_EQ(rw->onValueChanged.listenerCount(), 0);
}

}  // namespace
}  // namespace devtools_test
