#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// File lookup over ordered search paths and language folders, plus the app's writable folder.
/// Safe from any thread: the settings are guarded by one lock and nothing is cached.
class FileUtils {
public:
    static FileUtils* getInstance();

    FileUtils();

    /// Back to the defaults: no search paths, no language folders, no resource root, default writable folder.
    void reset();

    /// Folder that relative search paths are resolved under ("" = the working directory).
    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;

    /// Tried in order; each is a folder relative to the resource root, or absolute.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    /// Language folders ("Lang/en/"), tried in order inside each search path before the search path itself.
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    std::vector<std::string> getSearchResolutionsOrder() const;

    /// The first existing file along the lookup order; absolute names pass through; "" when nothing exists.
    std::string fullPathForFilename(const std::string& name) const;
    /// Every candidate path in lookup order, existing or not.
    std::vector<std::string> candidatePaths(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);
    /// Creates the folder and its missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);

    /// Whole file through the lookup; mode "r" or "rb". Answers a new[] buffer (caller delete[]s it) and the byte
    /// count the read returned in *size; null and *size 0 when the file cannot be read.
    unsigned char* getFileData(const std::string& name, const char* mode, unsigned long* size) const;
    /// Whole file through the lookup; empty when it cannot be read (or is empty).
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    /// Folder the app may write into, ending in '/'; created on first use. Default: the per-user data folder.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    static std::string defaultWritablePath();

    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> languageFolders_;
    std::string writablePath_;
};

} // namespace engine
