#pragma once

#include "engine/textures/DecodedImage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// PNG through libpng: every colour type and bit depth, interlaced or not, with every chunk's CRC checked.
class PngCodec {
public:
    /// Decodes the whole file to straight-alpha RGBA; false with the reason when any part of it is wrong.
    /// Warnings are logged under the label.
    static bool decode(const unsigned char* data, size_t size, const std::string& label, DecodedImage& out,
                       std::string& reason);
    /// Encodes 8-bit rows of 3 (RGB) or 4 (RGBA) channels, top row first.
    static bool encode(const unsigned char* pixels, int width, int height, int channels,
                       std::vector<unsigned char>& out);
};

} // namespace engine
