#pragma once

#include "desktop/HostOptions.h"

#include <chrono>

namespace desktop {

/// Exit statuses of the host.
enum HostStatus { kHostOk = 0, kHostFailed = 1, kHostBadInput = 2, kHostNoWindow = 3 };

/// Runs the system as the Java side would start it: creates the surface (window, offscreen or none) and the
/// engine, launches the app, then drives frames of 1/60 s, feeding the script's events and the window's input,
/// and taking the screenshots asked for. Script events of frame F are injected before frame F runs; a shot of
/// frame F is taken once frame F is drawn. `started` is the process start, for the first-frame time.
int runHost(const HostConfig& config, std::chrono::steady_clock::time_point started);

} // namespace desktop
