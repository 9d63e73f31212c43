/*
 * Keeps one reference to each registered proxy and tells it when it enters or leaves the registry.
 */
#include "framework/core/LMDataCenter.h"

#include "framework/core/LMProxy.h"

namespace lorimat {

LMDataCenter* LMDataCenter::getInstance() {
    static LMDataCenter* instance = new LMDataCenter;
    return instance;
}

LMDataCenter::~LMDataCenter() {
    destroy();
}

void LMDataCenter::init() {}

void LMDataCenter::destroy() {
    while (!proxies_.empty())
        removeProxy(proxies_.begin()->first);
}

void LMDataCenter::registerProxy(const std::string& name, LMProxy* proxy) {
    if (!proxy) return;
    // Retained before the removal, so registering the same proxy again cannot free it; it gets
    // onRemove, then onRegister.
    proxy->retain();
    removeProxy(name);
    proxies_[name] = proxy;
    proxy->onRegister();
}

LMProxy* LMDataCenter::retrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

void LMDataCenter::removeProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return;
    LMProxy* proxy = it->second;
    // destroy passes the map's own key as name, so name must not be read after this erase.
    proxies_.erase(it);
    proxy->onRemove();
    proxy->release();
}

} // namespace lorimat
