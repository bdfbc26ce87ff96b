#include "platform/sim/Dispatcher.h"

#include <gtest/gtest.h>
TEST(Dispatcher, Placeholder) {}
