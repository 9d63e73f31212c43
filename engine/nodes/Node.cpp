/*
 * Keeps the scene tree, carries enter, exit and cleanup calls down it, and turns node properties
 * into transforms and displayed colours. A parent holds one reference to each child, and the child
 * points back without owning. Sorting is lazy: changes only mark the list dirty, and readers that
 * need the order sort first. The running flag decides whether new children are entered at once and
 * whether new actions and schedules start paused. Callbacks may change the tree, so the walks go
 * over retained copies and check the parent again; drawing instead blocks adding and removing.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// One counter serves all nodes and grows on every insert and reorder, so no two siblings share a
// value. That makes the order of equal z definite although std::sort is not stable.
unsigned long nextArrival = 0;

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}

// Keeps every node of a snapshot alive while callbacks may remove them from their parent.
struct RetainedSnapshot {
    explicit RetainedSnapshot(const std::vector<Node*>& nodes) : items(nodes) {
        for (Node* node : items)
            node->retain();
    }
    ~RetainedSnapshot() {
        for (Node* node : items)
            node->release();
    }
    std::vector<Node*> items;
};
} // namespace

Node* Node::create() {
    auto* node = new Node;
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    assert(!running_ && "node destroyed while running");
    std::vector<Node*> children;
    // The list is emptied before any release, so code run by a child's destructor finds no
    // half-released children here.
    children.swap(children_);
    for (Node* child : children) {
        // A child that someone else still retains outlives this node, so its back pointer must be
        // cleared.
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

// The shorter overloads end here, so an override of this one sees every addChild. Where asserts
// are compiled out, a bad call returns with the tree unchanged.
void Node::addChild(Node* child, int zOrder, int tag) {
    assert(child && "addChild(null)");
    if (!child) return;
    assert(!child->parent_ && "child already has a parent");
    if (child->parent_) {
        log("NODE: addChild refused: child (tag %d) already has a parent", child->tag_);
        return;
    }
    // The walk starts at this node, so it refuses adding a node to itself as well as adding one of
    // its ancestors. A cycle would make the upward and downward walks endless.
    for (Node* up = this; up; up = up->parent_) {
        assert(up != child && "addChild would make a cycle");
        if (up == child) return;
    }
    assert(!visiting_ && "addChild during visit");
    if (visiting_) return;
    insertChild(child, zOrder);
    child->tag_ = tag;
    // Entering comes last, so the child's onEnter already sees its parent, z-order and tag. Under
    // a node that is not running the child waits for the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = ++nextArrival;
    // Appending keeps the order unless the last child has a higher z. With z values 0, 0, 5,
    // adding another 5 needs no sort because its arrival is later, while adding 3 marks the list
    // dirty.
    if (!children_.empty() && children_.back()->zOrder_ > zOrder) childrenDirty_ = true;
    children_.push_back(child);
}

void Node::sortChildren() {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Node* Node::getChildByTag(int tag) {
    // Sorting first makes the answer definite when tags repeat: the lowest z wins, then the
    // earliest arrival.
    sortChildren();
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() {
    sortChildren();
    return children_;
}

void Node::removeChild(Node* child, bool cleanup) {
    assert(!visiting_ && "removeChild during visit");
    if (!child || visiting_ || child->parent_ != this) return;
    // This extra reference keeps the child alive through its callbacks and the final steps, even
    // if the parent's reference was the last other one.
    child->retain();
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The child's own exit handling may already have taken it out.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        // Gives back the parent's reference from insertChild. It is released only if the child was
        // still in the list, so a nested removal cannot release it twice.
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    assert(!visiting_ && "removeAllChildren during visit");
    if (visiting_) return;
    sortChildren();
    std::vector<Node*> children;
    // The children leave the list before their callbacks run. A removeChild call from a callback
    // then doesn't find its node in the list and leaves the parent's reference for the loop at the
    // end to release.
    children.swap(children_);
    for (Node* child : children) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
    for (Node* child : children)
        child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child behind its equals, even when the z-order is unchanged.
    child->arrival_ = ++nextArrival;
    childrenDirty_ = true;
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    // The anchor in points is derived from anchor and size, so both setters must recompute it. A
    // 100 by 50 node with anchor (0.5, 0.5) gets (50, 25).
    anchorInPoints_ = Point(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    anchorInPoints_ = Point(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
}

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // The parent's displayed value already includes its own cascading ancestors, and the recursion
    // stops at the first parent that does not cascade. Opacity 128 under a displayed 128 gives
    // 16384 / 255, cut to 64.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B up = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * up.r / 255), static_cast<uint8_t>(color_.g * up.g / 255),
            static_cast<uint8_t>(color_.b * up.b / 255)};
}

// Scales and rotates about the anchor, then places the anchor at the position. With size 100 by
// 50, a centred anchor, position (200, 100) and no scale or rotation, the origin lands at (150,
// 75). With ignoreAnchor_ set, the anchor offset is added first and the origin lands at (200,
// 100).
AffineTransform Node::nodeToParentTransform() const {
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += anchorInPoints_.x;
        y += anchorInPoints_.y;
    }
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        float radians = rotation_ * static_cast<float>(M_PI) / 180.f;
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    // The sine signs make positive angles turn clockwise with y up: at 90 degrees the local point
    // (1, 0) goes to (0, -1).
    AffineTransform t{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, x, y};
    t.tx -= t.a * anchorInPoints_.x + t.c * anchorInPoints_.y;
    t.ty -= t.b * anchorInPoints_.x + t.d * anchorInPoints_.y;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* up = parent_; up; up = up->parent_)
        t = up->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Point Node::convertToNodeSpace(const Point& world) const {
    return worldToNodeTransform().apply(world);
}
Point Node::convertToWorldSpace(const Point& local) const {
    return nodeToWorldTransform().apply(local);
}
Point Node::convertToNodeSpaceAR(const Point& world) const {
    return convertToNodeSpace(world) - anchorInPoints_;
}
Point Node::convertToWorldSpaceAR(const Point& local) const {
    return convertToWorldSpace(local + anchorInPoints_);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild. The running check below then skips a snapshot child that was removed and added
    // again meanwhile.
    running_ = true;
    resumeSchedulerAndActions();
    sortChildren();
    RetainedSnapshot children(children_);
    for (Node* child : children.items)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    sortChildren();
    RetainedSnapshot children(children_);
    for (Node* child : children.items)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    sortChildren();
    RetainedSnapshot children(children_);
    for (Node* child : children.items)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so that children added and actions started by the exit callbacks stay
    // dormant.
    running_ = false;
    pauseSchedulerAndActions();
    sortChildren();
    RetainedSnapshot children(children_);
    for (Node* child : children.items)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    // The subtree's actions are released together at the end, in the order of their memory.
    ActionManager* actions = actionManager();
    // Every node of the subtree makes its own begin and end call, so these pairs nest as deep as
    // the tree. Each begin needs its end, or the release at the end would not match.
    actions->beginCleanup();
    stopAllActions();
    unscheduleAllSelectors();
    {
        RetainedSnapshot children(children_);
        for (Node* child : children.items)
            if (child->parent_ == this) child->cleanup();
    }
    actions->endCleanup();
}

Action* Node::runAction(Action* action) {
    assert(action && "runAction(null)");
    if (!action) return nullptr;
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) {
    return actionManager()->getActionByTag(tag, this);
}
size_t Node::numberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(selector(this, &Node::update), this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::schedule(const ScheduleSelector& selector, float interval) {
    scheduler()->schedule(selector, this, interval, Scheduler::kRepeatForever, 0, !running_);
}

void Node::schedule(const ScheduleSelector& selector, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const ScheduleSelector& selector, float delay) {
    // Repeat 0 means a single call, and the interval of 0 has no second call to space out.
    schedule(selector, 0, 0, delay);
}
void Node::unschedule(const ScheduleSelector& selector) {
    scheduler()->unschedule(selector, this);
}
void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}
bool Node::isScheduled(const ScheduleSelector& selector) const {
    return scheduler()->isScheduled(selector, const_cast<Node*>(this));
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    sortChildren();
    AffineTransform world = parentToWorld * nodeToParentTransform();
    // Drawing walks children_ by index, so adding or removing here would shift or reallocate the
    // list under the loop. The flag makes those methods refuse until this node's visit is over.
    visiting_ = true;
    size_t i = 0;
    // The index carries on into the second loop, which relies on the ascending order. With z
    // values -2, -1, 0, 3 the first two are drawn, then this node, then the others.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
    visiting_ = false;
}

} // namespace engine
