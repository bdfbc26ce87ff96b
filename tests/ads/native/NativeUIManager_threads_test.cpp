#include "ads/library/native/NativeUIManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/ads/native/PanelFixture.h"

namespace ads_test {
namespace {

const LoadOutcome kFill = LoadOutcome::Fill();
const LoadOutcome kNoFill = LoadOutcome::NoFill();

// Notes whether every raise of the native events happened on the main thread.
class MainThreadEvents {
public:
    MainThreadEvents() : main_(std::this_thread::get_id()) {
        subs_.push_back(Native::OnAdRequest.Subscribe([this](std::string) { Note(); }));
        subs_.push_back(Native::OnAdLoaded.Subscribe(
            [this](std::string, platform::ads::ResponseInfo) { Note(); }));
        subs_.push_back(Native::OnAdLoadFailed.Subscribe(
            [this](std::string, platform::ads::LoadAdError) { Note(); }));
        subs_.push_back(
            Native::OnAdPaid.Subscribe([this](std::string, platform::ads::AdValue) { Note(); }));
    }
    int raised = 0;
    int offMain = 0;

private:
    void Note() {
        ++raised;
        if (std::this_thread::get_id() != main_) ++offMain;
    }
    std::thread::id main_;
    std::vector<Subscription> subs_;
};

TEST_F(PanelTest, SdkThreadAnswersReachEventsTiersAndElementsOnlyThroughTheMainThread) {
    Boot({kNoFill}, {kNoFill, kFill}, {kNoFill});
    MainThreadEvents events;
    std::vector<NativeUIManager*> panels;
    for (int i = 0; i < 4; ++i) panels.push_back(MakePanel("Panel" + std::to_string(i)));
    for (auto* p : panels) p->Request("reload");
    // The main thread reads the shared request state every frame while answers arrive.
    int loaded = 0;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            loaded = 0;
            for (auto* p : panels) {
                loaded += p->Loaded() ? 1 : 0;
                (void)p->CurrentId();
                (void)p->CurrentRequestOrder();
                if (p->Loaded() && !p->ShowingAd()) p->Show();
            }
            return loaded == 4;
        },
        1500));
    StepFrames(120);  // paid impressions of the shown ads
    EXPECT_GT(events.raised, 4 * 3);
    EXPECT_EQ(events.offMain, 0);
}

TEST_F(PanelTest, APanelDestroyedDuringItsLoadDropsTheAnswerSafely) {
    Boot({kNoFill}, {kFill}, {kFill});
    MainThreadEvents events;
    NativeUIManager* failing = MakePanel("Failing");
    NativeUIManager* loading = MakePanel("Loading");
    failing->Request("menu");
    StepUntil(Time::realtimeSinceStartup() + 0.4f);
    Object::Destroy(failing->gameObject());
    Object::Destroy(loading->gameObject());
    loading->Request("all_only");
    StepFrames(120);
    // Only the two requests: no medium tier for the gone panel, no loaded ad kept.
    EXPECT_EQ(RequestedIds(), (std::vector<std::string>{"hi", "all"}));
    EXPECT_EQ(events.offMain, 0);
}

}  // namespace
}  // namespace ads_test
