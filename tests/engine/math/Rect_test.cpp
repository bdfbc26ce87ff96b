#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, EdgesAndOverlap) {
    Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains({10, 20}));   // minimum edges inside
    EXPECT_FALSE(r.Contains({40, 30}));  // maximum edges outside
    EXPECT_TRUE(r.Overlaps(Rect{39, 59, 5, 5}));
    EXPECT_FALSE(r.Overlaps(Rect{40, 20, 5, 5}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
    Rect flipped{10, 10, -5, -5};  // negative size still has a sensible extent
    EXPECT_FLOAT_EQ(flipped.xMin(), 5.0f);
    EXPECT_TRUE(flipped.Contains({7, 7}));
}

}  // namespace
