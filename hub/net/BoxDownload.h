#pragma once

#include <string>

/// The hub's file downloads: atomic and size-capped (LMNetUtil::downloadFile), one at a time per target path.
/// Blocks the calling worker thread.
class BoxDownload {
public:
    /// False without a request when the same path is already being downloaded (logged) or on failure.
    static bool fetch(const std::string& url, const std::string& path);

    BoxDownload() = delete;
};
