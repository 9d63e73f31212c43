#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

namespace lorimat {

/// Paths and files. Stateless: safe on several threads at once on different paths.
class LMFileUtil {
public:
    /// Order argument of sortFile.
    enum SortType { ASC = 0, DESC = 1 };

    /// "\\" to "/", then "//" to "/", one pass each.
    static std::string pathFilter(const std::string& path);

    /// useSdCard: the Java side's SD-card folder, or the engine's writable folder when it reports none;
    /// otherwise the engine's writable folder. Ends with "/".
    static std::string getWriteablePath(bool useSdCard);
    /// True when the Java side reports an SD-card folder.
    static bool checkSDCARD();
    /// Copies of LMLocalize::SDCardPath and LMLocalize::AppDataPath.
    static std::string getSDCardPath();
    static std::string getAppDataPath();
    /// The root followed directly by name.
    static std::string getFullPathInSDCard(const std::string& name);
    static std::string getFullPathInData(const std::string& name);

    static bool isExistInRes(const std::string& path);
    /// True for a file or folder on disk that can be opened for reading.
    static bool isExist(const std::string& path);

    /// Copies a resource (through the engine's lookup) to a file on disk.
    static bool copy(const std::string& src, const std::string& dst);
    /// Writes beside dst, syncs it and renames it over dst (the folder synced too), so dst is either the old file
    /// or the whole new one, also after a power cut.
    static bool copy(const unsigned char* data, unsigned long length, const std::string& dst);
    /// True when the file was removed.
    static bool rm(const std::string& path);
    /// Creates every missing folder of path.
    static void mkdir(const std::string& path);
    /// mkdir of the part before the last "/".
    static void mkdirOfFile(const std::string& path);

    /// Entry names without "." and "..", in directory order; empty when dir is not a readable folder.
    static std::vector<std::string> getFileList(const std::string& dir);
    static std::vector<std::string> getFileListWithSuffix(const std::string& suffix, const std::string& dir);
    /// Text after the last "."; the whole name when it has none.
    static std::string getFileSuffix(const std::string& name);
    static bool isFileWithSuffix(const std::string& suffix, const std::string& name);
    static bool isFileWithSuffix(const std::vector<std::string>& suffixes, const std::string& name);

    /// lstat record; zeroed (and one log line) on failure.
    static struct stat getFileStat(const std::string& path);
    /// Status-change time in seconds since the epoch; 0 when the path cannot be examined.
    static long getFileCreateTime(const std::string& path);
    /// Paths by status-change time, ascending for ASC, descending for DESC; empty for any other order.
    static std::vector<std::string> sortFile(const std::vector<std::string>& paths, int order);
    /// sortFile with the times given (times[i] belongs to paths[i]); empty when the sizes differ.
    static std::vector<std::string> sortFile(const std::vector<std::string>& paths, const std::vector<long>& times,
                                             int order);

    /// Creates or truncates an empty file, with its folders.
    static bool createFile(const std::string& path);
    /// fopen mode "w" replaces, "a" appends; writes content up to its first zero byte; creates no folders.
    static void writeContentToFile(const std::string& content, const std::string& path, const char* mode);
    /// Exactly the bytes read through the engine's lookup; "" when the file cannot be read.
    static std::string readContentFromFile(const std::string& path, const char* mode);
};

} // namespace lorimat
