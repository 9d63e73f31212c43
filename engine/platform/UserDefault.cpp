#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace engine {

namespace {

const char kHeader[] = "# user defaults 1";
const char kTrailer[] = "# end ";

std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}
std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Bytes that would break a line, the separator or a marker line are written as \xHH; the rest as they are.
std::string escape(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '\\' || c == '=' || c == '#') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescape(const std::string& text, size_t begin, size_t end, std::string& out) {
    out.clear();
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 3 >= end || text[i + 1] != 'x') return false;
        int high = hexDigit(text[i + 2]), low = hexDigit(text[i + 3]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return true;
}

// Leading decimal integer as atoi reads it, clamped to int instead of overflowing.
int leadingInt(const std::string& text) {
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string formatDouble(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + "UserDefault.txt"));
    return slot.get();
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

UserDefault::UserDefault(const std::string& filePath) : filePath_(filePath) {
    std::lock_guard<std::mutex> lock(mutex_);
    load();
}

bool UserDefault::parse(const std::string& text, std::map<std::string, std::string>& out) {
    out.clear();
    std::map<std::string, std::string> entries;
    size_t pos = 0;
    bool sawHeader = false, sawTrailer = false;
    std::string key, value;
    while (pos < text.size()) {
        size_t newline = text.find('\n', pos);
        // Every line ends in a newline; a missing one means the file was cut.
        if (newline == std::string::npos) return false;
        if (sawTrailer) return false;
        size_t end = newline;
        if (!sawHeader) {
            if (text.compare(pos, end - pos, kHeader) != 0) return false;
            sawHeader = true;
        } else if (text.compare(pos, sizeof kTrailer - 1, kTrailer) == 0) {
            std::string count = text.substr(pos + sizeof kTrailer - 1, end - pos - (sizeof kTrailer - 1));
            if (count.empty() || count.size() > 18 || count.find_first_not_of("0123456789") != std::string::npos)
                return false;
            if (std::strtoull(count.c_str(), nullptr, 10) != entries.size()) return false;
            sawTrailer = true;
        } else {
            size_t equals = text.find('=', pos);
            if (equals == std::string::npos || equals > end) return false;
            if (!unescape(text, pos, equals, key) || !unescape(text, equals + 1, end, value)) return false;
            if (!entries.emplace(key, value).second) return false;
        }
        pos = newline + 1;
    }
    if (!sawTrailer) return false;
    out.swap(entries);
    return true;
}

std::string UserDefault::serialize(const std::map<std::string, std::string>& entries) {
    std::string text = kHeader;
    text += '\n';
    for (const auto& entry : entries) {
        text += escape(entry.first);
        text += '=';
        text += escape(entry.second);
        text += '\n';
    }
    text += kTrailer;
    text += std::to_string(entries.size());
    text += '\n';
    return text;
}

void UserDefault::load() {
    entries_.clear();
    dirty_ = false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(filePath_.c_str(), "rb"), &std::fclose);
    if (!file) return; // no store yet
    std::string text;
    char chunk[16 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, got);
    bool readError = std::ferror(file.get()) != 0;
    if (readError || !parse(text, entries_)) {
        log("USERDEFAULT: [%s] store is corrupt or truncated, starting with an empty store", filePath_.c_str());
        entries_.clear();
        // The next flush replaces the broken file.
        dirty_ = true;
    }
}

bool UserDefault::lookup(const std::string& key, std::string& value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    value = it->second;
    return true;
}

void UserDefault::store(const std::string& key, const std::string& value) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second == value) return;
    entries_[key] = value;
    dirty_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    return text == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    return leadingInt(text);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    return std::strtod(text.c_str(), nullptr);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    return text;
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(key) != 0;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    setStringForKey(key, formatDouble(static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    setStringForKey(key, formatDouble(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    store(key, value);
}

void UserDefault::removeKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (entries_.erase(key)) dirty_ = true;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!dirty_) return true;
    std::string text = serialize(entries_);
    std::string temporary = filePath_ + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("USERDEFAULT: [%s] cannot write: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // No fsync: the engine thread flushes after every set, and a synced write costs about a millisecond a
    // frame. The rename is atomic, so a crash of the app leaves either the old or the new store, never half.
    bool ok = written == text.size();
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        log("USERDEFAULT: [%s] cannot write: %s", filePath_.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace engine
