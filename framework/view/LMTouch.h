#pragma once

#include "engine/base/Geometry.h"
#include "framework/view/LMTouchDelegate.h"

namespace engine {
class Node;
}

namespace lorimat {

class LMTouchParent;

/// Touch mixin of a node: while the node is in the scene and its touch is on, it is registered with its nearest
/// LMTouchParent ancestor, which offers it touches in priority order. The owning node class calls
/// touchOnEnter and touchOnExit from its onEnter and onExit (LMSprite does).
class LMTouch : public LMTouchDelegate {
public:
    /// The owner is the node this mixin is part of; not retained.
    explicit LMTouch(engine::Node* owner);
    ~LMTouch() override;
    LMTouch(const LMTouch&) = delete;
    LMTouch& operator=(const LMTouch&) = delete;

    /// Switches the touch on or off with a priority (higher first); takes effect at once in a running node.
    void setTouchEnabled(bool flag, int priority);
    /// Whether the node's touch is on.
    bool getTouched() const { return touchEnabled_; }
    int getTouchPriority() const { return touchPriority_; }
    /// The parent the node is registered with, else its nearest LMTouchParent ancestor (null when none).
    LMTouchParent* getTouchParent() const;
    /// Bounding box in world coordinates; empty while the node or an ancestor is invisible.
    virtual engine::Rect getTouchRect() const;
    engine::Node* getTouchNode() const { return owner_; }

    void touchOnEnter();
    void touchOnExit();

private:
    friend class LMTouchParent;
    void registerTouch();
    void unregisterTouch(bool cancelActive);

    engine::Node* owner_;
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool inScene_ = false;
    LMTouchParent* registeredWith_ = nullptr;
};

} // namespace lorimat
