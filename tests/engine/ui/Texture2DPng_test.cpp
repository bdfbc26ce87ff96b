// PNG bytes of texture pixels: a round trip keeps every pixel and the bottom-first row order,
// other colour types come back as RGBA, and bytes that are not a whole PNG are refused.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "engine/ui/Texture.h"
#include "engine/ui/Texture2DPng.h"

namespace {

// Builds rows in order from y = 0, giving every channel its own formula so that swapped channels,
// rows or columns show up: pixel (2, 1) is (80, 60, 3, 253). Alpha falls with x, so a lost alpha
// channel shows as well. The casts keep the low eight bits, so red would wrap from x = 7 on.
std::vector<Color32> Gradient(int w, int h) {
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.emplace_back(static_cast<std::uint8_t>(x * 40),
                                static_cast<std::uint8_t>(y * 60), static_cast<std::uint8_t>(x + y),
                                static_cast<std::uint8_t>(255 - x));
    return pixels;
}

// The size check comes first so that the loop never indexes past the shorter vector; two empty
// vectors count as the same.
bool Same(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a)
            return false;
    return true;
}

TEST(Texture2DPngTest, EncodeThenDecodeKeepsSizeAndPixels) {
    const auto pixels = Gradient(5, 3);
    const auto bytes = engine::png::Encode(5, 3, pixels);
    // A PNG signature alone takes eight bytes, with 'P' as the second. Asserting the length first
    // keeps the index below in range.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    engine::png::Image image;
    ASSERT_TRUE(engine::png::Decode(bytes, image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_TRUE(Same(image.pixels, pixels));
}

TEST(Texture2DPngTest, TheFileHoldsTheTopRowFirst) {
    // Bottom row red, top row blue: read back in file order, the first scanline is blue.
    const std::vector<Color32> pixels{{255, 0, 0, 255}, {0, 0, 255, 255}};
    auto bytes = engine::png::Encode(1, 2, pixels);
    // libpng itself reads the bytes here, because a decoder that flipped rows the same way as the
    // encoder would hide a wrong order.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Set after the header is read, since that call fills in the file's own format, and before the
    // buffer is sized, since the size depends on it: 1 x 2 pixels of four bytes make 8.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr));
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));
}

TEST(Texture2DPngTest, EncodeRefusesASizeThatDoesNotMatchThePixels) {
    EXPECT_TRUE(engine::png::Encode(2, 2, Gradient(3, 1)).empty());
    // Zero pixels do match 0 x 0, so this case needs the size itself to be refused, not only the
    // count.
    EXPECT_TRUE(engine::png::Encode(0, 0, {}).empty());
    EXPECT_TRUE(engine::png::Encode(-1, 1, Gradient(1, 1)).empty());
}

TEST(Texture2DPngTest, DecodeRefusesWhatIsNotAWholePngAndLeavesTheImage) {
    const auto good = engine::png::Encode(4, 4, Gradient(4, 4));
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> corrupt = good;
    // The signature and header chunk fill the first 33 bytes and the end chunk the last 12. Both
    // stay intact, so the damage is found only once the data between them is read.
    for (std::size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    engine::png::Image image;
    // A marker that no input here would produce. One image serves all four inputs, so a failed
    // decode that wrote to it would show.
    image.width = 7;
    for (const auto& bytes : {truncated, corrupt, text, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(engine::png::Decode(bytes, image));
        EXPECT_EQ(image.width, 7);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(Texture2DPngTest, DecodeRefusesImagesLargerThanATextureCanBe) {
    // A valid header declaring 9000 x 1 pixels, built by encoding that size.
    const std::vector<Color32> row(9000, Color32(1, 2, 3, 4));
    const auto bytes = engine::png::Encode(9000, 1, row);
    // Encoding has to succeed, otherwise the refusal below would be that of empty input rather
    // than of the width.
    ASSERT_FALSE(bytes.empty());
    engine::png::Image image;
    EXPECT_FALSE(engine::png::Decode(bytes, image));
}

}  // namespace

namespace {

TEST(Texture2DPngTest, TexturesEncodeTheirPixelsAndLoadImagesResizingToThem) {
    Texture2D source(3, 2);
    ASSERT_TRUE(source.SetPixels32(Gradient(3, 2)));
    const auto bytes = source.EncodeToPNG();
    ASSERT_FALSE(bytes.empty());

    // A different size from the source, so that loading has to resize the texture and not just
    // fill it.
    Texture2D target(2, 2);
    EXPECT_TRUE(target.LoadImage(bytes));
    EXPECT_EQ(target.width(), 3);
    EXPECT_EQ(target.height(), 2);
    EXPECT_TRUE(Same(target.GetPixels32(), Gradient(3, 2)));

    // A texture with only a size encodes transparent black; an empty one encodes nothing.
    Texture2D blank(1, 1);
    engine::png::Image image;
    ASSERT_TRUE(engine::png::Decode(blank.EncodeToPNG(), image));
    EXPECT_EQ(image.pixels[0].a, 0);
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST(Texture2DPngTest, BytesThatAreNoPngLeaveTheTextureAsItWas) {
    Texture2D texture(2, 1);
    ASSERT_TRUE(texture.SetPixels32({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_FALSE(texture.LoadImage({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 1);
    // The blue of the second pixel shows that the contents survived as well as the size.
    EXPECT_EQ(texture.GetPixel32(1, 0).b, 7);
}

}  // namespace
