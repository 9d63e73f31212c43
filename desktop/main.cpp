// The desktop host and scripted runner; see desktop/HostOptions.h for the options.
#include "desktop/Host.h"
#include "desktop/HostOptions.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // Decoded pictures go back to the system when freed. glibc raises this threshold after the first such free, and
    // its heap then keeps texture-sized holes from one scene to the next.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    desktop::HostConfig config;
    std::string error;
    if (!desktop::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc), config, error)) {
        std::fprintf(stderr, "lorimat-host: %s\n%s", error.c_str(), desktop::hostUsage());
        return desktop::kHostBadInput;
    }
    return desktop::runHost(config, started);
}
