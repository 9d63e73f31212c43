#pragma once

#include <string>
#include <vector>

namespace desktop {

/// One scripted event, applied before its frame is updated. Coordinates in window pixels, origin top-left.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, KeyBack, KeyMenu, Shot, Background, Foreground, Idle };
    long frame = 0;
    Kind kind = Kind::Down;
    int touchId = 0;
    float x = 0, y = 0;
    std::string file; // shot
    int line = 0;     // where it stands in the script
};

/// Parses a script: one event a line, `FRAME tap X Y`, `FRAME down|move|up ID X Y`, `FRAME key back|menu`,
/// `FRAME shot FILE.png`, `FRAME background|foreground` (the app leaving and coming back), `FRAME idle` (the
/// frame clock waits for the workers); blank lines and lines starting with # are skipped. A tap is a down at
/// FRAME and an up one frame later, touch id 0. Events come out sorted by frame, in script order within a frame.
/// False with "NAME:LINE: message" for the first malformed line.
bool parseScript(const std::string& text, const std::string& name, std::vector<ScriptEvent>& events,
                 std::string& error);

} // namespace desktop
