#pragma once

#include "framework/core/LMModel.h"

#include <string>

/// Once a day at most: asks the server ("checkstartanimate.php") for the start animation's archive, downloads
/// it to the SD-card image folder and stores its path under "start_animate_" + the server language. The object
/// only starts the worker; build it as a temporary.
class BoxStartAnimateModel : public lorimat::LMModel {
    LM_CLASS_DECLARE(BoxStartAnimateModel)

public:
    /// Engine thread: when due, stores the time of this check ("start_animate_lastUpdateTime"), then starts
    /// the worker with everything it needs captured.
    void checkStartAnimate();
    /// "start_animate_" + server language.
    static std::string archiveKey();

    struct Job {
        std::string request; // the API address with its query
        std::string hostPre; // archives' server paths are relative to it
        std::string folder;  // SD-card image folder
        std::string key;     // archiveKey()
    };
    /// The worker's body: the reply's text is the archive's server path, relative to the prefix address; it
    /// is downloaded unless already there, and its path stored. An empty reply or a name that leads outside the
    /// folder changes nothing.
    static void handleStartAnimate(const Job& job);
};
