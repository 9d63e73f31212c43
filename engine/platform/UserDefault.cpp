/*
 * Keeps settings as a map of strings in memory and saves them as one text file that is replaced
 * whole. Getters and setters work on the map under mutex_, and each real change raises changes_,
 * which write() compares with saved_ to see whether there is anything to save. flush() writes on
 * the caller's thread and flushInBackground() on a writer thread; both end in write(), where
 * fileMutex_ lets one file operation run at a time. Where both mutexes are held, fileMutex_ is
 * taken first. Loading falls back to the backup and to the readable lines of a damaged store.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace engine {

namespace {

// With one entry the file holds three lines: "# user defaults 1", "volume=5", "# end 1". escape()
// rewrites '#', so an entry line cannot pass for a marker.
const char kHeader[] = "# user defaults 1";
const char kTrailer[] = "# end ";

// A static inside a function is built at first use, so it is ready even for a call made during
// static initialisation.
std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}
// Touched under instanceMutex() only. If the instance still exists at normal process exit,
// destroying this static runs ~UserDefault and its last write.
std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Bytes that would break a line, the separator or a marker line are written as \xHH; the rest as they are.
std::string escape(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // unsigned char matters: as a signed char, a UTF-8 byte would be negative, pass for a control
    // character and index hex[] out of range. "a=b" becomes "a\x3db".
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

// Reverses escape() for the range from begin up to end. A backslash that does not start a full
// \xHH fails, and out then holds just the part decoded so far.
bool unescape(const std::string& text, size_t begin, size_t end, std::string& out) {
    out.clear();
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // The whole escape must lie before end: with the backslash at 5 the last digit is at 8, so
        // end must be at least 9.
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
    // strtoll stops at the long long limits, so text with far too many digits still clamps
    // correctly. Text without a leading number gives 0.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string formatDouble(double value) {
    // The largest double prints 309 digits before the point, so sign, point and six decimals fit
    // easily. Six decimals are all that is kept: 0.1234567 is stored as 0.123457.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

// Converting a double beyond float's range is undefined, so such values become infinity first. NaN
// fails both tests and passes through.
float toFloat(double value) {
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

// Missing is kept apart from Failed because load() takes a missing store without a backup as a
// fresh start, but an unreadable one as damaged.
enum class ReadResult { Missing, Read, Failed };

ReadResult readWhole(const std::string& path, std::string& text) {
    text.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    char chunk[16 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, got);
    // fread returns 0 at the end and on an error alike. On Failed, text keeps what was read, and
    // load() salvages from it.
    return std::ferror(file.get()) ? ReadResult::Failed : ReadResult::Read;
}

// A key=value line, each side escaped as serialize writes it.
bool parseEntry(const std::string& text, size_t begin, size_t end, std::string& key, std::string& value) {
    // The first '=' separates, as escape() writes those inside a key or value as \x3d. The search
    // may run past this line, and a hit beyond end counts as none.
    size_t equals = text.find('=', begin);
    if (equals == std::string::npos || equals > end) return false;
    return unescape(text, begin, equals, key) && unescape(text, equals + 1, end, value);
}

// write() may take only part of the data, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, which avoids looping forever.
bool writeAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// So that a rename in it survives a power cut.
bool syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/data/a.txt" gives "/data".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + "UserDefault.txt"));
    return slot.get();
}

void UserDefault::destroyInstance() {
    // Held through the destructor's last write, so a concurrent getInstance() waits and then loads
    // the finished file. Pointers handed out earlier are invalid afterwards.
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

UserDefault::UserDefault(const std::string& filePath) : filePath_(filePath) {
    std::lock_guard<std::mutex> files(fileMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    load();
}

UserDefault::~UserDefault() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the writer cannot miss it between testing its condition and going
        // to sleep. The lock is released before join(), because the writer needs it to wake up.
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
    // With the writer gone, this saves whatever it had not written yet.
    write();
}

// Accepts only a complete file: header, entries, then a trailer with the right count and nothing
// after it. Entries are collected aside, so out is empty after any failure.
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
            // At most 18 digits keeps the number within the range of strtoull.
            if (count.empty() || count.size() > 18 || count.find_first_not_of("0123456789") != std::string::npos)
                return false;
            if (std::strtoull(count.c_str(), nullptr, 10) != entries.size()) return false;
            sawTrailer = true;
        } else {
            if (!parseEntry(text, pos, end, key, value)) return false;
            // serialize() writes from a map, so a repeated key is a sign of damage.
            if (!entries.emplace(key, value).second) return false;
        }
        pos = newline + 1;
    }
    if (!sawTrailer) return false;
    out.swap(entries);
    return true;
}

// The lenient counterpart of parse(): it needs an intact header line but skips entries it cannot
// read. Keys already in out keep their value, and the result counts only the keys added.
size_t UserDefault::salvage(const std::string& text, std::map<std::string, std::string>& out) {
    size_t headerEnd = sizeof kHeader - 1;
    if (text.compare(0, headerEnd, kHeader) != 0 || text.size() <= headerEnd || text[headerEnd] != '\n') return 0;
    size_t added = 0;
    std::string key, value;
    // Only whole lines: the last one of a cut file may have lost its end.
    for (size_t pos = headerEnd + 1, newline; (newline = text.find('\n', pos)) != std::string::npos;
         pos = newline + 1) {
        if (text.compare(pos, sizeof kTrailer - 1, kTrailer) == 0) continue;
        if (parseEntry(text, pos, newline, key, value) && out.emplace(key, value).second) ++added;
    }
    return added;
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

// Runs in the constructor with both mutexes held. A store that parses is taken as it is, with
// nothing left to write.
void UserDefault::load() {
    entries_.clear();
    changes_ = saved_ = 0;
    std::string text;
    ReadResult main = readWhole(filePath_, text);
    if (main == ReadResult::Read && parse(text, entries_)) {
        mainGood_ = true;
        return;
    }
    // Stops writeFile() from replacing the backup with a missing or damaged store.
    mainGood_ = false;

    std::map<std::string, std::string> restored;
    std::string backupText;
    bool haveBackup = readWhole(getBackupPath(), backupText) == ReadResult::Read;
    // A failed parse() leaves restored empty, so salvage() starts from nothing.
    if (haveBackup && !parse(backupText, restored)) salvage(backupText, restored);
    size_t fromBackup = restored.size();

    if (main == ReadResult::Missing) {
        // A write was cut between turning the store into the backup and renaming the new one in.
        if (!haveBackup) return;
        log("USERDEFAULT: [%s] store is missing, %zu entries restored from the backup", filePath_.c_str(), fromBackup);
    } else {
        // What the damaged file still holds is newer than the backup.
        std::map<std::string, std::string> salvaged;
        // Needs its own map because salvage() does not replace entries: with volume=5 in the
        // backup and volume=7 here, 7 has to win.
        size_t fromDamaged = salvage(text, salvaged);
        for (auto& entry : salvaged)
            restored[entry.first] = std::move(entry.second);
        std::string aside = getDamagedPath();
        // Moved away so that the next write does not replace the damaged file. If that fails, it
        // stays until the new store is renamed over it.
        bool kept = ::rename(filePath_.c_str(), aside.c_str()) == 0;
        log("USERDEFAULT: [%s] store is corrupt or truncated, %s; %zu entries restored from the backup, %zu read "
            "from the damaged file",
            filePath_.c_str(), kept ? ("kept aside as " + aside).c_str() : "left in place", fromBackup, fromDamaged);
    }
    entries_.swap(restored);
    // The next write saves what was recovered.
    changes_ = 1;
}

// Expects the caller to hold mutex_, as does store().
bool UserDefault::lookup(const std::string& key, std::string& value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    value = it->second;
    return true;
}

void UserDefault::store(const std::string& key, const std::string& value) {
    auto it = entries_.find(key);
    // Setting the value already held is no change and causes no write.
    if (it != entries_.end() && it->second == value) return;
    entries_[key] = value;
    ++changes_;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    // Any stored text other than "true" reads as false, including "1".
    return text == "true";
}

// The default is for an absent key only; a stored text that is no number reads as 0.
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
    return toFloat(std::strtod(text.c_str(), nullptr));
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

// The typed setters turn the value into text and leave locking to setStringForKey(); taking mutex_
// here as well would deadlock.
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
    if (entries_.erase(key)) ++changes_;
}

// Waits for a background write in progress. True also when there was nothing to save.
bool UserDefault::flush() {
    return write();
}

// Returns without waiting for the disk, so the result tells how the last finished write went:
// false from a failure until a write succeeds.
bool UserDefault::flushInBackground() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (changes_ != saved_ && !stopping_) {
        writeRequested_ = true;
        // Started at the first request and then reused. The new thread needs mutex_, so it cannot
        // proceed before this call returns.
        if (!writer_.joinable()) writer_ = std::thread(&UserDefault::writerLoop, this);
        wake_.notify_one();
    }
    return !failing_;
}

void UserDefault::writerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return writeRequested_ || stopping_; });
        // The destructor writes what is left.
        if (stopping_) return;
        // Cleared before writing, so a request that arrives during the write causes another round.
        writeRequested_ = false;
        // write() takes fileMutex_ and then mutex_ itself, so calling it with mutex_ held would
        // deadlock.
        lock.unlock();
        write();
        lock.lock();
    }
}

bool UserDefault::write() {
    // Taken before the snapshot, so an older snapshot cannot be written over a newer one.
    std::lock_guard<std::mutex> files(fileMutex_);
    std::string text;
    uint64_t changes;
    {
        // Held only while the text is built; getters and setters do not wait for the disk.
        std::lock_guard<std::mutex> lock(mutex_);
        if (changes_ == saved_) return true;
        changes = changes_;
        text = serialize(entries_);
    }
    std::string failure;
    bool ok = writeFile(text, failure);
    std::lock_guard<std::mutex> lock(mutex_);
    if (ok) {
        // Takes the count from the snapshot, not the current one: if changes_ went from 5 to 6
        // during the write, saved_ becomes 5 and the sixth change is still due.
        saved_ = changes;
        failing_ = false;
    } else if (!failing_) {
        // Only the first failure in a row is logged. saved_ stays behind, so the next flush tries
        // again.
        failing_ = true;
        log("USERDEFAULT: [%s] cannot write: %s; kept in memory, tried again with the next change", filePath_.c_str(),
            failure.c_str());
    }
    return ok;
}

// Temporary file, synced; the good store becomes the backup; the temporary file becomes the store; the folder
// is synced. At every step the store, or else the backup, is a whole good store.
bool UserDefault::writeFile(const std::string& text, std::string& failure) {
    // In the same folder as the store, so the final rename stays within one file system.
    std::string temporary = filePath_ + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    // Synced before the rename; otherwise a power cut could leave the store's name on a file whose
    // contents never reached the disk.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // Read before close(), which may overwrite errno.
    if (!ok) failure = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        failure = std::strerror(errno);
        ok = false;
    }
    if (ok && mainGood_) {
        // The backup is a second name of the good store, so the store itself is never missing; where the
        // file system has no hard links, the store is renamed to the backup instead.
        std::string backup = getBackupPath(), staged = backup + ".new";
        ::unlink(staged.c_str());
        // link() does not replace an existing name, hence the staged name, which rename() then
        // moves over the old backup in one step.
        bool linked = ::link(filePath_.c_str(), staged.c_str()) == 0 && ::rename(staged.c_str(), backup.c_str()) == 0;
        if (!linked) {
            ::unlink(staged.c_str());
            // ENOENT means the store is gone; there is nothing to back up, and the write goes on.
            if (::rename(filePath_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
                failure = std::strerror(errno);
                ok = false;
            } else {
                // The store's name is now vacant. Should the last rename fail, the next attempt
                // must leave this backup alone.
                mainGood_ = false;
            }
        }
    }
    if (ok && ::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        failure = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // From here on the store may serve as the next backup.
    mainGood_ = true;
    // The new store is in place; a folder that cannot be synced only leaves the rename to the system's timing.
    syncFolderOf(filePath_);
    return true;
}

} // namespace engine
