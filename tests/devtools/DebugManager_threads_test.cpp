// The ads SDK raises the reward and native load events on its own threads: the panel's views
// must change only on the main thread, from the facade's queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "devtools/DebugManager.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

class DebugManagerThreadsTest : public DevtoolsTest {};

TEST_F(DebugManagerThreadsTest, SdkThreadEventsReachTheViewsOnTheMainThread) {
    MakeSetup(true);
    BuildFacade();
    GameObject* o = GameObject::Create("DebugManager");
    o->SetActive(false);
    DebugManager* m = o->AddComponent<DebugManager>();
    m->reward = MakeView("RW");
    m->native = MakeView("NA");
    o->SetActive(true);

    constexpr int kRaises = 50;
    std::atomic<bool> done{false};
    std::thread sdk([&] {
        platform::ads::ResponseInfo response;
        for (int i = 0; i < kRaises; ++i) {
            VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward.Invoke(
                "rw-unit", {"coin", static_cast<double>(i)});
            VQ_Event::AdmobMediation::NativeAdvance::OnAdLoaded.Invoke("na-unit", response);
        }
        done = true;
    });
    // The main thread keeps stepping (and reading the views) while the SDK thread raises.
    while (!done) {
        StepFrames(1);
        (void)Row(m->reward.get(), 1, "info");
    }
    sdk.join();
    StepFrames(2 * kRaises + 2);  // one queued callback per frame
    EXPECT_EQ(Row(m->reward.get(), 1, "event"), "ReceiveReward");
    EXPECT_EQ(Row(m->reward.get(), 1, "info"), std::to_string(kRaises - 1));
    EXPECT_EQ(Row(m->native.get(), 1, "status"), "Ready");
    EXPECT_EQ(Row(m->native.get(), 1, "info"), "AdapterResponseInfo is null");
}

}  // namespace
}  // namespace devtools_test
