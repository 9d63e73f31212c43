#pragma once

#include "engine/base/Geometry.h"

namespace lorimat {

/// Touch callbacks. Points are in the receiving view's space. The single-touch forms serve one touch at a
/// time; the touches forms carry the touch id of a multi-touch view.
class LMTouchDelegate {
public:
    virtual ~LMTouchDelegate() = default;

    /// Answers whether the touch is claimed: only a claimed touch brings its moves and its end.
    virtual bool touchBegan(const engine::Point& point) { return false; }
    virtual void touchMoved(const engine::Point& point) {}
    virtual void touchEnded(const engine::Point& point) {}
    virtual void touchCancle(const engine::Point& point) {}

    virtual bool touchesBegan(const engine::Point& point, int id) { return false; }
    virtual void touchesMoved(const engine::Point& point, int id) {}
    virtual void touchesEnded(const engine::Point& point, int id) {}
    virtual void touchesCancle(const engine::Point& point, int id) {}
};

} // namespace lorimat
