#pragma once

#include "engine/base/Callback.h"
#include "framework/view/LMSprite.h"

#include <functional>
#include <string>

namespace lorimat {

/// Push button: pressed look and click sound on touch begin, the selector when a touch that began on it ends on
/// it, and an optional pause of touches after each action. Autoreleased in its constructor (as every LMSprite):
/// the node it is added to keeps it.
class LMButton : public LMSprite {
public:
    /// One image: the pressed look is a grey tint.
    LMButton(const std::string& image, const engine::Point& position, int extra);
    LMButton(const std::string& image, const std::string& pressedImage, const engine::Point& position, int extra);
    /// A selector of the button's own class, called on the button itself (which must be a T).
    template <class T>
    LMButton(void (T::*selector)(engine::Ref*), const std::string& image, const engine::Point& position, int extra)
        : LMButton(image, position, extra) {
        setSelector(selector, static_cast<T*>(nullptr));
    }
    template <class T>
    LMButton(void (T::*selector)(engine::Ref*), const std::string& image, const std::string& pressedImage,
             const engine::Point& position, int extra)
        : LMButton(image, pressedImage, position, extra) {
        setSelector(selector, static_cast<T*>(nullptr));
    }

    /// Effect played through LMSound when a touch begins; "" = none.
    void setClickSound(const std::string& name) { clickSound_ = name; }
    /// The selector is called on target (not retained: it must outlive the button), or on the button itself
    /// when target is null; the argument is the button.
    template <class T> void setSelector(void (T::*selector)(engine::Ref*), T* target) {
        if (!selector) {
            action_ = nullptr;
            return;
        }
        action_ = [selector, target](LMButton* sender) {
            T* object = target ? target : dynamic_cast<T*>(sender);
            if (object) (object->*selector)(sender);
        };
    }
    /// A bound selector, called with the button as the argument.
    void setSelector(const engine::ObjectSelector& selector);
    /// Seconds the button refuses touches after each action; not positive = never.
    void setDisableTime(float seconds) { disableTime_ = seconds; }
    float getDisableTime() const { return disableTime_; }
    bool isDisabled() const { return disabled_; }
    bool isPressed() const { return pressed_; }

    /// The action: calls the selector.
    virtual void handle();
    /// Called when a touch begins, after the click sound.
    virtual void prehandle() {}
    /// Pressed look of a one-image button: grey tint.
    virtual void viewChange();
    /// Resting look of a one-image button: white tint.
    virtual void viewRecover();
    void enableLater(float dt);

    bool touchBegan(const engine::Point& point) override;
    void touchMoved(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void touchCancle(const engine::Point& point) override;
    void onEnter() override;

private:
    void restoreLook();
    /// Point is in the touch view's space.
    bool isInside(const engine::Point& point) const;

    bool pressed_ = false;
    std::string pressedImage_;
    std::string normalImage_;
    std::string clickSound_;
    std::function<void(LMButton*)> action_;
    bool disabled_ = false;
    float disableTime_ = -1.0f;
};

} // namespace lorimat
