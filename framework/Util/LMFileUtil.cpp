#include "framework/Util/LMFileUtil.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/jni/LMJavaSide.h"
#include "framework/resource/LMLocalize.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace lorimat {

namespace {

// Reads the whole file through the engine's lookup; false when it cannot be read.
bool readResource(const std::string& path, const char* mode, std::string& out) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::FileUtils::getInstance()->getFileData(path, mode, &size));
    if (!data) return false;
    out.assign(reinterpret_cast<const char*>(data.get()), size);
    return true;
}

bool writeAll(int fd, const unsigned char* data, unsigned long length) {
    while (length > 0) {
        ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        length -= static_cast<unsigned long>(written);
    }
    return true;
}

// Makes a rename in the file's folder durable; a folder that cannot be opened is left as it is.
void syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Name of a temporary file in the folder of path, unique within the process and across processes.
std::string temporaryBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

// Quicksort of [left, right] of the times, moving the paths along.
void quickSort(std::vector<long>& t, std::vector<std::string>& paths, int left, int right) {
    if (left >= right) return;
    const int n = static_cast<int>(t.size());
    const long pivot = t[left];
    int i = left;
    int j = right + 1;
    for (;;) {
        while (i + 1 < n) {
            ++i;
            if (!(t[i] < pivot)) break;
        }
        while (j - 1 >= 0) {
            --j;
            if (!(t[j] > pivot)) break;
        }
        if (i >= j) break;
        std::swap(t[i], t[j]);
        std::swap(paths[i], paths[j]);
    }
    std::swap(t[left], t[j]);
    std::swap(paths[left], paths[j]);
    quickSort(t, paths, left, j - 1);
    quickSort(t, paths, j + 1, right);
}

} // namespace

std::string LMFileUtil::pathFilter(const std::string& path) {
    return LMStringUtil::replace(LMStringUtil::replace(path, "\\", "/"), "//", "/");
}

std::string LMFileUtil::getWriteablePath(bool useSdCard) {
    std::string path;
    // The Java side answers a copy, so this is safe off the engine thread too.
    if (useSdCard) path = LMJavaSide::current()->getSDCardPath();
    if (path.empty()) path = engine::FileUtils::getInstance()->getWritablePath();
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool LMFileUtil::checkSDCARD() {
    return !LMJavaSide::current()->getSDCardPath().empty();
}

std::string LMFileUtil::getSDCardPath() {
    return LMLocalize::SDCardPath;
}

std::string LMFileUtil::getAppDataPath() {
    return LMLocalize::AppDataPath;
}

std::string LMFileUtil::getFullPathInSDCard(const std::string& name) {
    return LMLocalize::SDCardPath + name;
}

std::string LMFileUtil::getFullPathInData(const std::string& name) {
    return LMLocalize::AppDataPath + name;
}

bool LMFileUtil::isExistInRes(const std::string& path) {
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return false;
    FILE* file = std::fopen(full.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool LMFileUtil::isExist(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool LMFileUtil::copy(const std::string& src, const std::string& dst) {
    std::string data;
    // The engine's lookup logs the missing file.
    if (!readResource(src, "rb", data)) return false;
    return copy(reinterpret_cast<const unsigned char*>(data.data()), data.size(), dst);
}

bool LMFileUtil::copy(const unsigned char* data, unsigned long length, const std::string& dst) {
    if (!data && length > 0) return false;
    mkdirOfFile(dst);
    std::string temporary = temporaryBeside(dst);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        engine::log("LMFileUtil: [%s] cannot be written: %s", dst.c_str(), std::strerror(errno));
        return false;
    }
    // On disk before the rename, and the rename itself on disk after it: a power cut leaves the old file or the
    // whole new one, never an empty one.
    bool ok = writeAll(fd, data, length) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), dst.c_str()) == 0;
    if (ok) syncFolderOf(dst);
    if (!ok) {
        engine::log("LMFileUtil: [%s] copy failed: %s", dst.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

bool LMFileUtil::rm(const std::string& path) {
    if (!isExist(path)) return false;
    return std::remove(path.c_str()) == 0;
}

void LMFileUtil::mkdir(const std::string& path) {
    std::string prefix = (!path.empty() && path[0] == '/') ? "/" : "";
    for (const auto& piece : LMStringUtil::split(path, "/")) {
        prefix += piece + "/";
        // A failure is not reported: the later folders are still tried.
        if (!isExist(prefix)) ::mkdir(prefix.c_str(), 0777);
    }
}

void LMFileUtil::mkdirOfFile(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;
    mkdir(path.substr(0, slash));
}

std::vector<std::string> LMFileUtil::getFileList(const std::string& dir) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return names;
    while (struct dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    return names;
}

std::vector<std::string> LMFileUtil::getFileListWithSuffix(const std::string& suffix, const std::string& dir) {
    std::vector<std::string> names;
    for (auto& name : getFileList(dir))
        if (isFileWithSuffix(suffix, name)) names.push_back(std::move(name));
    return names;
}

std::string LMFileUtil::getFileSuffix(const std::string& name) {
    size_t point = name.rfind('.');
    return point == std::string::npos ? name : name.substr(point + 1);
}

bool LMFileUtil::isFileWithSuffix(const std::string& suffix, const std::string& name) {
    return getFileSuffix(name) == suffix;
}

bool LMFileUtil::isFileWithSuffix(const std::vector<std::string>& suffixes, const std::string& name) {
    std::string suffix = getFileSuffix(name);
    for (const auto& candidate : suffixes)
        if (candidate == suffix) return true;
    return false;
}

struct stat LMFileUtil::getFileStat(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        engine::log("lstat is wrong.");
        std::memset(&info, 0, sizeof info);
    }
    return info;
}

long LMFileUtil::getFileCreateTime(const std::string& path) {
    return static_cast<long>(getFileStat(path).st_ctime);
}

std::vector<std::string> LMFileUtil::sortFile(const std::vector<std::string>& paths, int order) {
    std::vector<long> times;
    times.reserve(paths.size());
    for (const auto& path : paths)
        times.push_back(getFileCreateTime(path));
    return sortFile(paths, times, order);
}

std::vector<std::string> LMFileUtil::sortFile(const std::vector<std::string>& paths, const std::vector<long>& times,
                                              int order) {
    if ((order != ASC && order != DESC) || times.size() != paths.size()) return {};
    std::vector<std::string> sorted = paths;
    std::vector<long> t = times;
    quickSort(t, sorted, 0, static_cast<int>(t.size()) - 1);
    if (order == DESC) std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

bool LMFileUtil::createFile(const std::string& path) {
    mkdirOfFile(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    return std::fclose(file) == 0;
}

void LMFileUtil::writeContentToFile(const std::string& content, const std::string& path, const char* mode) {
    FILE* file = std::fopen(path.c_str(), mode ? mode : "w");
    if (!file) return;
    std::fputs(content.c_str(), file);
    std::fclose(file);
}

std::string LMFileUtil::readContentFromFile(const std::string& path, const char* mode) {
    std::string content;
    if (!readResource(path, mode ? mode : "rb", content)) return "";
    return content;
}

} // namespace lorimat
