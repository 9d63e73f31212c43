#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

/// Element of the scene graph. Engine thread only.
///
/// Children are kept in ascending z-order, and in order of arrival (addChild or reorderChild) among equal z.
/// Actions and schedules made while the node is not running wait until it enters; onExit pauses them and
/// cleanup() stops them. Rotation is in degrees, clockwise.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// Autoreleased.
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Tree. A parent retains its children.
    /// Retains the child. Keeps the child's z-order and tag.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Retains the child. A child that already has a parent is refused.
    virtual void addChild(Node* child, int zOrder, int tag);
    /// First direct child with the tag (null when none); does not search grandchildren.
    Node* getChildByTag(int tag);
    /// Children sorted by z-order, then arrival. Copy it before adding or removing children in a loop over it.
    const std::vector<Node*>& getChildren();
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// Exits (when running), cleans up when asked, then releases the child.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// A missing tag is harmless.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    virtual void removeAllChildren(bool cleanup = true);
    /// Moves the child to the end of its new z-order group.
    virtual void reorderChild(Node* child, int zOrder);

    // Properties.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    /// Through the parent's reorderChild when there is a parent.
    void setZOrder(int zOrder);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    const Point& getPosition() const { return position_; }
    virtual void setPosition(const Point& position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    /// Fraction of the content size, (0, 0) bottom-left.
    const Point& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Point& anchor);
    Point getAnchorPointInPoints() const { return anchorInPoints_; }
    /// When set, the position places the bottom-left corner; scale and rotation still turn about the anchor.
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    /// Scale X (meaningful when X and Y are equal).
    float getScale() const { return scaleX_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float scale) { scaleX_ = scale; }
    virtual void setScaleY(float scale) { scaleY_ = scale; }
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// When on, the node's opacity and colour multiply into its children's displayed values.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    /// Opacity after the cascading parents.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    Ref* getUserObject() const { return userObject_; }
    /// Retains the new object and releases the old one.
    void setUserObject(Ref* object) { assignRetained(userObject_, object); }
    void* getUserData() const { return userData_; }
    /// Not owned.
    void setUserData(void* data) { userData_ = data; }

    // Geometry.
    /// Content rectangle in the parent's space (axis-aligned around rotation).
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }
    /// Content rectangle in world space (axis-aligned).
    Rect worldBoundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& world) const;
    Point convertToWorldSpace(const Point& local) const;
    /// Relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& world) const;
    Point convertToWorldSpaceAR(const Point& local) const;
    /// The touch's location (design points) in this node's space.
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Life in the running scene. Overrides call the base.
    /// Marks the node running, resumes its actions and schedules, then enters the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    /// Marks the node not running, pauses its actions and schedules, then exits the children.
    virtual void onExit();
    /// Stops the node's actions and schedules, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions. The action manager retains the action and this node while the action runs.
    /// Starts the action at once (paused until the node enters when it is not running). Answers the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    size_t numberOfRunningActions() const;

    // Schedules, with this node as the target: the scheduler retains the node while any is scheduled.
    /// Calls update(dt) every frame; a lower priority runs earlier.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Every frame.
    void schedule(const ScheduleSelector& selector) { schedule(selector, 0); }
    /// Every `interval` seconds; scheduling it again only changes the interval.
    void schedule(const ScheduleSelector& selector, float interval);
    /// 1 + repeat calls, the first after `delay` seconds.
    void schedule(const ScheduleSelector& selector, float interval, unsigned repeat, float delay);
    /// One call after `delay` seconds.
    void scheduleOnce(const ScheduleSelector& selector, float delay);
    void unschedule(const ScheduleSelector& selector);
    void unscheduleAllSelectors();
    bool isScheduled(const ScheduleSelector& selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    virtual void update(float dt) {}

    // Drawing: the renderer walks the tree through visit and draws each node through draw.
    /// Skips invisible nodes; draws children of negative z, then the node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    /// Draws this node alone. Nothing by default.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

private:
    friend class ActionManager;
    void insertChild(Node* child, int zOrder);
    void sortChildren();

    // What actions change every frame comes first, beside the object's header, so a step reads one cache line.
    float rotation_ = 0;
    Point position_;
    float scaleX_ = 1, scaleY_ = 1;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool childrenDirty_ = false;
    bool visiting_ = false;
    // The action manager's slot for this node; it checks the slot before trusting it.
    size_t actionSlot_ = SIZE_MAX;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    unsigned long arrival_ = 0;
    Point anchorPoint_;
    Point anchorInPoints_;
    Size contentSize_;
    Ref* userObject_ = nullptr;
    void* userData_ = nullptr;
};

} // namespace engine
