#include "framework/Util/LMNetUtil.h"

#include "engine/base/Log.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/jni/LMSystemUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace lorimat {

std::atomic<bool> LMNetUtil::NetInit{false};

namespace {

std::mutex& initMutex() {
    static std::mutex mutex;
    return mutex;
}

struct HandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Handle = std::unique_ptr<CURL, HandleDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// Sets the header lines; true when every line and the option were taken.
bool setHeaders(CURL* handle, const std::vector<std::string>& headers, HeaderList& list) {
    if (headers.empty()) return true;
    for (const std::string& line : headers) {
        curl_slist* grown = curl_slist_append(list.get(), line.c_str());
        if (!grown) return false;
        list.release();
        list.reset(grown);
    }
    return curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get()) == CURLE_OK;
}

// Where a body goes, with the count of bytes taken and the cap.
struct Sink {
    std::string* body = nullptr;
    FILE* file = nullptr;
    size_t cap = 0;
    size_t taken = 0;
    bool over = false;
};

// Answers less than it was given to make libcurl stop: over the cap, or a failed write.
size_t writeSink(void* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<Sink*>(target);
    size_t bytes = size * count;
    if (bytes > sink->cap - sink->taken) {
        sink->over = true;
        return 0;
    }
    sink->taken += bytes;
    if (sink->body) return LMNetUtil::writeData(data, 1, bytes, sink->body);
    return LMNetUtil::writeFile(data, 1, bytes, sink->file);
}

// The write callback and the cap, announced and while receiving.
bool setSink(CURL* handle, Sink& sink) {
    bool ok = curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeSink) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    return ok && curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.cap)) == CURLE_OK;
}

// Performs and checks for a complete 200 answer; logs the failure.
bool perform(CURL* handle, const char* what, const std::string& url, const Sink& sink) {
    CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && sink.over)) {
        engine::log("NET: %s %s failed: body over %zu bytes", what, url.c_str(), sink.cap);
        return false;
    }
    if (code != CURLE_OK) {
        engine::log("NET: %s %s failed: %s", what, url.c_str(), curl_easy_strerror(code));
        return false;
    }
    long status = 0;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
        engine::log("NET: %s %s failed: status %ld", what, url.c_str(), status);
        return false;
    }
    return true;
}

std::string request(const std::string& url, const std::string* postBody, const std::vector<std::string>& headers) {
    LMNetUtil::lazyInit();
    const char* what = postBody ? "POST" : "GET";
    Handle handle(curl_easy_init());
    if (!LMNetUtil::configureCURL(handle.get())) {
        engine::log("NET: %s %s failed: handle not configured", what, url.c_str());
        return "";
    }
    std::string body;
    Sink sink;
    sink.body = &body;
    sink.cap = LMNetUtil::kMaxBodyBytes;
    HeaderList list;
    bool ok = setHeaders(handle.get(), headers, list);
    ok = ok && curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, postBody ? 0L : 1L) == CURLE_OK;
    ok = ok && setSink(handle.get(), sink);
    if (postBody) {
        ok = ok && curl_easy_setopt(handle.get(), CURLOPT_POST, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, postBody->c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE,
                                    static_cast<long>(std::strlen(postBody->c_str()))) == CURLE_OK;
    }
    if (!ok) {
        engine::log("NET: %s %s failed: option refused", what, url.c_str());
        return "";
    }
    if (!perform(handle.get(), what, url, sink)) return "";
    return body;
}

} // namespace

void LMNetUtil::lazyInit() {
    if (NetInit.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(initMutex());
    if (NetInit.load(std::memory_order_relaxed)) return;
    curl_global_init(CURL_GLOBAL_ALL);
    NetInit.store(true, std::memory_order_release);
}

void LMNetUtil::cleanup() {
    std::lock_guard<std::mutex> lock(initMutex());
    if (!NetInit.load(std::memory_order_relaxed)) return;
    curl_global_cleanup();
    NetInit.store(false, std::memory_order_release);
}

bool LMNetUtil::isConnect() {
    return LMSystemUtil::isNetConnect();
}

bool LMNetUtil::isWiFiActive() {
    return LMSystemUtil::isWiFiActive();
}

bool LMNetUtil::configureCURL(CURL* handle) {
    if (!handle) return false;
    bool ok = curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    return ok;
}

std::string LMNetUtil::sendGetRequest(const std::string& url) {
    return request(url, nullptr, {});
}

std::string LMNetUtil::sendGetRequest(const std::string& url, const std::vector<std::string>& headers) {
    return request(url, nullptr, headers);
}

std::string LMNetUtil::sendPostRequest(const std::string& url, const std::string& body) {
    return request(url, &body, {});
}

std::string LMNetUtil::sendPostRequest(const std::string& url, const std::string& body,
                                       const std::vector<std::string>& headers) {
    return request(url, &body, headers);
}

namespace {

// A destination that a download may replace: nothing there yet, or a regular file that may be written.
// A folder or a symlink is never replaced, and a file without write permission counts as read-only
// also for a user whom the system would let write it.
bool replaceable(const std::string& path) {
    struct stat status {};
    // Nothing there; a missing folder is reported when the temporary file cannot be made.
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(status.st_mode) && (status.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

} // namespace

bool LMNetUtil::downloadFile(const std::string& url, const std::string& path) {
    lazyInit();
    LMFileUtil::mkdirOfFile(path);
    if (!replaceable(path)) {
        engine::log("NET: GET %s failed: cannot replace %s", url.c_str(), path.c_str());
        return false;
    }
    std::string temporary = path + ".part-XXXXXX";
    int fd = mkstemp(&temporary[0]);
    // As fopen would make it; mkstemp gives 0600.
    if (fd >= 0) fchmod(fd, 0644);
    FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) ::close(fd), unlink(temporary.c_str());
        engine::log("NET: GET %s failed: cannot write beside %s", url.c_str(), path.c_str());
        return false;
    }
    Handle handle(curl_easy_init());
    Sink sink;
    sink.file = file;
    sink.cap = kMaxDownloadBytes;
    bool ok = configureCURL(handle.get());
    ok = ok && curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && setSink(handle.get(), sink);
    if (!ok) engine::log("NET: GET %s failed: option refused", url.c_str());
    ok = ok && perform(handle.get(), "GET", url, sink);
    // A file that could not be written out completely is as bad as a broken transfer.
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    written = std::fclose(file) == 0 && written;
    if (ok && !written) {
        engine::log("NET: GET %s failed: cannot write beside %s", url.c_str(), path.c_str());
        ok = false;
    }
    // Checked again: a folder or a symlink may have taken the name while the body came in.
    if (ok && (!replaceable(path) || std::rename(temporary.c_str(), path.c_str()) != 0)) {
        engine::log("NET: GET %s failed: cannot replace %s", url.c_str(), path.c_str());
        ok = false;
    }
    if (!ok) unlink(temporary.c_str());
    return ok;
}

size_t LMNetUtil::writeData(void* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    body->append(static_cast<const char*>(data), size * count);
    return size * count;
}

size_t LMNetUtil::writeFile(void* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, 1, size * count, static_cast<FILE*>(file));
}

} // namespace lorimat
