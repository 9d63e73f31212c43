/*
 * Chooses the language and the file lookup order at start-up, and reads whole files from that
 * lookup or from zip archives. initNation has to run before init, because init builds the language
 * folders from Lang. Both consult LMValue, so the settings must be available by then. The choosing
 * itself sits in langFor, searchPathsFor and languageFoldersFor, which depend only on their
 * arguments and constants. The readers return buffers that the caller owns.
 */
#include "framework/resource/LMLocalize.h"

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/jni/LMJniBridge.h"
#include "framework/jni/LMSystemUtil.h"
#include "framework/resource/LMValue.h"

#include <minizip/unzip.h>

#include <cassert>
#include <cstring>

namespace lorimat {

const std::string LMLocalize::LANG_EN = "en";
const std::string LMLocalize::LANG_JA = "ja";
const std::string LMLocalize::LANG_ZH = "zh";
const std::string LMLocalize::LANG_ZHT = "zht";
const std::string LMLocalize::Platform = "android";
// Stays in force until initNation replaces it.
std::string LMLocalize::Lang = "en";
std::string LMLocalize::SoundSuffix = "ogg";
std::string LMLocalize::AppDataPath;
std::string LMLocalize::SDCardPath;
std::string LMLocalize::PackageName;
bool LMLocalize::LaunchFlag = false;

std::string LMLocalize::getPlatformLanguage() {
    return engine::Application::languageCode(engine::Application::getCurrentLanguage());
}

void LMLocalize::initNation() {
    // Copied at once: the bridge's text lives until the pool drains.
    std::string country = getCountryJNI();
    Lang = langFor(getPlatformLanguage(), country, getDefaultLang());
}

void LMLocalize::init() {
    AppDataPath = LMFileUtil::getWriteablePath(false);
    PackageName = LMSystemUtil::getPackageName();
    SDCardPath = LMFileUtil::getWriteablePath(true);
    initLocalizeSoundFormat();
    auto* files = engine::FileUtils::getInstance();
    // The content scale factor is read once here, so the director must have its final value before
    // init runs.
    files->setSearchPaths(searchPathsFor(engine::Director::getInstance()->getContentScaleFactor()));
    files->setSearchResolutionsOrder(languageFoldersFor(Lang, getDefaultLang()));
}

// A missing and an empty setting both lead to "en", so the folder names built from the result
// never lack a language.
std::string LMLocalize::getDefaultLang() {
    if (!LMValue::getInstance()->has("DefaultLang")) return LANG_EN;
    std::string lang = LMValue::getString("DefaultLang");
    return lang.empty() ? LANG_EN : lang;
}

std::string LMLocalize::langFor(const std::string& platformLanguage, const std::string& country,
                                const std::string& defaultLang) {
    // Languages that are recognised but have no branch of their own take the default language. Any
    // other code stays English: with the default "ja", "fr" gives "ja" but "pt" gives "en".
    static const char* const otherKnown[] = {"fr", "it", "de", "es", "ru", "ko", "hu"};
    std::string lang = LANG_EN;
    if (platformLanguage == "zh") {
        lang = LANG_ZH;
    } else if (platformLanguage == "ja") {
        lang = LANG_JA;
    } else {
        for (const char* known : otherKnown)
            if (platformLanguage == known) lang = defaultLang;
    }
    // Runs after the choice, so it also applies when "zh" came in as the default language. Any
    // country but "CN" counts, an empty one included: "zh" with "TW" becomes "zht".
    if (lang == LANG_ZH && country != "CN") lang = LANG_ZHT;
    return lang;
}

std::vector<std::string> LMLocalize::searchPathsFor(float contentScaleFactor) {
    std::vector<std::string> paths;
    // The HD folder goes in front of the normal one: a factor of 2 gives three paths, a factor of
    // 1 only the last two.
    if (contentScaleFactor > 1.0f) paths.push_back("resource-android-hd/");
    paths.push_back("resource-android/");
    paths.push_back("config-android/");
    return paths;
}

std::vector<std::string> LMLocalize::languageFoldersFor(const std::string& lang, const std::string& defaultLang) {
    std::vector<std::string> folders;
    // With the default "en", "zht" yields Lang/zht/, Lang/zh/ and Lang/en/, while "en" yields
    // Lang/en/ alone.
    if (lang != defaultLang) {
        folders.push_back("Lang/" + lang + "/");
        if (lang == LANG_ZHT) folders.push_back("Lang/" + LANG_ZH + "/");
    }
    folders.push_back("Lang/" + defaultLang + "/");
    return folders;
}

void LMLocalize::initLocalizeSoundFormat() {
    std::string suffix;
    // Read into a local first, so SoundSuffix keeps "ogg" when the setting is missing.
    if (LMValue::read("AudioFormat", suffix)) SoundSuffix = suffix;
}

std::string LMLocalize::getLocalSound(const std::string& name) {
    // Any dot counts as an extension, even one in a folder name. "click" becomes "click.ogg",
    // while "click.wav" is returned as it is.
    if (SoundSuffix == "unknow" || name.find('.') != std::string::npos) return name;
    return name + "." + SoundSuffix;
}

std::string LMLocalize::getLocalizeFont() {
    if (!LMValue::getInstance()->has("Font")) return "Marker Felt";
    return LMValue::getString("Font");
}

unsigned char* LMLocalize::getFileData(const std::string& name, unsigned long* size) {
    // Cleared before anything can fail, so the caller sees 0 along with a null result.
    if (size) *size = 0;
    unsigned long read = 0;
    unsigned char* raw = engine::FileUtils::getInstance()->getFileData(name, "r", &read);
    if (!raw) return nullptr;
    // Copied into a buffer one byte longer to make room for the terminating zero, which *size
    // leaves out.
    auto* data = new unsigned char[read + 1];
    std::memcpy(data, raw, read);
    data[read] = 0;
    delete[] raw;
    if (size) *size = read;
    return data;
}

unsigned char* LMLocalize::getFileDataFromZip(const std::string& zipPath, const std::string& fileName,
                                              unsigned long* size) {
    if (size) *size = 0;
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) {
        engine::log("LMLocalize: [%s] cannot open zip archive", zipPath.c_str());
        return nullptr;
    }
    unsigned char* data = getFileDataFromZip(zip, fileName, size);
    // Reached whether or not the entry could be read, since the overload reports failure by
    // returning null.
    unzClose(zip);
    return data;
}

