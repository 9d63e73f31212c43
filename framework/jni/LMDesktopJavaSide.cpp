/*
 * Answers the Java-side operations without a VM: each writes a log line, and those with a result
 * mostly take it from settings held in memory. The settings start from environment variables and
 * fixed defaults, and setters can replace them. One mutex guards them all; the operations copy a
 * value out under the lock and log it afterwards. The PNG check differs in that it reads the
 * actual file.
 */
#include "framework/jni/LMDesktopJavaSide.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lorimat {

namespace {

// These defaults stand when no variable holds a usable locale.
struct Locale {
    std::string language = "en";
    std::string country = "US";
};

// "zh_CN.UTF-8", "pt-BR", "de" or "C"; LANGUAGE may hold a list ("fr:en").
Locale localeFromEnvironment() {
    Locale locale;
    // The first variable that yields a language wins and the rest are not read, so LANGUAGE
    // outranks LANG.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string text(value);
        // Without a colon, find returns npos and substr keeps the whole text. For "zh_CN.UTF-8:en"
        // this step leaves "zh_CN.UTF-8" and the next one "zh_CN".
        text = text.substr(0, text.find(':'));
        text = text.substr(0, text.find_first_of(".@"));
        // Tested after trimming, so "C.UTF-8" counts as "C" and the search goes on to the next
        // variable.
        if (text.empty() || text == "C" || text == "POSIX") continue;
        size_t separator = text.find_first_of("_-");
        std::string language = text.substr(0, separator);
        // char may be signed, and tolower is undefined for negative values other than EOF, so each
        // byte goes through unsigned char first.
        for (char& c : language)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A value such as "_US" has nothing before the separator and is passed over as a whole.
        if (language.empty()) continue;
        locale.language = language;
        if (separator != std::string::npos) {
            std::string country = text.substr(separator + 1);
            for (char& c : country)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (!country.empty()) locale.country = country;
        } else {
            // "de" names no country; clearing the field keeps the default "US" from being paired
            // with it.
            locale.country = "";
        }
        return locale;
    }
    return locale;
}

std::string defaultDataFolder() {
    const char* dir = std::getenv("LM_DATA_DIR");
    // An unset or empty LM_DATA_DIR gives "lorimat-data/". The folder is therefore never empty
    // here, which back() requires.
    std::string folder = dir && *dir ? dir : "lorimat-data";
    if (folder.back() != '/') folder += '/';
    return folder;
}

// Signature, then chunks up to and including IEND.
bool pngIsComplete(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), signature, 8) != 0) return false;
    size_t at = 8;
    // Every chunk carries 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum. The
    // offset rests on the first length byte of a chunk, and the length is stored big-endian.
    while (at + 12 <= data.size()) {
        size_t length = (size_t(data[at]) << 24) | (size_t(data[at + 1]) << 16) | (size_t(data[at + 2]) << 8) |
                        size_t(data[at + 3]);
        // The loop condition keeps this subtraction from going below zero, while adding the length
        // to the offset could wrap with a 32-bit size_t. With 100 bytes and an offset of 33,
        // lengths up to 55 fit.
        if (length > data.size() - at - 12) return false;
        // Reached only once the chunk is known to fit, so a file cut inside IEND fails. Checksums
        // are not compared and bytes after IEND are ignored.
        if (std::memcmp(&data[at + 4], "IEND", 4) == 0) return true;
        at += length + 12;
    }
    return false;
}

const char* yesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

LMDesktopJavaSide* LMDesktopJavaSide::getInstance() {
    // Built on the first call; the language makes that initialisation run once even when threads
    // race for it.
    static LMDesktopJavaSide instance;
    return &instance;
}

LMDesktopJavaSide::LMDesktopJavaSide() {
    reset();
}

void LMDesktopJavaSide::reset() {
    Locale locale = localeFromEnvironment();
    // The environment locale is read before locking. The lock then spans all the assignments, so
    // no getter can run halfway through a reset.
    std::lock_guard<std::mutex> lock(mutex_);
    language_ = locale.language;
    country_ = locale.country;
    dataFolder_ = defaultDataFolder();
    packageName_ = "com.vantel.lorimat";
    versionName_ = "1.0";
    connected_ = true;
    wifi_ = true;
    installed_.clear();
}

std::string LMDesktopJavaSide::getLanguage() const {
    // The result is copied while the lock is held, so a later setter cannot change what the caller
    // has.
    std::lock_guard<std::mutex> lock(mutex_);
    return language_;
}

void LMDesktopJavaSide::setLanguage(const std::string& language) {
    std::lock_guard<std::mutex> lock(mutex_);
    language_ = language;
}

void LMDesktopJavaSide::setCountry(const std::string& country) {
    std::lock_guard<std::mutex> lock(mutex_);
    country_ = country;
}

std::string LMDesktopJavaSide::getDataFolder() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dataFolder_;
}

void LMDesktopJavaSide::setDataFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    dataFolder_ = folder;
    // An empty folder stays empty instead of becoming "/", which getSDCardPath relies on to report
    // that there is no path.
    if (!dataFolder_.empty() && dataFolder_.back() != '/') dataFolder_ += '/';
}

void LMDesktopJavaSide::setPackageName(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    packageName_ = name;
}

