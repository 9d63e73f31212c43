/*
 * Parses a line-based script into events sorted by frame. Each line is split into words, checked
 * against the shape its verb requires and turned into one event, or two for a tap. The first bad
 * line ends the parse with its name, number and text in the message.
 */
#include "desktop/Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace desktop {
namespace {

bool parseFrame(const std::string& text, long& frame) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    frame = std::strtol(text.c_str(), nullptr, 10);
    return true;
}

// The whole word must be consumed, so "12px" fails, as do infinities, NaN and magnitudes above one
// million. errno is cleared first because strtod sets it only on a range error.
bool parseNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
    value = static_cast<float>(v);
    return true;
}

// Four digits at most, so the id can't exceed 9999 and atoi can't overflow.
bool parseId(const std::string& text, int& id) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    id = std::atoi(text.c_str());
    return true;
}

} // namespace

bool parseScript(const std::string& text, const std::string& name, std::vector<ScriptEvent>& events,
                 std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Events gather here first, so the caller's list is untouched when a line fails.
    std::vector<ScriptEvent> parsed;
    while (std::getline(in, line)) {
        ++number;
        // Files with CRLF line ends leave a carriage return, which would otherwise show up in the
        // quoted line of an error.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // Words read with >> are never empty, so the first character exists. A '#' marks a comment
        // only at the start of the first word.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why + ": \"" + line + "\"";
            return false;
        };
        ScriptEvent e;
        e.line = number;
        if (!parseFrame(w[0], e.frame)) return fail("expected a frame number first");
        if (w.size() < 2) return fail("expected an event after the frame");
        const std::string& verb = w[1];
        if (verb == "tap") {
            if (w.size() != 4 || !parseNumber(w[2], e.x) || !parseNumber(w[3], e.y))
                return fail("expected FRAME tap X Y");
            // The press is stored here and the release by the shared push at the end of the loop:
            // "10 tap 5 6" gives Down in frame 10 and Up in frame 11.
            e.kind = ScriptEvent::Kind::Down;
            parsed.push_back(e);
            e.kind = ScriptEvent::Kind::Up;
            e.frame += 1;
        } else if (verb == "down" || verb == "move" || verb == "up") {
            if (w.size() != 5 || !parseId(w[2], e.touchId) || !parseNumber(w[3], e.x) || !parseNumber(w[4], e.y))
                return fail("expected FRAME " + verb + " ID X Y");
            e.kind = verb == "down"   ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
        } else if (verb == "key") {
            if (w.size() != 3 || (w[2] != "back" && w[2] != "menu")) return fail("expected FRAME key back|menu");
            e.kind = w[2] == "back" ? ScriptEvent::Kind::KeyBack : ScriptEvent::Kind::KeyMenu;
        } else if (verb == "background" || verb == "foreground") {
            if (w.size() != 2) return fail("expected FRAME " + verb);
            e.kind = verb == "background" ? ScriptEvent::Kind::Background : ScriptEvent::Kind::Foreground;
        } else if (verb == "idle") {
            if (w.size() != 2) return fail("expected FRAME idle");
            e.kind = ScriptEvent::Kind::Idle;
        } else if (verb == "shot") {
            if (w.size() != 3) return fail("expected FRAME shot FILE.png");
            e.kind = ScriptEvent::Kind::Shot;
            e.file = w[2];
        } else {
            return fail("unknown event \"" + verb + "\"");
        }
        parsed.push_back(e);
    }
    // runHost() walks the events in order and takes the last one's frame as the highest, so they
    // must be sorted. A tap's release can precede a later line's event of an earlier frame.
    // Stability keeps events of the same frame in script order.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    events = std::move(parsed);
    return true;
}

} // namespace desktop
