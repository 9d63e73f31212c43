#pragma once

#include <vector>

namespace engine {

class Touch;

/// Receives touches from the touch dispatcher. A targeted delegate gets one touch at a time and claims it by
/// answering true from touchBegan; it then gets that touch's moves and its end. A standard delegate gets every
/// touch that no swallowing targeted delegate claimed, with touch ids to tell fingers apart.
/// When the delegate is an engine object (a Ref), the dispatcher keeps it alive while it is registered.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}

    virtual void touchesBegan(const std::vector<Touch*>& touches) {}
    virtual void touchesMoved(const std::vector<Touch*>& touches) {}
    virtual void touchesEnded(const std::vector<Touch*>& touches) {}
    virtual void touchesCancelled(const std::vector<Touch*>& touches) {}
};

} // namespace engine
