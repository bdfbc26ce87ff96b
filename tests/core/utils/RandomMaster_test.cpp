// RandomMaster: percent rolls, weighted picks (including the bucket past the last rate),
// exclusive integer picks when every value is excluded, and picks from empty lists.
#include "core/utils/RandomMaster.h"

#include <array>
#include <map>
#include <set>

#include "tests/support/EngineFixture.h"

using VQ_Library::Common::RandomMaster;

namespace {

// Checks random picks by drawing many times and comparing shares with the expected odds. Seeding
// the generator in SetUp makes the draws repeatable, so the tolerances cannot fail by chance from
// one run to the next. Edge cases such as empty lists, full exclusion and rates over 100 in total
// are checked with exact results instead.
class RandomMasterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(1234);
    }
};

TEST_F(RandomMasterTest, WeightedPickFallsPastTheLastRateForTheUncoveredShare) {
    std::map<int, int> counts;
    const int draws = 20000;
    // A roll on a scale of 100 falls in 0 to 30 for index 0 and 30 to 60 for index 1. The other 40
    // percent gives index 2, which is not in the list, so callers must handle a result equal to
    // the list size.
    for (int i = 0; i < draws; ++i) ++counts[RandomMaster::RandomRate(std::vector<float>{30, 30})];
    EXPECT_NEAR(counts[0] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.4, 0.02);  // one past the last index
    // Reading counts[0] to counts[2] above inserts missing keys, so this shows that no index
    // beyond those three was drawn.
    EXPECT_EQ(counts.size(), 3u);

    // Rates over 100 cover every draw; an empty list always gives 0.
    for (int i = 0; i < 200; ++i)
        EXPECT_LT(RandomMaster::RandomRate(std::vector<float>{50, 60}), 2);
    EXPECT_EQ(RandomMaster::RandomRate(std::vector<float>{}), 0);
}

TEST_F(RandomMasterTest, PercentRoll) {
    int hits = 0;
    // The float overload returns a bool, which adds 0 or 1 to the count.
    for (int i = 0; i < 10000; ++i) hits += RandomMaster::RandomRate(25.0f);
    EXPECT_NEAR(hits / 10000.0, 0.25, 0.02);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(RandomMaster::RandomRate(0.0f));
}

TEST_F(RandomMasterTest, RangeExceptPicksOnlyAllowedValuesUniformly) {
    std::map<int, int> counts;
    for (int i = 0; i < 9000; ++i)
        ++counts[RandomMaster::RandomRangeExcept(0, 6, std::vector<int>{1, 3, 3, 5, 42})];
    // The end, 6, is exclusive. The repeated 3 and the 42 outside the range must not count as
    // removed values: six values less 1, 3 and 5 leave 0, 2 and 4, while subtracting the list's
    // length of five would leave one.
    EXPECT_EQ(counts.size(), 3u);
    for (int allowed : {0, 2, 4}) EXPECT_NEAR(counts[allowed] / 9000.0, 1 / 3.0, 0.03) << allowed;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomMaster::RandomRangeExcept(10, 13, std::vector<int>{10, 11}), 12);
    EXPECT_FALSE(LoggedError("RandomRangeExcept"));
}

TEST_F(RandomMasterTest, RangeExceptWithEveryValueExcludedReturnsStartAndLogsOnce) {
    // The exclusions are in descending order, so the result must not depend on a sorted list. The
    // fallback, 3, is itself excluded, which makes the logged error the only sign of failure.
    EXPECT_EQ(RandomMaster::RandomRangeExcept(3, 6, std::vector<int>{5, 4, 3}), 3);
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
    EXPECT_TRUE(LoggedError("no value of [3, 6) is left"));
    EXPECT_EQ(RandomMaster::RandomRangeExcept(7, 7, std::vector<int>{}), 7);  // empty range
}

TEST_F(RandomMasterTest, RandomInListCoversTheElementsAndGivesTheDefaultWhenEmpty) {
    std::set<std::string> seen;
    const std::vector<std::string> names{"a", "b", "c"};
    // With 300 draws from three names, missing one of them is practically impossible.
    for (int i = 0; i < 300; ++i) seen.insert(RandomMaster::RandomInList(names));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<int>{}), 0);
    EXPECT_EQ(RandomMaster::RandomInList(std::array<int, 1>{9}), 9);
    // A zero-length array gives the default value of the element type, as an empty vector does.
    EXPECT_EQ(RandomMaster::RandomInList(std::array<int, 0>{}), 0);
}

}  // namespace
