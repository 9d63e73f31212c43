#pragma once

#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <string>

namespace lorimat {

/// A named piece of shared data kept in the data center.
class LMProxy : public engine::Ref, public LMObject {
    LM_CLASS_DECLARE(LMProxy)

public:
    LMProxy() = default;
    explicit LMProxy(const std::string& name) : proxyName_(name) {}

    const std::string& getProxyName() const { return proxyName_; }
    void setProxyName(const std::string& name) { proxyName_ = name; }
    /// Called when the proxy is registered with and removed from the data center.
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string proxyName_;
};

} // namespace lorimat
