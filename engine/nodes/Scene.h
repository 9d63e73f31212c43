#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// Root of a screen's node tree, as big as the design size; its position is its bottom-left corner.
class Scene : public Node {
public:
    /// Autoreleased.
    static Scene* create();
    bool init() override;
};

} // namespace engine
