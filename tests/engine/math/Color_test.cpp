#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace {

TEST(Color, ByteConversionAndHsv) {
    Color32 c = Color{1.0f, 0.5f, 0.0f, 2.0f};  // clamped, rounded
    EXPECT_EQ(c, (Color32{255, 128, 0, 255}));
    Color back = Color32{255, 0, 51, 255};
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    float h, s, v;
    Color::RGBToHSV(Color{0.2f, 0.4f, 0.8f}, h, s, v);
    Color round = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(round.r, 0.2f, 1e-5f);
    EXPECT_NEAR(round.g, 0.4f, 1e-5f);
    EXPECT_NEAR(round.b, 0.8f, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 1.0f), Color::green);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Color::clear.a, 0.0f);
}

}  // namespace
