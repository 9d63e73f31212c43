#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Array;
class Node;
} // namespace engine

namespace lorimat {

/// Engine helpers. Engine thread only.
class LMEngineUtil {
public:
    /// Draws the nodes of the array (moved by minus the rectangle's origin) into an image of the rectangle and
    /// saves it to path, creating its folders; PNG, or JPEG for ".jpg". False (logged) when nothing was saved.
    /// The nodes are borrowed and end where they were.
    static bool makeScreenShot(const engine::Rect& rect, const engine::Array* nodes, const std::string& path);
    /// The node alone, in its bounding box.
    static bool makeScreenShot(engine::Node* node, const std::string& path);
    /// The nodes in the bounding box of the first of them.
    static bool makeScreenShot(const engine::Array* nodes, const std::string& path);
};

} // namespace lorimat
