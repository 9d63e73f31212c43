/*
 * Turns resource names into paths and reads the files found there. The setters store folders
 * ending in '/', candidatePaths joins them into an ordered list, and fullPathForFilename picks the
 * first entry that is a regular file; the existence check and the readers build on that choice.
 * The mutex covers access to the settings, not file work. It is not recursive, so code holding it
 * must not call a method that locks it again.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// An empty path stays empty, because "/" would turn "the working folder" into the file system's
// root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts; a folder of the same name
    // does not, and the lookup moves on.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads the whole file; the result holds what the reads returned, however many bytes that is.
bool readWholeFile(const std::string& path, const char* mode, std::vector<unsigned char>& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) return false;
    out.clear();
    unsigned char chunk[64 * 1024];
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        out.insert(out.end(), chunk, chunk + got);
        // A short read means the end or an error, and ferror below tells them apart. A file of
        // exactly 64 KiB fills the first chunk and ends on a second read of 0 bytes.
        if (got < sizeof chunk) break;
    }
    return !std::ferror(file.get());
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() = default;

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    root_.clear();
    searchPaths_.clear();
    languageFolders_.clear();
    writablePath_.clear();
}

void FileUtils::setResourceRoot(const std::string& root) {
    // A relative root is taken from the working folder now, so the full paths answered later are not
    // resolved against the root a second time.
    std::string absolute = root;
    if (!root.empty() && !isAbsolutePath(root)) {
        char cwd[4096];
        // If getcwd fails, the root stays relative as given.
        if (::getcwd(cwd, sizeof cwd)) absolute = withSlash(cwd) + root;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = withSlash(absolute);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return root_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const auto& path : paths)
        searchPaths_.push_back(withSlash(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), withSlash(path));
    else
        searchPaths_.push_back(withSlash(path));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
    std::lock_guard<std::mutex> lock(mutex_);
    languageFolders_.clear();
    for (const auto& folder : folders)
        languageFolders_.push_back(withSlash(folder));
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return languageFolders_;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

// With root "/app/", search path "img/", language folder "en/" and name "a.png", the list is
// "/app/img/en/a.png", then "/app/img/a.png". An absolute search path is used without the root,
// and an empty name gives no candidates.
std::vector<std::string> FileUtils::candidatePaths(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolutePath(name)) return {name};
    std::string root;
    std::vector<std::string> paths, folders;
    {
        // Copies the settings under one lock, so the list is built from a consistent set and other
        // threads don't wait while it is put together.
        std::lock_guard<std::mutex> lock(mutex_);
        root = root_;
        paths = searchPaths_;
        folders = languageFolders_;
    }
    // Without search paths, the resource root itself is searched, language folders first.
    if (paths.empty()) paths.push_back("");
    std::vector<std::string> candidates;
    candidates.reserve(paths.size() * (folders.size() + 1));
    for (const auto& path : paths) {
        std::string base = isAbsolutePath(path) ? path : root + path;
        for (const auto& folder : folders)
            candidates.push_back(base + folder + name);
        candidates.push_back(base + name);
    }
    return candidates;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    for (const auto& candidate : candidatePaths(name))
        if (isRegularFile(candidate)) return candidate;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::string full = path;
    // Search paths and language folders play no part here: a relative folder is looked up directly
    // under the resource root.
    if (!isAbsolutePath(path)) full = getResourceRoot() + path;
    struct stat info;
    return ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t start = 0;
    // Makes one prefix per slash, parents first. For "/a/b" the prefixes are "" (skipped), "/a"
    // and "/a/b"; then start is 5, past the size of 4, and the loop ends.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        partial = path.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            log("FILE: [%s] cannot create folder: %s", partial.c_str(), std::strerror(errno));
            return false;
        }
        start = slash + 1;
    }
    // EEXIST is also reported when a plain file has that name, so only this check proves that the
    // path is a folder.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

unsigned char* FileUtils::getFileData(const std::string& name, const char* mode, unsigned long* size) const {
    if (size) *size = 0;
    std::vector<unsigned char> bytes;
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        log("FILE: [%s] not found", name.c_str());
        return nullptr;
    }
    if (!readWholeFile(full, mode ? mode : "rb", bytes)) {
        log("FILE: [%s] cannot be read", full.c_str());
        return nullptr;
    }
    // One byte more than the file, set to zero, lets text be used as a C string; *size leaves it
    // out. An empty file therefore still gives a non-null buffer, unlike a failed read.
    auto* buffer = new unsigned char[bytes.size() + 1];
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    if (size) *size = static_cast<unsigned long>(bytes.size());
    return buffer;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<unsigned char> bytes;
    std::string full = fullPathForFilename(name);
    if (full.empty()) {
        log("FILE: [%s] not found", name.c_str());
        return bytes;
    }
    if (!readWholeFile(full, "rb", bytes)) {
        log("FILE: [%s] cannot be read", full.c_str());
        // Drops what was read before the error, so callers don't get part of a file.
        bytes.clear();
    }
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    auto bytes = getDataFromFile(name);
    // Built from the byte range, so zero bytes inside the file are kept.
    return std::string(bytes.begin(), bytes.end());
}

// Tries XDG_DATA_HOME, then HOME, then the temporary folder. Relative values are passed over,
// since they would make the folder depend on where the program was started.
std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && isAbsolutePath(dataHome)) return withSlash(dataHome) + "lorimat/";
    const char* home = std::getenv("HOME");
    if (home && isAbsolutePath(home)) return withSlash(home) + ".local/share/lorimat/";
    return "/tmp/lorimat/";
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    }
    // Runs after the lock is released, as it touches the disk. The path ends in '/' here, so
    // cutting one character removes just that slash.
    createDirectory(path.substr(0, path.size() - 1));
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty path stays empty and brings back the default folder.
    writablePath_ = withSlash(path);
}

} // namespace engine
