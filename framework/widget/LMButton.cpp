/*
 * A sprite that runs its action when a press both starts and ends on it. touchBegan sets pressed_,
 * sliding off clears it, and touchEnded calls handle only if it is still set. The pressed look is
 * either a second image or a grey tint, chosen by comparing the two image ids.
 */
#include "framework/widget/LMButton.h"

#include "framework/resource/LMSound.h"
#include "framework/view/LMTouchParent.h"

namespace lorimat {

LMButton::LMButton(const std::string& image, const engine::Point& position, int extra)
    : LMButton(image, image, position, extra) {}

// The last argument is accepted but not used. Equal image ids select the tinted look.
LMButton::LMButton(const std::string& image, const std::string& pressedImage, const engine::Point& position, int)
    : LMSprite(image, position), pressedImage_(pressedImage), normalImage_(image) {}

void LMButton::setSelector(const engine::ObjectSelector& selector) {
    if (!selector) {
        action_ = nullptr;
        return;
    }
    // The selector is captured by value, so the caller's object need not outlive this call.
    action_ = [selector](LMButton* sender) { selector(sender); };
}

void LMButton::handle() {
    if (action_) action_(this);
}

void LMButton::viewChange() {
    setColor(engine::Color3B(125, 125, 125));
}

void LMButton::viewRecover() {
    setColor(engine::Color3B(255, 255, 255));
}

void LMButton::enableLater(float) {
    disabled_ = false;
}

void LMButton::onEnter() {
    disabled_ = false;
    // The sprite is not marked as in the scene yet, so this only stores the setting;
    // LMSprite::onEnter then registers it. Entering turns touch on even if it was switched off
    // before.
    setTouchEnabled(true, 0);
    LMSprite::onEnter();
}

bool LMButton::touchBegan(const engine::Point&) {
    if (disabled_) return false;
    if (pressedImage_ == normalImage_)
        viewChange();
    else
        setImage(pressedImage_);
    // The sound and prehandle belong to the press, so they happen even if the finger later slides
    // off.
    if (!clickSound_.empty()) LMSound::getInstance()->playEffect(clickSound_);
    prehandle();
    pressed_ = true;
    return true;
}

void LMButton::touchMoved(const engine::Point& point) {
    // Sliding off ends the press for good: coming back inside does not set pressed_ again, so the
    // release then runs nothing.
    if (!pressed_ || isInside(point)) return;
    restoreLook();
    pressed_ = false;
}

void LMButton::touchEnded(const engine::Point& point) {
    restoreLook();
    if (pressed_ && isInside(point)) {
        // The selector may replace the scene or remove the button: keep it alive until this returns.
        retain();
        pressed_ = false;
        handle();
        // A button the selector took out of the scene is enabled again when it enters; a schedule on it
        // would only wait there and hold it.
        if (disableTime_ > 0 && isRunning()) {
            // With a disableTime_ of 0.5, touchBegan refuses presses for half a second after the
            // action.
            disabled_ = true;
            scheduleOnce(engine::ScheduleSelector(this, &LMButton::enableLater), disableTime_);
        }
        release();
        return;
    }
    pressed_ = false;
}

void LMButton::touchCancle(const engine::Point&) {
    restoreLook();
    pressed_ = false;
}

void LMButton::restoreLook() {
    if (pressedImage_ == normalImage_)
        viewRecover();
    else
        setImage(normalImage_);
}

bool LMButton::isInside(const engine::Point& point) const {
    // The point arrives in the view's space but getTouchRect works in world coordinates, so it is
    // converted first. Without a parent that is a node, it is compared as it is.
    engine::Point world = point;
    if (auto* view = dynamic_cast<engine::Node*>(getTouchParent())) world = view->convertToWorldSpace(point);
    return getTouchRect().containsPoint(world);
}

} // namespace lorimat
