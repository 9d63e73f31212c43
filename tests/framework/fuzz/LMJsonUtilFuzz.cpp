// libFuzzer target: the JSON reader and the lookups the hub makes on a reply.
#include "engine/base/Log.h"
#include "framework/Util/LMJsonUtil.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Results are ignored; a run fails when a call crashes, hangs or trips a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once per process, so logging is silenced before the first input
    // and not set again.
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    using lorimat::LMJsonUtil;
    // Built with an explicit length, so zero bytes inside the input reach the parser.
    auto tree = LMJsonUtil::parseJSON(std::string(reinterpret_cast<const char*>(data), size));
    const char* keys[] = {"id", "name", "url", "type", "version", ""};
    for (const char* key : keys) {
        LMJsonUtil::getString(tree.get(), key);
        LMJsonUtil::getInt(tree.get(), key);
    }
    for (const lorimat::LMJsonNode* node : LMJsonUtil::parseJSONArray(tree.get())) {
        for (const char* key : keys) {
            LMJsonUtil::getString(node, key);
            int value = LMJsonUtil::getInt(node, key);
            (void)value;
        }
        LMJsonUtil::parseJSONArray(node);
    }
    return 0;
}