unsigned char* LMLocalize::getFileDataFromZip(const char* zipPath, const std::string& fileName, unsigned long* size) {
    // Checked before the std::string is built, which must not be given a null pointer. With
    // asserts enabled the program stops here; otherwise the caller gets null.
    if (!zipPath) {
        assert(zipPath && "getFileDataFromZip without a path");
        if (size) *size = 0;
        return nullptr;
    }
    return getFileDataFromZip(std::string(zipPath), fileName, size);
}

unsigned char* LMLocalize::getFileDataFromZip(void* zipFile, const std::string& fileName, unsigned long* size) {
    if (size) *size = 0;
    unzFile zip = static_cast<unzFile>(zipFile);
    if (!zip) return nullptr;
    // The 1 asks minizip for a case-sensitive match. Locating also moves the archive's current
    // entry, which the calls below work on, so one handle must not be used by two threads at the
    // same time.
    if (unzLocateFile(zip, fileName.c_str(), 1) != UNZ_OK) {
        engine::log("LMLocalize: zip entry \"%s\" not found", fileName.c_str());
        return nullptr;
    }
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        engine::log("LMLocalize: zip entry \"%s\" unreadable", fileName.c_str());
        return nullptr;
    }
    // Tested before the allocation, whose length comes from the archive's own header. The limit is
    // 64 << 20, or 67108864 bytes, and an entry of exactly that size still passes.
    if (info.uncompressed_size > MaxZipEntrySize) {
        engine::log("LMLocalize: zip entry \"%s\" too large (%lu bytes)", fileName.c_str(),
                    static_cast<unsigned long>(info.uncompressed_size));
        return nullptr;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        engine::log("LMLocalize: zip entry \"%s\" cannot be opened", fileName.c_str());
        return nullptr;
    }
    const unsigned long expected = info.uncompressed_size;
    auto* data = new unsigned char[expected + 1];
    unsigned long total = 0;
    int got = 0;
    // One read may deliver less than asked for, so it repeats until the stated size is reached; 0
    // means the data ended early and a negative value is an error.
    while (total < expected) {
        got = unzReadCurrentFile(zip, data + total, static_cast<unsigned>(expected - total));
        if (got <= 0) break;
        total += static_cast<unsigned long>(got);
    }
    // A byte past the stated size means the header lies; the close reports a CRC mismatch.
    unsigned char extra;
    // For an empty entry the loop never runs and got is still 0, so this probe is made there too.
    bool longer = got >= 0 && total == expected && unzReadCurrentFile(zip, &extra, 1) > 0;
    // Closed before the verdict, so the entry is released on the failure path as well.
    int closed = unzCloseCurrentFile(zip);
    if (got < 0 || total != expected || longer || closed != UNZ_OK) {
        engine::log("LMLocalize: zip entry \"%s\" is corrupt", fileName.c_str());
        delete[] data;
        return nullptr;
    }
    // An empty entry thus gives a one-byte buffer and size 0, which differs from the null of a
    // failure.
    data[expected] = 0;
    if (size) *size = expected;
    return data;
}

} // namespace lorimat
