/*
 * Maps between the design area that scenes use and the window's pixels. Setting a size or policy
 * recomputes the two scales; the viewport, the visible area and both point conversions are worked
 * out from them on demand.
 */
#include "engine/director/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::getInstance() {
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height) {
    frame_ = Size(width, height);
    if (!hasDesign_) design_ = frame_;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    design_ = Size(width, height);
    hasDesign_ = true;
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    if (design_.width <= 0 || design_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        return;
    }
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    // A 960 x 640 frame with a 480 x 480 design has scales 2 and 1.33: NoBorder takes 2, ShowAll
    // 1.33.
    if (policy_ == ResolutionPolicy::NoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    // An empty frame would give a scale of 0, by which the visible size and windowToDesign divide.
    if (scaleX_ <= 0 || scaleY_ <= 0) scaleX_ = scaleY_ = 1;
}

Rect GLView::getViewport() const {
    float width = design_.width * scaleX_, height = design_.height * scaleY_;
    // Centred, so the origin turns negative where the design overflows: the NoBorder example in
    // updateScale gives 960 x 960 at (0, -160).
    return {(frame_.width - width) / 2, (frame_.height - height) / 2, width, height};
}

Size GLView::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NoBorder) return design_;
    return {frame_.width / scaleX_, frame_.height / scaleY_};
}

Point GLView::getVisibleOrigin() const {
    if (policy_ != ResolutionPolicy::NoBorder) return {};
    Size visible = getVisibleSize();
    // In that example 480 x 320 points are visible, starting at (0, 80).
    return {(design_.width - visible.width) / 2, (design_.height - visible.height) / 2};
}

Point GLView::windowToDesign(const Point& pixel) const {
    Rect viewport = getViewport();
    return {(pixel.x - viewport.origin.x) / scaleX_, (frame_.height - pixel.y - viewport.origin.y) / scaleY_};
}

Point GLView::designToWindow(const Point& point) const {
    Rect viewport = getViewport();
    return {point.x * scaleX_ + viewport.origin.x, frame_.height - (point.y * scaleY_ + viewport.origin.y)};
}

void GLView::reset() {
    *this = GLView();
}

} // namespace engine
