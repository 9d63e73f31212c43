#pragma once

#include "engine/textures/DecodedImage.h"

#include <cstddef>
#include <string>

namespace engine {

/// TIFF through libtiff, read from memory: the first picture of the file, any layout libtiff's RGBA reader takes.
class TiffDecoder {
public:
    /// Decodes the whole first picture to premultiplied RGBA; false with the reason when any part of it is wrong.
    /// libtiff's warnings are logged under the label.
    static bool decode(const unsigned char* data, size_t size, const std::string& label, DecodedImage& out,
                       std::string& reason);
};

} // namespace engine
