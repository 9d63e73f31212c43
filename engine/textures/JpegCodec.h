#pragma once

#include "engine/textures/DecodedImage.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// JPEG through libjpeg-turbo. Its errors come back through the error manager; a corrupt-data warning
/// (a cut file, a bad Huffman code) counts as an error.
class JpegCodec {
public:
    /// Decodes the whole file to opaque RGBA; false with the reason when any part of it is wrong.
    static bool decode(const unsigned char* data, size_t size, DecodedImage& out, std::string& reason);
    /// Encodes 8-bit rows of 3 (RGB) or 4 (RGBA, alpha ignored) channels, top row first; quality 1 to 100.
    static bool encode(const unsigned char* pixels, int width, int height, int channels, int quality,
                       std::vector<unsigned char>& out);
};

} // namespace engine
