#pragma once

#include <string>

/// The hub's vocabulary: app-category codes, check intervals, server addresses and SD-card folders.
/// Static members only. Every address or path is composed afresh from the current language on each call;
/// safe on workers once the language, the SD-card path and the server prefix are set at start-up.
class BoxConst {
public:
    // App categories: below KNOW2 the ages 1 to 3 hub, from KNOW2 on the ages 3 to 6 hub.
    static constexpr int KNOW = 2;
    static constexpr int GAME = 3;
    static constexpr int MUSIC = 4;
    static constexpr int OTHER = 5;
    static constexpr int NEXT = 6;
    static constexpr int KNOW2 = 7;
    static constexpr int GAME2 = 8;
    static constexpr int MUSIC2 = 9;
    static constexpr int OTHER2 = 10;
    static constexpr int NEXT2 = 11;

    // Seconds between checks: a check runs when its stored time is 0 or the interval has passed.
    static constexpr int CHECK_UPDATE_INTEVAL = 86400;
    static constexpr int CHECK_SINGLE_UPDATE_INTEVAL = 259200;
    static constexpr int CHECK_AD_UPDATE_INTEVAL = 28800;
    static constexpr int CHECK_START_ANIMATE_INTEVAL = 86400;

    /// The market search of the download-all buttons.
    static std::string SEARCH_KEYWORD;

    /// Where LANG_PLACEHOLDER stands in a prefix pattern, the server language goes.
    static const char* const LANG_PLACEHOLDER;
    /// The production prefix pattern: one host per server language.
    static const char* const DEFAULT_HOST_PATTERN;
    /// Sets the prefix pattern ("http://127.0.0.1:8000/" or "http://{lang}.example/"); a "/" is added when it
    /// lacks one; empty restores the default. Call before any worker starts.
    static void setHostPattern(const std::string& pattern);
    static std::string getHostPattern();

    /// True for a type of the ages 1 to 3 hub.
    static bool isSmallHub(int appType) { return appType < KNOW2; }

    /// The prefix address of the server language; ends in "/".
    static std::string getHOST_PRE();
    /// Prefix + "api/": every API request.
    static std::string getHOST();
    /// Prefix + "/img/" + language + "/" (two slashes before "img"): app logos.
    static std::string getHOST_IMG();
    static std::string getHOST_IMG_1280();
    static std::string getHOST_AD();

    static std::string getSDCARD_ROOT_PATH();
    /// SD card + "com.vantel.lorimat/" + language + "/": advertisement images, archives, logos.
    static std::string getSDCARD_IMG_PATH();
    static std::string getSDCARD_IMG_1280_PATH();
    static std::string getSDCARD_APK_PATH();

    BoxConst() = delete;
};
