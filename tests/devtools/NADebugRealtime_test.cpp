/*
 * Checks a text readout that finds a native ad panel by the placement typed into a field and
 * prints its state while enabled. The panel has to request its placement before the enable button
 * is pressed, as the lookup happens on that press. Disabling, or a failed lookup, leaves a fixed
 * message that later frames must not overwrite.
 */
#include "devtools/NADebugRealtime.h"

#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "tests/ads/native/PanelFixture.h"

namespace devtools_test {
namespace {

using VQ_Library::DEBUG::NADebugRealtime;
using VQ_Library::NET::Native_custom::NativeUIManager;

class NADebugRealtimeTest : public ads_test::PanelTest {
protected:
    // The text and the input field are assigned while the object is inactive, so both exist when
    // the readout starts.
    NADebugRealtime* MakeReadout(const std::string& typed) {
        GameObject* o = GameObject::Create("NADebug");
        o->SetActive(false);
        NADebugRealtime* r = o->AddComponent<NADebugRealtime>();
        r->debugText = GameObject::Create("NAText")->AddComponent<Text>();
        r->nativePos = GameObject::Create("NAPos")->AddComponent<InputField>();
        r->nativePos->text(typed);
        o->SetActive(true);
        return r;
    }
};

TEST_F(NADebugRealtimeTest, ReadsThePanelOfTheTypedPlacementUntilDisabled) {
    Boot({platform::LoadOutcome::NoFill()}, {platform::LoadOutcome::Fill()},
         {platform::LoadOutcome::Fill()});
    NativeUIManager* panel = MakePanel();
    panel->Request("menu");
    NADebugRealtime* r = MakeReadout("menu");
    // Activation alone writes the disabled message, before a button is pressed.
    EXPECT_EQ(r->debugText->text(), "Disable now!");
    EXPECT_FALSE(r->isAble);

    r->Callback_OnClickEnableDebugBtn();
    ASSERT_TRUE(r->isAble);
    EXPECT_EQ(r->naUI.get(), panel);
    StepUntilTrue([panel] { return panel->Loaded(); }, 600);
    // One more frame lets the readout print the state reached by the load.
    StepFrames(1);
    // The whole text is compared, blank lines and spelling included, so a change to the readout's
    // format must be made here as well.
    EXPECT_EQ(r->debugText->text(),
              "RefreshTimer: 0\nRefreshFlag: False\n\nCurrentRequestOrder: 0\nCurrentId: me"
              "\n\nWaitingWhenRequestFail: False\nWatingWhenRequestFailTimer: 0\n\nRequesting: "
              "False\nLoaded: True\n\nShowingAd: False\nShowingUI: False");

    r->Callback_OnClickDisableDebugBtn();
    // Showing the panel changes its state, which a readout that was still running would print over
    // the message.
    panel->Show();
    StepFrames(3);
    EXPECT_EQ(r->debugText->text(), "Disable now!");
    EXPECT_FALSE(r->isAble);
}

TEST_F(NADebugRealtimeTest, AnUnknownPlacementFindsNothing) {
    Boot({platform::LoadOutcome::Fill()}, {}, {});
    MakePanel()->Request("menu");
    NADebugRealtime* r = MakeReadout("reload");
    r->Callback_OnClickEnableDebugBtn();
    EXPECT_FALSE(r->isAble);
    EXPECT_EQ(r->debugText->text(), "Cannot find NA UI at pos: reload");
    // With isAble false, further frames leave the message alone.
    StepFrames(2);
    EXPECT_EQ(r->debugText->text(), "Cannot find NA UI at pos: reload");
}

}  // namespace
}  // namespace devtools_test
