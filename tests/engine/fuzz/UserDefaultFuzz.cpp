// libFuzzer target: the user-default store reader; what it accepts must survive a write and a read, and what
// it salvages from a damaged text must too.
#include "engine/platform/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> entries;
    if (!engine::UserDefault::parse(text, entries)) {
        if (!entries.empty()) __builtin_trap();
        engine::UserDefault::salvage(text, entries);
    }
    std::map<std::string, std::string> again;
    if (!engine::UserDefault::parse(engine::UserDefault::serialize(entries), again) || again != entries)
        __builtin_trap();
    return 0;
}
