#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

/// Persistent key-value store; every value is kept as text. Safe from any thread: one lock covers every get,
/// set and flush. A set changes memory only; flush() writes the file (temporary file, then rename), and only when
/// something changed since the last write.
class UserDefault {
public:
    /// The store in the writable folder ("UserDefault.txt"), loaded on first call.
    static UserDefault* getInstance();
    /// Drops the shared store (unflushed changes are lost), so the next getInstance() loads again.
    static void destroyInstance();

    /// A store kept in the given file; loads it now.
    explicit UserDefault(const std::string& filePath);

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

    /// Writes the store when it changed; true when the file holds the store afterwards.
    bool flush();
    const std::string& getFilePath() const { return filePath_; }

    /// Store text <-> entries. parse() answers false (and leaves out empty) for a malformed or truncated text.
    static bool parse(const std::string& text, std::map<std::string, std::string>& out);
    static std::string serialize(const std::map<std::string, std::string>& entries);

private:
    void load();
    bool lookup(const std::string& key, std::string& value);
    void store(const std::string& key, const std::string& value);

    std::mutex mutex_;
    std::string filePath_;
    std::map<std::string, std::string> entries_;
    bool dirty_ = false;
};

} // namespace engine
