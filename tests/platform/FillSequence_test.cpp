/*
 * Checks the sequence that hands out load outcomes: each unit walks its list on its own and then
 * stays on the last entry.
 */
#include "platform/sim/FillSequence.h"

#include <gtest/gtest.h>

namespace {

using platform::LoadOutcome;

TEST(FillSequence, TakesEachUnitsOutcomesInTurnAndRepeatsTheLast) {
    platform::detail::FillSequence fills;
    const std::vector<LoadOutcome> list = {LoadOutcome::NoFill(), LoadOutcome::Error(2, "net"),
                                           LoadOutcome::Fill()};
    EXPECT_EQ(fills.Next("a", list), LoadOutcome::NoFill());
    EXPECT_EQ(fills.Next("b", list), LoadOutcome::NoFill());  // units count apart
    EXPECT_EQ(fills.Next("a", list), LoadOutcome::Error(2, "net"));
    EXPECT_EQ(fills.Next("a", list), LoadOutcome::Fill());
    EXPECT_EQ(fills.Next("a", list), LoadOutcome::Fill());
    // Counts every load of the unit, including the repeat past the list's three entries.
    EXPECT_EQ(fills.Loads("a"), 4u);
    // An empty list counts as a fill.
    EXPECT_EQ(fills.Next("c", {}), LoadOutcome::Fill());
}

}  // namespace
