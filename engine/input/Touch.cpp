/*
 * Records a touch's position in both spaces, shifting the current pair to previous before it
 * stores the new one.
 */
#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Point& view, const Point& location) {
    id_ = id;
    if (!started_) {
        started_ = true;
        startView_ = previousView_ = view;
        start_ = previous_ = location;
    } else {
        previousView_ = view_;
        previous_ = location_;
    }
    view_ = view;
    location_ = location;
}

} // namespace engine
