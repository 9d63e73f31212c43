#pragma once

#include "engine/input/KeypadDelegate.h"

#include <memory>
#include <vector>

namespace engine {

/// Sends each key to every registered delegate, in order of registration. Delegates may be added or removed while
/// a key is being sent: a removed one gets no further call, a new one gets the next key. Engine thread only.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    /// Retains the delegate's object (when it is a Ref) until it is removed; a second add is ignored.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    /// Answers whether some delegate got the key.
    bool dispatchKey(KeyCode key);

private:
    struct Handler;
    std::vector<std::shared_ptr<Handler>> handlers_;
};

} // namespace engine
