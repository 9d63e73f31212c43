#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    /// The design area is stretched over the whole frame; x and y scale independently.
    ExactFit,
    /// One scale, the design area covers the frame; the overflow is cut off.
    NoBorder,
    /// One scale, the whole design area is shown; bars fill the rest of the frame.
    ShowAll,
};

/// The app's drawing surface: its frame size in pixels and the design size in points that the scenes use.
/// Engine thread only.
class GLView {
public:
    /// The process's one view.
    static GLView* getInstance();

    /// Pixels. Until a design size is set, the design size follows the frame size.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    /// Pixels per design point.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// The part of the design area on screen, in design points.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    /// Where the design area lies in the frame, in pixels from the bottom-left.
    Rect getViewport() const;

    /// Window pixels (origin top-left) to design points (origin bottom-left), and back.
    Point windowToDesign(const Point& pixel) const;
    Point designToWindow(const Point& point) const;

    /// Back to a 0 x 0 frame without a design size.
    void reset();

private:
    void updateScale();

    Size frame_;
    Size design_;
    bool hasDesign_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
};

} // namespace engine
