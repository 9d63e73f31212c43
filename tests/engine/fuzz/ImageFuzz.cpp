// libFuzzer target: the image decoders (PNG, JPEG, TIFF) behind Image, and the PNG writer on what they decode.
#include "engine/base/Log.h"
#include "engine/textures/Image.h"
#include "engine/textures/PngCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Image image;
    bool decoded = image.initWithImageData(data, size, "fuzz");
    // The check answers what the load does.
    if (engine::Image::isValidImageData(data, size) != decoded) __builtin_trap();
    if (!decoded) return 0;
    const size_t pixels = static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight());
    if (image.getWidth() <= 0 || image.getHeight() <= 0 || image.getWidth() > engine::Image::kMaxSide ||
        image.getHeight() > engine::Image::kMaxSide || image.getDataLen() != pixels * 4)
        __builtin_trap();
    const unsigned char* p = image.getData();
    for (size_t i = 0; i < pixels; ++i)
        // Premultiplied: no colour above its alpha.
        if (p[i * 4] > p[i * 4 + 3] || p[i * 4 + 1] > p[i * 4 + 3] || p[i * 4 + 2] > p[i * 4 + 3]) __builtin_trap();
    if (pixels <= 64 * 64) {
        std::vector<unsigned char> png;
        if (!engine::PngCodec::encode(p, image.getWidth(), image.getHeight(), 4, png)) __builtin_trap();
        engine::Image again;
        if (!again.initWithImageData(png.data(), png.size(), "again") || again.getWidth() != image.getWidth() ||
            again.getHeight() != image.getHeight())
            __builtin_trap();
    }
    return 0;
}
