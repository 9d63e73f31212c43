#include "engine/platform/SharedLibrary.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& soname) {
    // Local: what it defines stays out of the lookups of libraries loaded after it.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        log("LIBRARY: [%s] cannot be loaded: %s", soname.c_str(), reason ? reason : "unknown error");
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) log("LIBRARY: [%s] has no %s", soname_.c_str(), name);
    return address;
}

} // namespace engine
