#pragma once

namespace engine {

enum class KeyCode { Back, Menu };

/// Receives the device's back and menu keys. When it is an engine object (a Ref), the keypad dispatcher keeps it
/// alive while it is registered.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

} // namespace engine
