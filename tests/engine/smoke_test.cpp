/*
 * Checks that a test including the engine header builds and that Version() returns 1.
 */
#include <gtest/gtest.h>
#include "engine/Engine.h"
TEST(Smoke, Builds) { EXPECT_EQ(engine_boot::Version(), 1); }
