#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// Persistent key-value store; every value is kept as text. Safe from any thread: one lock covers every get
/// and set, so a set changes memory at once and costs no file work.
///
/// Writing: flushInBackground() hands the store to a writer thread, which coalesces the requests that come while
/// it writes; flush() writes on the calling thread. A write goes to a temporary file, is synced, replaces the
/// store by a rename (the store it replaces becomes the backup) and syncs the folder, so a kill or a power cut
/// loses at most the changes not yet written, never the store. A failed write (a full disk) is logged once and
/// tried again with the next request; it then saves everything set since.
///
/// Loading: a damaged store falls back to the backup, with every entry that can still be read from the damaged
/// file on top; the damaged file is kept aside ("<store>.damaged"), never overwritten by the next write.
class UserDefault {
public:
    /// The store in the writable folder ("UserDefault.txt"), loaded on first call.
    static UserDefault* getInstance();
    /// Writes what changed and drops the shared store, so the next getInstance() loads again.
    static void destroyInstance();

    /// A store kept in the given file; loads it now.
    explicit UserDefault(const std::string& filePath);
    /// Stops the writer and writes what changed.
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    bool hasKey(const std::string& key);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);

    /// Writes the store now when it changed, on the calling thread; true when the file holds the store afterwards.
    bool flush();
    /// Asks the writer thread to write the store when it changed, and returns at once. False while the last
    /// write failed (the file is behind memory); the writer then tries again.
    bool flushInBackground();
    const std::string& getFilePath() const { return filePath_; }
    std::string getBackupPath() const { return filePath_ + ".bak"; }
    std::string getDamagedPath() const { return filePath_ + ".damaged"; }

    /// Store text <-> entries. parse() answers false (and leaves out empty) for a malformed or truncated text.
    static bool parse(const std::string& text, std::map<std::string, std::string>& out);
    /// The well-formed entry lines of a damaged store text with an intact first line, added to out where
    /// out has no such key yet; answers how many were added.
    static size_t salvage(const std::string& text, std::map<std::string, std::string>& out);
    static std::string serialize(const std::map<std::string, std::string>& entries);

private:
    void load();
    bool lookup(const std::string& key, std::string& value);
    void store(const std::string& key, const std::string& value);
    /// Writes the current entries when they changed since the last good write.
    bool write();
    bool writeFile(const std::string& text, std::string& failure);
    void writerLoop();

    std::mutex mutex_; // entries and the flags below
    std::string filePath_;
    std::map<std::string, std::string> entries_;
    uint64_t changes_ = 0; // count of changes made
    uint64_t saved_ = 0;   // changes_ as of the last good write
    bool failing_ = false; // the last write failed (logged once)
    bool writeRequested_ = false;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread writer_;

    std::mutex fileMutex_;  // one write at a time; the state below
    bool mainGood_ = false; // the store file holds a good store that a write may turn into the backup
};

} // namespace engine
