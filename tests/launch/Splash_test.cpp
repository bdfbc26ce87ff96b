/*
 * Runs the title screen from boot to the load of scene_night, with simulated frames and taps. The
 * title appears about 1 s after the menu boot and the tap prompt 3 s later; a tap then makes an ad
 * request for "play" and loads the night scene. The second test gives the native ad no fill and
 * shows that the pending wait for it neither holds back the prompt nor the scene change.
 */
#include "launch/Splash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/library/AndroidMediation.h"
#include "ads/library/native/NativeUIManager.h"
#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

class SplashTest : public LaunchFlowTest {
protected:
    ::Splash* Title() { return Object::FindObjectOfType<::Splash>(); }
    // Counts captured ad trace records that match both the operation and the format. A record
    // without one of the fields reads as an empty string there and so is not counted.
    static int AdOps(const std::string& op, const std::string& format) {
        int n = 0;
        for (auto& r : Trace::Captured("ad"))
            n += r.value("op", "") == op && r.value("format", "") == format;
        return n;
    }
};

TEST_F(SplashTest, TitleAfterOneSecondPromptThreeSecondsLaterAndPlayLoadsTheNight) {
    BootToMenu();
    ::Splash* title = Title();
    ASSERT_NE(title, nullptr);
    // Both delays are measured from this one moment, which is why the prompt is expected at 4 s
    // and not at 3 s.
    const float start = Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntilTrue([&] { return title->title->activeSelf(); }));
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 1.0f, 0.05f);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(AndroidMediation::AutoHideBanner);
    EXPECT_FALSE(title->taptoStart->activeSelf());
    ASSERT_TRUE(UntilActive("Canvas/Title/TapToStart", 5.0f));
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 4.0f, 0.05f);
    EXPECT_TRUE(title->native->ShowingAd());  // "NA_menu" filled meanwhile

    // The banner comes back through a new load.
    const int bannerShowsBefore = AdOps("load", "banner");
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Title/TapToStart"));
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_night").has_value(); }, 10));
    const auto requests = InterRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().value("placement", ""), "play");
    // The request and the scene load must fall in the same frame. The defaults differ, -1 and -2,
    // so two missing frame fields cannot pass as equal.
    EXPECT_EQ(requests.back().value("frame", -1), SceneLoad("scene_night")->value("frame", -2));
    EXPECT_TRUE(AndroidMediation::AutoHideBanner);
    EXPECT_GT(AdOps("load", "banner"), bannerShowsBefore);
}

TEST_F(SplashTest, WithoutANativeFillTheTitleWaitsAndFinishesNothingWhenLeft) {
    // All three native units are set to no fill before the boot, so no unit can stand in for
    // another.
    for (const char* unit : {"n_hi", "n_me", "n_all"})
        profile.ads.Unit("native", unit).fill = {platform::LoadOutcome::NoFill()};
    BootToMenu();
    ASSERT_TRUE(UntilActive("Canvas/Title/TapToStart", 5.0f));
    EXPECT_FALSE(Title()->native->Loaded());
    // The coroutine is still waiting for an ad when the scene is left.
    EXPECT_TRUE(Title()->loadAdsIe.isRunning());
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Title/TapToStart"));
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_night").has_value(); }, 10));
    StepFrames(2);
    EXPECT_EQ(Object::FindObjectOfType<::Splash>(), nullptr);
}

}  // namespace
}  // namespace launch_test
