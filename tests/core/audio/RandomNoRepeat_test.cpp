// Draws without repetition: every value once per cycle, then a new cycle; an empty bag.
#include <algorithm>
#include <vector>

#include "core/audio/RandomNoRepeat.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Audio::RandomNoRepeat;

// Draws from bags filled with known values and sorts the results before comparing, because the
// order is random and only the contents of a cycle are fixed.
class RandomNoRepeatTest : public EngineTest {};

TEST_F(RandomNoRepeatTest, EachCycleReturnsEveryValueOnceThenStartsAgain) {
    RandomNoRepeat<int> bag(std::vector<int>{0, 1, 2});
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<int> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(bag.Random());
        // ListTemp holds what is left of the current cycle. The third draw empties it, and the
        // next call to Random starts a new cycle.
        EXPECT_EQ(bag.ListTemp.size(), 0u);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    }
    // Draws use up ListTemp alone; the source list stays whole for later cycles.
    EXPECT_EQ(bag.listRandom, (std::vector<int>{0, 1, 2}));
}

TEST_F(RandomNoRepeatTest, RepeatedSourceValuesAreEachDrawnAndAnEmptyBagGivesTheDefault) {
    RandomNoRepeat<int> bag(std::vector<int>{5, 5, 7});
    std::vector<int> drawn{bag.Random(), bag.Random(), bag.Random()};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{5, 5, 7}));
    RandomNoRepeat<int> empty(std::vector<int>{});
    // With nothing to draw, the result is the default value of the type, 0 for int.
    EXPECT_EQ(empty.Random(), 0);
}

}  // namespace
