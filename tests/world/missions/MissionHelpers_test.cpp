/*
 * Checks the searches that choose a mission's site or spot, as plain functions without a scene.
 * Results are indexes into the list, with -1 for none.
 */
#include "world/missions/MissionHelpers.h"

#include <gtest/gtest.h>

namespace {

using missions::Places;
using std::nullopt;

// Puts the places on the x axis, so that the distance from zero is simply |x|; nullopt stands for
// a gone entry.
Places At(std::initializer_list<std::optional<float>> xs) {
    Places places;
    for (const auto& x : xs)
        places.push_back(x ? std::optional<Vector3>(Vector3{*x, 0, 0}) : nullopt);
    return places;
}

TEST(NearestEntry, TiesLimitGoneEntriesAndTheFallback) {
    struct Case {
        const char* what;
        Places places;
        // The strict search and the one with a fallback differ when no entry is within 1000 units:
        // for {nullopt, 1500, 2000} they give -1 and 1.
        int nearest;
        int orFirst;
    };
    const Case cases[] = {
        {"nearer wins whatever its place in the list", At({900, 300}), 1, 1},
        {"of equals the first wins", At({-300, 300, 300}), 0, 0},
        {"exactly at the limit is not near", At({1000, -1000}), -1, 0},
        {"just inside the limit is", At({1200, 999.9f}), 1, 1},
        {"a gone entry never counts", At({nullopt, 1500, 400}), 2, 2},
        {"the fallback skips gone entries", At({nullopt, 1500, 2000}), -1, 1},
        {"an empty list has none", {}, -1, -1},
        {"only gone entries have none", At({nullopt}), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(missions::NearestEntry(c.places, Vector3::zero), c.nearest);
        EXPECT_EQ(missions::NearestOrFirst(c.places, Vector3::zero), c.orFirst);
    }
}

TEST(NearestEntry, WithoutAPointNothingIsNearAndTheFirstIsTheFallback) {
    const Places places = At({nullopt, 5, 1});
    EXPECT_EQ(missions::NearestEntry(places, nullopt), -1);
    EXPECT_EQ(missions::NearestOrFirst(places, nullopt), 1);
}

TEST(NearestEntries, NearestFirstStableForEqualsAndCutAtCountAndLimit) {
    // From zero the distances are 50, 10, 1001, 10 and 20: entry 1 comes before its equal, entry
    // 3, and entry 2 is out of reach, so asking for 9 gives four. From x 40, entries 0 and 4 lead
    // with 10 and 20.
    const Places places = At({50, -10, 1001, 10, 20});
    EXPECT_EQ(missions::NearestEntries(places, Vector3::zero, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(missions::NearestEntries(places, Vector3::zero, 9), (std::vector<int>{1, 3, 4, 0}));
    EXPECT_EQ(missions::NearestEntries(places, Vector3{40, 0, 0}, 2), (std::vector<int>{0, 4}));
}

}  // namespace
