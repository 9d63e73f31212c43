#pragma once

#include <atomic>
#include <curl/curl.h>
#include <string>
#include <vector>

namespace lorimat {

/// Synchronous HTTP over libcurl. Blocks the calling thread: call it on worker threads only.
/// Every request has its own handle; several threads may send at once. Only http and https are used,
/// redirects are followed at most kMaxRedirects times.
class LMNetUtil {
public:
    /// Whole transfer, downloads included, and connection set-up, in seconds.
    static constexpr long kTimeoutSeconds = 6;
    static constexpr long kConnectTimeoutSeconds = 3;
    static constexpr long kMaxRedirects = 5;
    /// Largest body a GET or POST takes, and largest file a download writes, in bytes. A larger answer,
    /// announced by its Content-Length or found while receiving, fails the request and nothing of it is kept.
    static constexpr size_t kMaxBodyBytes = 4u << 20;
    static constexpr size_t kMaxDownloadBytes = 32u << 20;

    /// libcurl's global initialisation has been done.
    static std::atomic<bool> NetInit;

    /// Global initialisation, once, whichever thread gets here first.
    static void lazyInit();
    static void cleanup();
    static bool isConnect();
    static bool isWiFiActive();
    /// True when the handle exists and took every option: no signals, time-outs, redirect limits, protocols.
    static bool configureCURL(CURL* handle);

    /// The body of a 200 answer; "" on any failure (logged).
    static std::string sendGetRequest(const std::string& url);
    /// headers: whole header lines ("Name: value"), in order.
    static std::string sendGetRequest(const std::string& url, const std::vector<std::string>& headers);
    /// Redirects are not followed. The body is sent up to its first zero byte.
    static std::string sendPostRequest(const std::string& url, const std::string& body);
    static std::string sendPostRequest(const std::string& url, const std::string& body,
                                       const std::vector<std::string>& headers);
    /// Downloads into a temporary file beside path, renamed over path only after a complete 200 answer,
    /// so path is always either the old file or the whole new one. Creates the folders of path. Sends no
    /// request when path cannot be written: a folder, a symlink, a read-only file, a folder without room
    /// for the temporary file.
    static bool downloadFile(const std::string& url, const std::string& path);

    /// Write callbacks: append to the std::string target / write to the FILE; answer the bytes taken.
    static size_t writeData(void* data, size_t size, size_t count, void* target);
    static size_t writeFile(void* data, size_t size, size_t count, void* file);
};

} // namespace lorimat
