#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace lorimat {

class LMTouch;

/// Priority-ordered set of the touch nodes of a view: higher priority first, a new node before nodes of equal
/// priority. Holds no references: nodes leave it when they exit the scene.
class LMTouchParent {
public:
    virtual ~LMTouchParent();

    void setEnabled(bool enabled) { touchParentEnabled_ = enabled; }
    bool isEnabled() const { return touchParentEnabled_; }

    void addTouchNode(LMTouch* node);
    /// cancelActive: the node is leaving the scene, so a touch it holds is cancelled.
    void removeTouchNode(LMTouch* node, bool cancelActive = true);
    const std::vector<LMTouch*>& getTouchNodes() const { return touchNodes_; }

    /// Offers a new touch to the nodes in priority order: the first whose touch is on, whose rectangle holds
    /// the world point and whose touchBegan answers true takes it. Null when disabled or nobody took it.
    /// The node that took it comes with its node retained once; the caller releases it when the touch ends.
    LMTouch* findTouchNode(const engine::Point& world, const engine::Point& local);

protected:
    /// Called when a node leaves the set; views cancel the touches it holds.
    virtual void touchNodeRemoved(LMTouch* node, bool cancelActive) {}

private:
    std::vector<LMTouch*> touchNodes_;
    bool touchParentEnabled_ = true;
};

} // namespace lorimat
