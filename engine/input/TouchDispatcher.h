#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Ref;
class TouchDelegate;

/// Routes touches to delegates. Engine thread only; the director feeds it the queued touch events of a frame.
///
/// Targeted delegates are asked first, lower priority values first, and a new delegate before those of equal
/// priority. A targeted delegate that claims a touch on began gets its moves and end; when it swallows, no one
/// after it sees the touch. Standard delegates then get the touches that were not swallowed, in the same order.
/// Delegates may be added or removed during dispatch: a removed one gets no further calls, a new one sees the
/// next touch event. A delegate that is removed while it holds a claimed touch gets touchCancelled for it (after
/// the current call returns), and the dispatcher keeps it (and the touch) alive until then.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// Retains the delegate's object (when it is a Ref) until it is removed. A delegate already registered is
    /// left as it is.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    /// Releases the delegate's object; an unknown delegate is ignored.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    /// Drops every delegate, claim and active touch without calling anyone, and dispatches again (for resets).
    void clear();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    /// While off, touch events are dropped (transitions switch it off); the end of a touch that began before is
    /// delivered as a cancel, so its id is free again.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    /// One touch event; `location` is in design points and `view` in window pixels (origin top-left).
    /// A move or end of an unknown id is ignored, and a second began of an active id is taken as a move.
    void handleTouch(TouchPhase phase, int id, const Point& view, const Point& location);
    /// Cancels every active touch (delegates get their cancel calls); used when the app goes away.
    void cancelAllTouches();
    size_t activeTouchCount() const { return touches_.size(); }

private:
    struct Handler;

    std::shared_ptr<Handler> find(const TouchDelegate* delegate) const;
    void deliverPendingCancels();

    std::vector<std::shared_ptr<Handler>> targeted_;
    std::vector<std::shared_ptr<Handler>> standard_;
    std::map<int, Touch*> touches_;
    std::vector<std::pair<std::shared_ptr<Handler>, Touch*>> pendingCancels_;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

} // namespace engine
