/*
 * Keeps touch nodes sorted by priority and searches them for one that takes a new touch. Nodes and
 * parent point at each other without references, so each side clears the link when it goes away.
 */
#include "framework/view/LMTouchParent.h"

#include "engine/nodes/Node.h"
#include "framework/view/LMTouch.h"

#include <algorithm>

namespace lorimat {

LMTouchParent::~LMTouchParent() {
    // Without this, a node outliving its parent would call into a destroyed object from its own
    // destructor.
    for (LMTouch* node : touchNodes_)
        node->registeredWith_ = nullptr;
}

void LMTouchParent::addTouchNode(LMTouch* node) {
    if (!node || std::find(touchNodes_.begin(), touchNodes_.end(), node) != touchNodes_.end()) return;
    // Stops at the first equal or lower priority: with 5, 3, 3 in the list, a new 3 goes in right
    // after the 5.
    auto at = std::find_if(touchNodes_.begin(), touchNodes_.end(),
                           [node](LMTouch* other) { return other->getTouchPriority() <= node->getTouchPriority(); });
    touchNodes_.insert(at, node);
}

void LMTouchParent::removeTouchNode(LMTouch* node, bool cancelActive) {
    auto it = std::find(touchNodes_.begin(), touchNodes_.end(), node);
    if (it == touchNodes_.end()) return;
    // Erased before the hook runs, so a handler that removes the same node again returns early
    // above.
    touchNodes_.erase(it);
    touchNodeRemoved(node, cancelActive);
}

LMTouch* LMTouchParent::findTouchNode(const engine::Point& world, const engine::Point& local) {
    if (!touchParentEnabled_) return nullptr;
    // A copy: a node's touchBegan may add or remove nodes.
    std::vector<LMTouch*> nodes = touchNodes_;
    for (LMTouch* node : nodes) {
        // Compares the pointer only, before any use of it, since a node removed by an earlier
        // handler may already be destroyed.
        if (std::find(touchNodes_.begin(), touchNodes_.end(), node) == touchNodes_.end()) continue;
        if (!node->getTouched()) continue;
        engine::Rect rect = node->getTouchRect();
        // The rectangle is in world coordinates, so the world point is tested, while the handler
        // receives the local one.
        if (rect.isEmpty() || !rect.containsPoint(world)) continue;
        // Kept alive while its handler runs: it may remove itself.
        engine::Node* owner = node->getTouchNode();
        owner->retain();
        if (node->touchBegan(local)) return node;
        owner->release();
        // The handler that declined may have disabled this parent, which ends the search.
        if (!touchParentEnabled_) return nullptr;
    }
    return nullptr;
}

} // namespace lorimat
