/*
 * Walks the sample screen through starting the ad SDK, opening the inspector and loading and
 * showing native ads with and without an end card. The sample reports through the log, so the
 * steps are followed by waiting for its lines. An ad has to be loaded before it is shown; the
 * second test shows that the reverse order opens nothing.
 */
#include "devtools/testscreens/CallAdsSample.h"

#include <gtest/gtest.h>

#include "ads/library/android/NativeAdBridge.h"
#include "devtools/testscreens/TestScreens.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "platform/ads/MobileAds.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

using platform::ads::MobileAds;

class CallAdsSampleTest : public DevtoolsTest {
protected:
    static bool Logged(const std::string& line) {
        return Debug::CapturedContains(LogType::Log, line);
    }
    // Steps the engine until the line appears. The result says whether it came, so a caller must
    // check it.
    bool UntilLogged(const std::string& line) {
        return StepUntilTrue([&line] { return Logged(line); }, 1200);
    }
};

TEST_F(CallAdsSampleTest, StartsTheSdksAndLoadsAndShowsPluginAds) {
    // Set before the services boot so that they start with an inspector that fails.
    profile.ads.inspectorError = "inspector broke";
    BootServices();
    VQ_Library::DEBUG::BuildCallAdsSampleScene();
    StepFrames(1);
    auto* sample = Object::FindObjectOfType<CallAdsSample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(Logged("Start initialize sdk!"));
    // The sample has to register its test device with the SDK's request configuration, and as the
    // only one.
    EXPECT_EQ(MobileAds::GetRequestConfiguration().testDeviceIds,
              std::vector<std::string>{sample->testDeviceId});
    EXPECT_TRUE(UntilLogged("Admob initialized!"));

    sample->ShowAdInSpector();
    EXPECT_TRUE(UntilLogged("Admob opened error: "));
    EXPECT_TRUE(Debug::CapturedContains("inspector broke"));

    // Without an end card, through the laid-out button.
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Sample/LoadNativeAds"));
    // Waited for because the tap needs frames to reach the button; the direct call further down
    // logs at once.
    EXPECT_TRUE(UntilLogged("Start load native ads with out end card!"));
    ASSERT_NE(sample->nativeAdWithOutEndCard, nullptr);
    // Showing before this line would be too early: the ad exists from the load call on, but is not
    // ready yet.
    EXPECT_TRUE(UntilLogged("OnAdLoadedEvent"));
    sample->ShowNativeAds();
    EXPECT_TRUE(UntilLogged("OnAdClosedEvent"));
    EXPECT_TRUE(Logged("OnAdOpenedEvent"));
    EXPECT_TRUE(Logged("OnPaidAdImpressionEvent: adUnit:" + sample->nativeAdUnitId));

    sample->LoadEndCardNativeAds();
    EXPECT_TRUE(Logged("Start load native ads with end card!"));
    ASSERT_NE(sample->nativeAdWithEndCard, nullptr);
    // The end card reports through a callback object of its own, which has to be attached by the
    // load call.
    EXPECT_NE(sample->nativeAdWithEndCard->NativeAdEndCardAdCallback, nullptr);
    sample->ShowNativeAdsWithEndCard();
    // No text is expected here; the frames let the shown ad run its callbacks, which must get
    // through without a failure.
    StepFrames(60);
}

TEST_F(CallAdsSampleTest, ShowingBeforeLoadingDoesNothing) {
    BootServices();
    // Added to a bare object without the demo scene, so neither load method has run when the show
    // methods are called.
    GameObject::Create("Sample")->AddComponent<CallAdsSample>();
    auto* sample = Object::FindObjectOfType<CallAdsSample>();
    sample->ShowNativeAds();
    sample->ShowNativeAdsWithEndCard();
    StepFrames(2);
    EXPECT_FALSE(Logged("OnAdOpenedEvent"));
}

}  // namespace
}  // namespace devtools_test
