#pragma once

#include "engine/input/Acceleration.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/nodes/Node.h"

namespace engine {

/// A screen-sized node that can take touches and keys while it is running.
///
/// With touch enabled, the layer registers with the touch dispatcher when it enters and leaves it when it exits
/// (or when touch is switched off): in AllAtOnce mode (the default) as a standard delegate (touchesBegan...), in
/// OneByOne mode as a targeted delegate (touchBegan...) that swallows the touches it claims unless told not to.
/// With the keypad enabled, it gets the back and menu keys the same way.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    /// Autoreleased.
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    /// Lower values get touches first.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    /// OneByOne mode: whether a claimed touch is kept from the delegates after this one (default true).
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    /// Registers with the touch dispatcher by mode; override to register differently.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    /// Readings reach didAccelerate only while this is on (the platform delivers them).
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void didAccelerate(const Acceleration& acceleration) {}

    void onEnter() override;
    void onExit() override;

private:
    void reregister();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

} // namespace engine
