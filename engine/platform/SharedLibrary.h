#pragma once

#include <memory>
#include <string>

namespace engine {

/// A shared library opened at run time rather than linked, for what only some runs need (a window, a sound device).
class SharedLibrary {
public:
    /// Null (logged) when the library cannot be opened. Unloads it again when destroyed.
    static std::unique_ptr<SharedLibrary> open(const std::string& soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The address of the symbol; null (logged) when the library lacks it.
    void* symbol(const char* name) const;
    /// Sets the function pointer to the symbol; false (logged) when the library lacks it.
    template <typename Function> bool resolve(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

    const std::string& soname() const { return soname_; }

private:
    SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}

    void* handle_;
    std::string soname_;
};

} // namespace engine
