#pragma once

namespace engine {

/// Texture coordinates of a quad's corners, in the order bottom-left, bottom-right, top-left, top-right.
struct QuadUV {
    float u[4] = {}, v[4] = {};
};

} // namespace engine
