// libFuzzer target: the plist reader and the sprite-sheet reader built on it.
#include "engine/base/Log.h"
#include "engine/platform/PlistValue.h"
#include "engine/textures/SpriteFrameCache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, so the silent log sink is installed on the first
    // input only; the comma expression just gives the variable a value.
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::PlistValue root;
    std::string error;
    // Rejected input is a normal outcome. Only a crash or a trap counts as a finding.
    if (!engine::PlistValue::parse(reinterpret_cast<const char*>(data), size, root, &error)) return 0;
    std::vector<engine::SpriteFrameCache::ParsedFrame> frames;
    std::string texture, reason;
    if (engine::SpriteFrameCache::parseSheet(root, frames, texture, reason)) {
        // Accepted sheets may hold only frames with a positive size and a non-negative origin.
        for (const auto& frame : frames)
            if (frame.width <= 0 || frame.height <= 0 || frame.x < 0 || frame.y < 0) __builtin_trap();
    }
    return 0;
}
