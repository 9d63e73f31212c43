#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger on the screen, from began to ended or cancelled. Locations come in two spaces: the view (window
/// pixels, origin top-left, as the touch screen reports them) and design points (origin bottom-left), which is
/// what nodes use.
class Touch : public Ref {
public:
    int getID() const { return id_; }
    /// Design points.
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    /// Window pixels, origin top-left.
    Point getLocationInView() const { return view_; }
    Point getPreviousLocationInView() const { return previousView_; }
    Point getStartLocationInView() const { return startView_; }

    /// Set by the touch dispatcher: the first call also sets the start and previous locations.
    void setTouchInfo(int id, const Point& view, const Point& location);

private:
    int id_ = 0;
    bool started_ = false;
    Point view_, previousView_, startView_;
    Point location_, previous_, start_;
};

} // namespace engine
