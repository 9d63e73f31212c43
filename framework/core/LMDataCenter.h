#pragma once

#include <map>
#include <string>

namespace lorimat {

class LMProxy;

/// Registry of named proxies. Engine thread only.
class LMDataCenter {
public:
    static LMDataCenter* getInstance();
    virtual ~LMDataCenter();

    void init();
    /// Removes every proxy.
    void destroy();

    /// Retains the proxy; a proxy stored earlier under the name is removed first.
    void registerProxy(const std::string& name, LMProxy* proxy);
    /// Borrowed; null when no proxy has the name.
    LMProxy* retrieveProxy(const std::string& name) const;
    /// Releases the proxy; nothing when absent.
    void removeProxy(const std::string& name);
    bool hasProxy(const std::string& name) const { return proxies_.count(name) != 0; }

private:
    LMDataCenter() = default;
    std::map<std::string, LMProxy*> proxies_;
};

} // namespace lorimat
