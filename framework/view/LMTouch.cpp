/*
 * Keeps a node's registration with its touch parent in step with two conditions: the node is in
 * the scene and its touch is on. touchOnEnter, touchOnExit and setTouchEnabled change those
 * conditions and go through registerTouch and unregisterTouch, which keep registeredWith_ matching
 * the parent's list.
 */
#include "framework/view/LMTouch.h"

#include "engine/nodes/Node.h"
#include "framework/view/LMTouchParent.h"

#include <algorithm>

namespace lorimat {

LMTouch::LMTouch(engine::Node* owner) : owner_(owner) {}

LMTouch::~LMTouch() {
    // No cancel is asked for: the derived part is already destroyed, so its touchCancle override
    // could no longer be reached.
    if (registeredWith_) registeredWith_->removeTouchNode(this, false);
}

void LMTouch::setTouchEnabled(bool flag, int priority) {
    const bool changed = flag != touchEnabled_ || priority != touchPriority_;
    touchEnabled_ = flag;
    touchPriority_ = priority;
    // Outside the scene the values are only stored, and touchOnEnter acts on them later. In the
    // scene a new priority means leaving and joining again, because the parent picks the position
    // on insertion.
    if (!changed || !inScene_) return;
    // A node switched off keeps the touch it holds until that touch ends.
    unregisterTouch(false);
    if (flag) registerTouch();
}

LMTouchParent* LMTouch::getTouchParent() const {
    if (registeredWith_) return registeredWith_;
    for (engine::Node* node = owner_ ? owner_->getParent() : nullptr; node; node = node->getParent())
        if (auto* parent = dynamic_cast<LMTouchParent*>(node)) return parent;
    return nullptr;
}

engine::Rect LMTouch::getTouchRect() const {
    if (!owner_) return {};
    for (const engine::Node* node = owner_; node; node = node->getParent())
        if (!node->isVisible()) return {};
    const engine::Size& size = owner_->getContentSize();
    // All four corners are needed because a rotated node's extremes can lie at any of them: a 10
    // by 20 node turned by 90 degrees has a 20 by 10 box.
    const engine::Point corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    engine::Point low = owner_->convertToWorldSpace(corners[0]), high = low;
    for (const engine::Point& corner : corners) {
        engine::Point p = owner_->convertToWorldSpace(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void LMTouch::touchOnEnter() {
    inScene_ = true;
    if (touchEnabled_) registerTouch();
}

void LMTouch::touchOnExit() {
    inScene_ = false;
    unregisterTouch(true);
}

void LMTouch::registerTouch() {
    if (registeredWith_) return;
    registeredWith_ = getTouchParent();
    if (registeredWith_) registeredWith_->addTouchNode(this);
}

void LMTouch::unregisterTouch(bool cancelActive) {
    LMTouchParent* parent = registeredWith_;
    // Cleared before the call, so a cancel handler that comes back here finds the node already
    // unregistered.
    registeredWith_ = nullptr;
    if (parent) parent->removeTouchNode(this, cancelActive);
}

} // namespace lorimat
