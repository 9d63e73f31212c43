#pragma once

#include <string>

/// Links that come from the maker's server (advertisement word, car advertisements, shop sign, app pages):
/// only web and market links reach the Java side.
class BoxLink {
public:
    /// True for "http://", "https://" and "market://" links (scheme in any case) with something after them.
    static bool isOpenable(const std::string& url);
    /// LMSystemUtil::openAdUrl when openable; else one log line and nothing. Answers whether it was opened.
    static bool open(const std::string& url);
    /// LMSystemUtil::launchAndroidMarket for an app key of letters, digits, '.', '_' and '-' (nothing that could
    /// change the market query); else one log line and nothing. Answers whether it was opened.
    static bool openMarketPage(const std::string& appKey);

    BoxLink() = delete;
};
