#pragma once

#include <string>
#include <vector>

namespace lorimat {

/// Language, resource search paths, app paths and whole-file readers. Set once at start-up on the engine thread,
/// read-only afterwards.
class LMLocalize {
public:
    static std::string Lang;
    static const std::string LANG_EN, LANG_JA, LANG_ZH, LANG_ZHT;
    static const std::string Platform;
    static std::string SoundSuffix;
    static std::string AppDataPath;
    static std::string SDCardPath;
    static std::string PackageName;
    static bool LaunchFlag;

    /// Sets Lang from the platform's language and the Java side's country code.
    static void initNation();
    /// The language code the engine reports for the platform ("en", "zh", "ja", "fr", ...).
    static std::string getPlatformLanguage();
    /// Paths, package name, sound suffix, search paths and language folders.
    static void init();
    static void initLocalizeSoundFormat();

    /// The first element of "DefaultLang", or "en" when it is missing.
    static std::string getDefaultLang();
    /// Lang for a platform language code ("en", "zh", "ja", "fr", ...) and a country code.
    static std::string langFor(const std::string& platformLanguage, const std::string& country,
                               const std::string& defaultLang);
    static std::vector<std::string> searchPathsFor(float contentScaleFactor);
    static std::vector<std::string> languageFoldersFor(const std::string& lang, const std::string& defaultLang);

    static std::string getLocalFile(const std::string& name) { return name; }
    static std::string getLocalImage(const std::string& name) { return name; }
    static std::string getLocalSound(const std::string& name);
    static std::string getLocalizeFont();

    /// The whole file through the file lookup plus a terminating zero byte; the caller delete[]s it.
    /// Null when it cannot be read. *size (when given) gets the byte count without the zero.
    static unsigned char* getFileData(const std::string& name, unsigned long* size = nullptr);
    /// One entry of a zip archive (plus a terminating zero byte); the caller delete[]s it. Null when the archive
    /// or the entry cannot be read, the entry is larger than MaxZipEntrySize, or its size or CRC is wrong.
    static unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& fileName,
                                             unsigned long* size);
    /// As above for a path held in C text; without it a char* path would convert to the archive handle below.
    static unsigned char* getFileDataFromZip(const char* zipPath, const std::string& fileName, unsigned long* size);
    /// As above, from an archive opened with minizip's unzOpen (an unzFile); the archive stays open.
    static unsigned char* getFileDataFromZip(void* zipFile, const std::string& fileName, unsigned long* size);
    static const unsigned long MaxZipEntrySize = 64ul << 20;
};

} // namespace lorimat
