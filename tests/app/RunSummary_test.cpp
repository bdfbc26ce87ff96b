/*
 * Feeds a made-up trace of JSON records into the run counters, sets the frame and time fields by
 * hand, and compares the finished summary as one exact text, so a changed label, order or column
 * width fails the test.
 */
#include "app/src/RunSummary.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(RunSummary, CountsTheTraceAndLinesUpItsLines) {
    RunStats stats;
    const nlohmann::json records[] = {
        {{"kind", "scene"}, {"name", "scene_loading"}, {"mode", "Single"}},
        {{"kind", "event"}, {"name", "fn_loading_start"}},
        {{"kind", "ad"}, {"op", "show"}, {"format", "interstitial"}},
        {{"kind", "ad"}, {"op", "opened"}, {"format", "interstitial"}},
        {{"kind", "ad"}, {"op", "impression"}, {"format", "interstitial"}},
        {{"kind", "ad"}, {"op", "opened"}, {"format", "fullscreen_native"}},
        {{"kind", "ad"}, {"op", "impression"}, {"format", "banner"}},
        {{"kind", "ad"}, {"op", "impression"}, {"format", "native"}},
        {{"kind", "ad"}, {"op", "loaded"}, {"format", "banner"}},
        {{"kind", "scene"}, {"name", "scene_menu"}, {"mode", "Single"}},
        {{"kind", "event"}, {"name", 7}},  // odd fields are counted, never thrown on
        {{"kind", "scene"}, {"name", nullptr}},
        {{"no kind", 1}},
    };
    for (const auto& record : records) stats.Observe(record);
    stats.frames = 120;
    stats.gameTime = 1.5;
    stats.realTime = 2;

    RunSummary summary;
    stats.AddTo(summary);
    summary.Add("hero spider", "level none");
    // The seven ad records give a total of 4, so not every stage of an ad counts. The null scene
    // name shows as "?", and the event named 7 still makes the second event. Values start 16
    // characters after the indent.
    EXPECT_EQ(summary.Text(),
              "summary\n"
              "  game time       1.50 s (real 2.00 s)\n"
              "  frames          120\n"
              "  scenes visited  scene_loading, scene_menu, ?\n"
              "  events sent     2\n"
              "  ads shown       4\n"
              "  hero spider     level none\n");
}

}  // namespace
}  // namespace app
