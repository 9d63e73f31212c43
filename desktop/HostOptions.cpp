/*
 * Turns the command-line words into a HostConfig in one pass from left to right, stopping at the
 * first error with a message. Numbers go through strict digit-only helpers, and the run mode is
 * settled after the loop, once all flags are known.
 */
#include "desktop/HostOptions.h"

#include <cerrno>
#include <cstdlib>

namespace desktop {
namespace {

// Accepts plain digits only, so the signs and leading blanks that strtol would take are refused.
// The errno check catches values too large for a 32-bit long. The output may already be
// overwritten when the range check fails.
bool parseCount(const std::string& text, long low, long& value) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0 && value >= low;
}

// Splits at the first 'x'; a second one, as in "10x20x30", lands in the height text and fails the
// digit check. Width and height are written only when both are valid.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseCount(text.substr(0, x), 1, w) || !parseCount(text.substr(x + 1), 1, h))
        return false;
    if (w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

// Nothing ties this text to parseHostOptions(), so a new option has to be added in both places.
const char* hostUsage() {
    return "usage: lorimat-host [--headless | --no-render] [--assets DIR] [--data DIR] [--size WxH]\n"
           "                    [--lang CODE] [--country CC] [--launch-flag] [--server URL]\n"
           "                    [--frames N] [--script FILE] [--shot FRAME:FILE.png]... [--stats]\n"
           "                    [--start CONTROLLER]\n";
}

// A repeated option overwrites the earlier value, except --shot, which adds to the list. After a
// false return, config may hold the options read before the error.
bool parseHostOptions(const std::vector<std::string>& args, HostConfig& config, std::string& error) {
    bool headless = false, noRender = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the loop index past the value. The next word is taken whatever it looks like:
        // "--data --stats" sets the data folder to "--stats". The arg reference stays on the
        // option itself, so the message names it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--no-render") {
            noRender = true;
        } else if (arg == "--launch-flag") {
            config.launchFlag = true;
        } else if (arg == "--stats") {
            config.stats = true;
        } else if (arg == "--assets") {
            if (!value(config.assetsDir)) return false;
        } else if (arg == "--data") {
            if (!value(config.dataDir)) return false;
        } else if (arg == "--lang") {
            if (!value(config.lang)) return false;
        } else if (arg == "--country") {
            if (!value(config.country)) return false;
        } else if (arg == "--server") {
            if (!value(config.serverUrl)) return false;
        } else if (arg == "--start") {
            if (!value(config.startController)) return false;
        } else if (arg == "--script") {
            if (!value(config.scriptFile)) return false;
        } else if (arg == "--size") {
            if (!value(text)) return false;
            if (!parseSize(text, config.width, config.height)) {
                error = "--size wants WxH in pixels, got \"" + text + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(text)) return false;
            // The minimum of 1 means the default of -1, an open-ended run, can't be asked for
            // explicitly.
            if (!parseCount(text, 1, config.frames)) {
                error = "--frames wants a positive count, got \"" + text + "\"";
                return false;
            }
        } else if (arg == "--shot") {
            if (!value(text)) return false;
            // Only the first colon separates, so "59:a:b.png" means frame 59 and file "a:b.png".
            // Frame 0 is valid, an empty file name is not.
            size_t colon = text.find(':');
            Shot shot;
            if (colon == std::string::npos || !parseCount(text.substr(0, colon), 0, shot.frame) ||
                colon + 1 == text.size()) {
                error = "--shot wants FRAME:FILE.png, got \"" + text + "\"";
                return false;
            }
            shot.file = text.substr(colon + 1);
            config.shots.push_back(shot);
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    // Checked after the loop so that the order of the two flags doesn't matter.
    if (headless && noRender) {
        error = "--headless and --no-render exclude each other";
        return false;
    }
    config.mode = headless   ? HostConfig::Mode::Headless
                  : noRender ? HostConfig::Mode::NoRender
                             : HostConfig::Mode::Window;
    return true;
}

} // namespace desktop
