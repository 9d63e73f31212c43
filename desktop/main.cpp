// The desktop host and scripted runner; see desktop/HostOptions.h for the options.
#include "desktop/Host.h"
#include "desktop/HostOptions.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    desktop::HostConfig config;
    std::string error;
    if (!desktop::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc), config, error)) {
        std::fprintf(stderr, "lorimat-host: %s\n%s", error.c_str(), desktop::hostUsage());
        return desktop::kHostBadInput;
    }
    return desktop::runHost(config, started);
}
