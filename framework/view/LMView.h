#pragma once

#include "engine/nodes/Layer.h"
#include "framework/core/LMObject.h"
#include "framework/view/LMTouchParent.h"

#include <map>

namespace lorimat {

class LMController;
class LMTouchDelegate;

/// The controller's view: a layer that is the touch parent of its touch nodes. With layer touch on, a new touch
/// goes to the first touch node that takes it (priority order), else to the touch delegate, else to the
/// controller's mediators of this view in name order; the first that answers true gets the rest of that touch.
/// Points are in the view's space. Single touch (one at a time) unless multi-touch is on, where each touch id
/// is dispatched on its own and the delegate and mediators get the touches forms.
/// Views autorelease themselves in their constructor. Engine thread only.
class LMView : public engine::Layer, public LMObject, public LMTouchParent {
    LM_CLASS_DECLARE(LMView)

public:
    /// Autoreleased; layer touch off.
    static LMView* create();
    LMView();
    ~LMView() override;

    /// Not retained: the controller lives as long as its scene.
    void setController(LMController* controller) { controller_ = controller; }
    LMController* getController() const { return controller_; }
    /// Not retained; null removes it.
    void setTouchDelegate(LMTouchDelegate* delegate) { touchDelegate_ = delegate; }
    LMTouchDelegate* getTouchDelegate() const { return touchDelegate_; }
    /// Adds a background node (retained as a child).
    void addChildAsBg(engine::Node* background, int zOrder = 0);

    /// Whether the view takes touches from the engine at all.
    void setLayerTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool isLayerTouchEnabled() const { return isTouchEnabled(); }
    /// Engine touch priority of the view (lower values first).
    void setLayerTouchPriority(int priority) { setTouchPriority(priority); }
    int getLayerTouchPriority() const { return getTouchPriority(); }
    LMTouchParent* getTouchParent() { return this; }
    void setMultiTouch(bool multi) { multiTouch_ = multi; }
    bool isMultiTouch() const { return multiTouch_; }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void didAccelerate(const engine::Acceleration& acceleration) override;

    void onEnterTransitionDidFinish() override;
    /// Cancels the touches it holds, exits, then drops its controller's mediators of this view.
    void onExit() override;

protected:
    void touchNodeRemoved(LMTouch* node, bool cancelActive) override;

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Claim {
        LMTouch* node = nullptr;
        LMTouchDelegate* target = nullptr;
        engine::Ref* keepAlive = nullptr;
        engine::Point last;
    };
    bool offer(LMTouchDelegate* target, const engine::Point& point, int id);
    void deliver(const Claim& claim, Phase phase, const engine::Point& point, int id);
    /// The point by value: it may be the claim's own last point, which finish erases.
    void finish(int id, Phase phase, engine::Point point);
    void cancelAll();

    LMController* controller_ = nullptr;
    LMTouchDelegate* touchDelegate_ = nullptr;
    bool multiTouch_ = false;
    std::map<int, Claim> claims_;
};

} // namespace lorimat
