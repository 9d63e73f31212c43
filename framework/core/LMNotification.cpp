/*
 * Makes autoreleased notifications that hold a reference to their body from construction to
 * destruction, so it outlives the sender's own; the body may be null.
 */
#include "framework/core/LMNotification.h"

namespace lorimat {

LMNotification* LMNotification::create(const std::string& name, engine::Ref* body) {
    auto* notification = new LMNotification(name, body);
    notification->autorelease();
    return notification;
}

LMNotification::LMNotification(const std::string& name, engine::Ref* body) : name_(name) {
    engine::assignRetained(body_, body);
}

LMNotification::~LMNotification() {
    if (body_) body_->release();
}

} // namespace lorimat
