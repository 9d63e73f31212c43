#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace lorimat {

/// A named message with an optional body, delivered to the mediators that list its name.
class LMNotification : public engine::Ref {
public:
    /// Autoreleased; retains the body.
    static LMNotification* create(const std::string& name, engine::Ref* body = nullptr);
    LMNotification(const std::string& name, engine::Ref* body);
    ~LMNotification() override;

    const std::string& getName() const { return name_; }
    /// Borrowed: lives as long as the notification.
    engine::Ref* getBody() const { return body_; }

private:
    std::string name_;
    engine::Ref* body_ = nullptr;
};

} // namespace lorimat
