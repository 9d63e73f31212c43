#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// What a decoder hands back: 8-bit RGBA, top row first.
struct DecodedImage {
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    /// True when the colour already carries the alpha (the decoder premultiplied it).
    bool premultiplied = false;
    /// True when the source had an alpha channel or a transparent colour.
    bool hasAlpha = false;
};

/// True when a width x height RGBA picture stays within the image caps; checked before pixels are allocated.
bool withinImageLimits(unsigned long width, unsigned long height);

} // namespace engine