void LMDesktopJavaSide::setVersionName(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    versionName_ = name;
}

void LMDesktopJavaSide::setNetwork(bool connected, bool wifi) {
    std::lock_guard<std::mutex> lock(mutex_);
    connected_ = connected;
    // Wi-Fi cannot be active without a connection: setNetwork(false, true) stores false for both.
    wifi_ = connected && wifi;
}

void LMDesktopJavaSide::setInstalledApps(const std::set<std::string>& packageNames) {
    std::lock_guard<std::mutex> lock(mutex_);
    installed_ = packageNames;
}

void LMDesktopJavaSide::exit() {
    engine::log("JAVA: lorimat.SystemJni.exit");
}

void LMDesktopJavaSide::addAd(int layout) {
    engine::log("JAVA: AdJni.addAd %d", layout);
}

void LMDesktopJavaSide::destroyAd() {
    engine::log("JAVA: AdJni.destroyAd");
}

std::string LMDesktopJavaSide::getCountry() {
    std::string country;
    {
        // The inner scope frees the mutex before logging, so the logger never runs with it held.
        // The other operations that read settings follow the same pattern.
        std::lock_guard<std::mutex> lock(mutex_);
        country = country_;
    }
    engine::log("JAVA: SystemJni.getCountry -> \"%s\"", country.c_str());
    return country;
}

void LMDesktopJavaSide::showIsQuitDialog() {
    engine::log("JAVA: SystemJni.showIsQuitDialog");
}

std::string LMDesktopJavaSide::getSDCardPath() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The stored folder already ends in a slash, so "data/" gives "data/sdcard/".
        path = dataFolder_.empty() ? "" : dataFolder_ + "sdcard/";
    }
    engine::log("JAVA: SystemJni.getSDCardPath -> \"%s\"", path.c_str());
    return path;
}

void LMDesktopJavaSide::shareImage(const std::string& path) {
    engine::log("JAVA: SystemJni.shareImage \"%s\"", path.c_str());
}

std::string LMDesktopJavaSide::getVersionName() {
    std::string name;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        name = versionName_;
    }
    engine::log("JAVA: SystemJni.getVersionName -> \"%s\"", name.c_str());
    return name;
}

std::string LMDesktopJavaSide::getPackageName() {
    std::string name;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        name = packageName_;
    }
    engine::log("JAVA: SystemJni.getPackageName -> \"%s\"", name.c_str());
    return name;
}

void LMDesktopJavaSide::share() {
    engine::log("JAVA: SystemJni.share");
}

void LMDesktopJavaSide::launchApp(const std::string& packageName) {
    engine::log("JAVA: SystemJni.launchApp \"%s\"", packageName.c_str());
}

void LMDesktopJavaSide::openFile(const std::string& path) {
    engine::log("JAVA: SystemJni.openFile \"%s\"", path.c_str());
}

bool LMDesktopJavaSide::checkInstallApp(const std::string& packageName) {
    bool installed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The app's own package counts as installed even when it is not in the set.
        installed = packageName == packageName_ || installed_.count(packageName) > 0;
    }
    engine::log("JAVA: SystemJni.checkInstallApp \"%s\" -> %s", packageName.c_str(), yesNo(installed));
    return installed;
}

bool LMDesktopJavaSide::isCompletePng(const std::string& path) {
    // Needs no lock, because it touches the file and none of the settings.
    bool complete = pngIsComplete(path);
    engine::log("JAVA: SystemJni.isCompletePng \"%s\" -> %s", path.c_str(), yesNo(complete));
    return complete;
}

bool LMDesktopJavaSide::isNetConnect() {
    bool connected;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connected = connected_;
    }
    engine::log("JAVA: SystemJni.isNetConnect -> %s", yesNo(connected));
    return connected;
}

bool LMDesktopJavaSide::isWiFiActive() {
    bool wifi;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wifi = wifi_;
    }
    engine::log("JAVA: SystemJni.isWiFiActive -> %s", yesNo(wifi));
    return wifi;
}

void LMDesktopJavaSide::openAdUrl(const std::string& url) {
    engine::log("JAVA: MarketJni.openAdUrl \"%s\"", url.c_str());
}

void LMDesktopJavaSide::launchAndroidMarket(const std::string& packageName) {
    engine::log("JAVA: MarketJni.launchAndroidMarket \"%s\"", packageName.c_str());
}

void LMDesktopJavaSide::launchMarketDownloadAll(const std::string& text) {
    engine::log("JAVA: MarketJni.launchMarketDownloadAll \"%s\"", text.c_str());
}

void LMDesktopJavaSide::openFeedback() {
    engine::log("JAVA: MarketJni.openFeedback");
}

void LMDesktopJavaSide::sendTDMsg(const std::string& event) {
    engine::log("JAVA: MarketJni.sendTDMsg \"%s\"", event.c_str());
}

void LMDesktopJavaSide::sendTDMsg2(const std::string& event, const std::string& value) {
    engine::log("JAVA: MarketJni.sendTDMsg2 \"%s\" \"%s\"", event.c_str(), value.c_str());
}

void LMDesktopJavaSide::openRecommand() {
    engine::log("JAVA: MarketJni.openRecommand");
}

} // namespace lorimat
