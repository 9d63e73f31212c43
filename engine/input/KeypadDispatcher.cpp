/*
 * Keeps an ordered list of shared handlers, one per delegate, and sends keys through a copy of it.
 * Removal marks the handler as well as erasing it, so a copy already being walked skips it.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

// Owns one reference to the delegate's object. The cast gives null for a delegate that is not a
// Ref; its owner must then keep it alive while registered.
struct KeypadDispatcher::Handler {
    KeypadDelegate* delegate;
    Ref* object;
    bool removed = false;
    explicit Handler(KeypadDelegate* d) : delegate(d), object(dynamic_cast<Ref*>(d)) {
        if (object) object->retain();
    }
    ~Handler() {
        if (object) object->release();
    }
};

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->delegate == delegate; });
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    handlers_.push_back(std::make_shared<Handler>(delegate));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->delegate == delegate; });
    if (it == handlers_.end()) return;
    (*it)->removed = true;
    handlers_.erase(it);
}

void KeypadDispatcher::removeAllDelegates() {
    // Emptied first, so a delegate destroyed as these handlers go finds the member list already
    // clear.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& handler : handlers)
        handler->removed = true;
}

bool KeypadDispatcher::dispatchKey(KeyCode key) {
    // The copy also keeps a delegate's object alive when it removes itself inside its own
    // callback.
    auto handlers = handlers_;
    bool delivered = false;
    for (auto& handler : handlers) {
        if (handler->removed) continue;
        delivered = true;
        if (key == KeyCode::Back) {
            handler->delegate->keyBackClicked();
        } else {
            handler->delegate->keyMenuClicked();
        }
    }
    return delivered;
}

} // namespace engine
