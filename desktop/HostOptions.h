#pragma once

#include <string>
#include <vector>

namespace desktop {

/// A screenshot to take after a frame is drawn.
struct Shot {
    long frame = 0;
    std::string file;
};

/// How the host runs, from its command line. What the Java side reports (language, country, data folder,
/// launch flag) is passed on to the desktop Java side.
struct HostConfig {
    enum class Mode { Window, Headless, NoRender };
    Mode mode = Mode::Window;
    std::string assetsDir;
    std::string dataDir;
    int width = 1024, height = 768;
    std::string lang, country; // empty: from the environment
    bool launchFlag = false;
    std::string startController; // non-empty: replaces the first scene with this registered controller
    std::string serverUrl;
    long frames = -1; // -1: until the window closes, or until the script and the shots are done
    std::string scriptFile;
    std::vector<Shot> shots;
    bool stats = false;
};

/// Parses the command line into `config` (defaults already set in it). False with a one-line message.
bool parseHostOptions(const std::vector<std::string>& args, HostConfig& config, std::string& error);

/// The usage text printed with an option error.
const char* hostUsage();

} // namespace desktop
