/*
 * Turns touch events into delegate calls. handleTouch keeps one Touch per finger id, offers it to
 * the targeted handlers in priority order, then to the standard ones unless a targeted handler
 * swallowed it. Claims stored in the handlers decide which targeted delegates get the later
 * phases. Removing a delegate turns its claims into pending cancels, which wait until
 * dispatching_, the count of nested dispatches, is back at 0.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"

#include <algorithm>

namespace engine {

// Shared by the lists, the copies a dispatch walks and the pending cancels; the delegate's object
// is released when the last of them lets go. Each entry in claimed owns one reference to its
// touch.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    Ref* object = nullptr;
    int priority = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<Touch*> claimed;

    Handler(TouchDelegate* d, int p, bool s) : delegate(d), object(dynamic_cast<Ref*>(d)), priority(p), swallows(s) {
        if (object) object->retain();
    }
    ~Handler() {
        for (Touch* touch : claimed)
            touch->release();
        if (object) object->release();
    }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    clear();
}

// Drops everything without telling the delegates: unlike removeDelegate, it sends no
// touchCancelled. Claims still held by a handler are released by its destructor.
void TouchDispatcher::clear() {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto& handler : *list)
            handler->removed = true;
        list->clear();
    }
    for (auto& pending : pendingCancels_)
        pending.second->release();
    pendingCancels_.clear();
    for (auto& entry : touches_)
        entry.second->release();
    touches_.clear();
    dispatchEvents_ = true;
}

std::shared_ptr<TouchDispatcher::Handler> TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (const auto* list : {&targeted_, &standard_})
        for (const auto& handler : *list)
            if (handler->delegate == delegate) return handler;
    return nullptr;
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || find(delegate)) return;
    auto handler = std::make_shared<Handler>(delegate, priority, swallowsTouches);
    // Lower priorities come first, and a new handler goes ahead of its equals: adding 5 to 0, 5, 8
    // puts it at index 1.
    auto at = std::find_if(targeted_.begin(), targeted_.end(), [&](const auto& h) { return h->priority >= priority; });
    targeted_.insert(at, std::move(handler));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate || find(delegate)) return;
    auto handler = std::make_shared<Handler>(delegate, priority, false);
    auto at = std::find_if(standard_.begin(), standard_.end(), [&](const auto& h) { return h->priority >= priority; });
    standard_.insert(at, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    std::shared_ptr<Handler> handler = find(delegate);
    if (!handler) return;
    handler->removed = true;
    for (auto* list : {&targeted_, &standard_})
        list->erase(std::remove(list->begin(), list->end(), handler), list->end());
    // The claims move to the pending cancels, which hold the handler (and so the delegate) until delivered.
    for (Touch* touch : handler->claimed)
        pendingCancels_.emplace_back(handler, touch);
    // Cleared without a release, because the references now belong to the pending cancels; the
    // handler's destructor would otherwise release them a second time.
    handler->claimed.clear();
    if (dispatching_ == 0) deliverPendingCancels();
}

void TouchDispatcher::removeAllDelegates() {
    // removeDelegate edits both lists and may call touchCancelled, so the loop needs its own copy
    // of the pointers. One that such a callback has already removed is simply not found.
    std::vector<TouchDelegate*> delegates;
    for (auto* list : {&targeted_, &standard_})
        for (auto& handler : *list)
            delegates.push_back(handler->delegate);
    for (TouchDelegate* delegate : delegates)
        removeDelegate(delegate);
}

// Moves the same handler object, so its claims survive; a dispatch in progress keeps the order it
// copied.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    std::shared_ptr<Handler> handler = find(delegate);
    if (!handler || handler->priority == priority) return;
    bool targeted = std::find(targeted_.begin(), targeted_.end(), handler) != targeted_.end();
    auto& list = targeted ? targeted_ : standard_;
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
    handler->priority = priority;
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h->priority >= priority; });
    list.insert(at, handler);
}

// Takes a whole batch per pass, because touchCancelled may remove further delegates. The raised
// count makes such a removal only append to pendingCancels_, for the next pass to pick up.
void TouchDispatcher::deliverPendingCancels() {
    while (!pendingCancels_.empty()) {
        auto pending = std::move(pendingCancels_);
        pendingCancels_.clear();
        ++dispatching_;
        for (auto& [handler, touch] : pending) {
            handler->delegate->touchCancelled(touch);
            touch->release();
        }
        --dispatching_;
    }
}

void TouchDispatcher::handleTouch(TouchPhase phase, int id, const Point& view, const Point& location) {
    auto it = touches_.find(id);
    if (!dispatchEvents_) {
        // A finger lifted while dispatch is off still ends its touch: its claims are cancelled and the id is free
        // for the next touch.
        if (it == touches_.end() || (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled)) return;
        phase = TouchPhase::Cancelled;
    }
    if (phase == TouchPhase::Began) {
        if (it != touches_.end()) {
            // A second began for a live id counts as a move, so claims stay and touchBegan is not
            // asked again.
            phase = TouchPhase::Moved;
        } else {
            it = touches_.emplace(id, new Touch).first;
        }
    } else if (it == touches_.end()) {
        return;
    }
    Touch* touch = it->second;
    touch->setTouchInfo(id, view, location);
    // Must come before the erase: an ending touch loses the map's reference there, yet the
    // callbacks still use it. Erasing before the calls frees the id, so a callback that begins it
    // again gets a new Touch.
    touch->retain();
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (ending) {
        touches_.erase(it);
        touch->release();
    }

    ++dispatching_;
    bool swallowed = false;
    // Callbacks may change the lists, so this walks a copy: an added delegate waits for the next
    // event, a removed one is skipped by its flag.
    std::vector<std::shared_ptr<Handler>> targeted = targeted_;
    for (auto& handler : targeted) {
        if (handler->removed) continue;
        if (phase == TouchPhase::Began) {
            bool claimed = handler->delegate->touchBegan(touch);
            if (!claimed) continue;
            // A delegate removed inside its own touchBegan gets no claim and so no later phases,
            // but its answer can still swallow the touch.
            if (!handler->removed) {
                touch->retain();
                handler->claimed.push_back(touch);
            }
            if (handler->swallows) {
                swallowed = true;
                break;
            }
            continue;
        }
        auto claim = std::find(handler->claimed.begin(), handler->claimed.end(), touch);
        if (claim == handler->claimed.end()) continue;
        // An ended claim is dropped before the call, so removing the delegate inside it sends no cancel.
        if (ending) handler->claimed.erase(claim);
        switch (phase) {
        case TouchPhase::Moved:
            handler->delegate->touchMoved(touch);
            break;
        case TouchPhase::Ended:
            handler->delegate->touchEnded(touch);
            break;
        case TouchPhase::Cancelled:
            handler->delegate->touchCancelled(touch);
            break;
        case TouchPhase::Began:
            break;
        }
        // Gives back the claim's own reference, which erasing the entry did not release.
        if (ending) touch->release();
        // With a non-swallowing A ahead of a swallowing B, both claiming, a move reaches A, then
        // B, and no standard delegate.
        if (handler->swallows) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed) {
        std::vector<std::shared_ptr<Handler>> standard = standard_;
        const std::vector<Touch*> touches{touch};
        for (auto& handler : standard) {
            if (handler->removed) continue;
            switch (phase) {
            case TouchPhase::Began:
                handler->delegate->touchesBegan(touches);
                break;
            case TouchPhase::Moved:
                handler->delegate->touchesMoved(touches);
                break;
            case TouchPhase::Ended:
                handler->delegate->touchesEnded(touches);
                break;
            case TouchPhase::Cancelled:
                handler->delegate->touchesCancelled(touches);
                break;
            }
        }
    }
    --dispatching_;
    if (dispatching_ == 0) deliverPendingCancels();
    touch->release();
}

// Cancels each touch at its last known position, so its delta is zero, and works with dispatch off
// too. The list is copied because handleTouch erases from the map.
void TouchDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Touch*>> active(touches_.begin(), touches_.end());
    for (auto& [id, touch] : active) {
        touch->retain();
        handleTouch(TouchPhase::Cancelled, id, touch->getLocationInView(), touch->getLocation());
        touch->release();
    }
}

} // namespace engine
