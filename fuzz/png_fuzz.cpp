// PNG decoding: any bytes decode to an image within the size bound, or are refused with the
// image untouched; a decoded image encodes to PNG bytes that decode to the same pixels.
#include "engine/ui/Texture2DPng.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    engine::png::Image image;
    image.width = -1;
    if (!engine::png::Decode({data, size}, image)) {
        fuzz::Check(image.width == -1 && image.pixels.empty(), "a refusal leaves the image");
        return 0;
    }
    fuzz::Check(image.width > 0 && image.height > 0 && image.width <= engine::png::kMaxSide &&
                    image.height <= engine::png::kMaxSide,
                "the size is within bounds");
    fuzz::Check(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height,
                "one pixel per place");
    const auto encoded = engine::png::Encode(image.width, image.height, image.pixels);
    engine::png::Image again;
    fuzz::Check(engine::png::Decode(encoded, again), "an encoded image decodes");
    fuzz::Check(
        again.width == image.width && again.height == image.height && again.pixels == image.pixels,
        "an encoded image decodes to the same pixels");
    return 0;
}
