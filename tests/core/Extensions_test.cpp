// ForEach visits a sequence in order; a failing action stops it and passes on.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/Extensions.h"

namespace {

TEST(ExtensionsTest, ForEachVisitsInOrderAndLetsAFailurePass) {
    std::vector<int> seen;
    Extensions::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
    EXPECT_THROW(
        Extensions::ForEach(std::vector<int>{1}, [](int) { throw std::runtime_error("x"); }),
        std::runtime_error);
}

}  // namespace
