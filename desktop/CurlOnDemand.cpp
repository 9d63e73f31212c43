// libcurl, loaded by the host at its first call instead of at the start: it brings 26 libraries that nothing else
// needs, half of what the host would load before its first frame. The definitions below stand in for the libcurl
// calls the framework makes and forward them to the library once it is loaded; linked into the host alone, which is
// linked with --as-needed and so does not need libcurl at the start. Tests link libcurl itself.
#include "engine/platform/SharedLibrary.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>

namespace {

// The calls forwarded: the table's member, then the library's symbol.
#define LM_CURL_CALLS(X)                                                                                               \
    X(globalInit, curl_global_init)                                                                                    \
    X(globalCleanup, curl_global_cleanup)                                                                              \
    X(easyInit, curl_easy_init)                                                                                        \
    X(easySetopt, curl_easy_setopt)                                                                                    \
    X(easyPerform, curl_easy_perform)                                                                                  \
    X(easyGetinfo, curl_easy_getinfo)                                                                                  \
    X(easyCleanup, curl_easy_cleanup)                                                                                  \
    X(easyStrerror, curl_easy_strerror)                                                                                \
    X(slistAppend, curl_slist_append)                                                                                  \
    X(slistFreeAll, curl_slist_free_all)

struct Curl {
    std::unique_ptr<engine::SharedLibrary> library;
#define LM_CURL_MEMBER(member, symbol) decltype(&::symbol) member = nullptr;
    LM_CURL_CALLS(LM_CURL_MEMBER)
#undef LM_CURL_MEMBER
};

std::atomic<const Curl*> gLoaded{nullptr};

// Null (logged once) when libcurl cannot be loaded or lacks a call. Never unloaded: its resolver threads may
// outlive any owner.
const Curl* curl() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto loaded = std::make_unique<Curl>();
        loaded->library = engine::SharedLibrary::open("libcurl.so.4");
        if (!loaded->library) return;
        bool complete = true;
#define LM_CURL_RESOLVE(member, symbol) complete = loaded->library->resolve(loaded->member, #symbol) && complete;
        LM_CURL_CALLS(LM_CURL_RESOLVE)
#undef LM_CURL_RESOLVE
        if (complete) gLoaded = loaded.release();
    });
    return gLoaded;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    const Curl* c = curl();
    return c ? c->globalInit(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup(void) {
    // Nothing to clean up in a library that was never loaded.
    if (const Curl* c = gLoaded) c->globalCleanup();
}

CURL* curl_easy_init(void) {
    const Curl* c = curl();
    return c ? c->easyInit() : nullptr;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    const Curl* c = curl();
    if (!c) return CURLE_FAILED_INIT;
    // The option's number says the type of its one argument.
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = c->easySetopt(handle, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = c->easySetopt(handle, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = c->easySetopt(handle, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = c->easySetopt(handle, option, va_arg(args, curl_off_t));
    else
        code = c->easySetopt(handle, option, va_arg(args, void*));
    va_end(args);
    return code;
}

CURLcode curl_easy_perform(CURL* handle) {
    const Curl* c = curl();
    return c ? c->easyPerform(handle) : CURLE_FAILED_INIT;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    const Curl* c = curl();
    if (!c) return CURLE_FAILED_INIT;
    // Every answer goes to the one pointer given.
    va_list args;
    va_start(args, info);
    CURLcode code = c->easyGetinfo(handle, info, va_arg(args, void*));
    va_end(args);
    return code;
}

void curl_easy_cleanup(CURL* handle) {
    if (const Curl* c = gLoaded) c->easyCleanup(handle);
}

const char* curl_easy_strerror(CURLcode code) {
    const Curl* c = curl();
    return c ? c->easyStrerror(code) : "libcurl cannot be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* line) {
    const Curl* c = curl();
    return c ? c->slistAppend(list, line) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (const Curl* c = gLoaded) c->slistFreeAll(list);
}

} // extern "C"
