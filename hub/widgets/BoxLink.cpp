/*
 * Filters links and app keys before they reach LMSystemUtil: isOpenable decides for open,
 * BoxServerText::isPlainCode for openMarketPage. A refused value is logged and answered with
 * false.
 */
#include "hub/widgets/BoxLink.h"

#include "engine/base/Log.h"
#include "framework/jni/LMSystemUtil.h"
#include "hub/net/BoxServerText.h"

#include <cctype>

bool BoxLink::isOpenable(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size()) return false;
    std::string scheme;
    // tolower is undefined for negative values other than EOF, so bytes above 0x7f go through
    // unsigned char first.
    for (size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    if (scheme != "http" && scheme != "https" && scheme != "market") return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool BoxLink::open(const std::string& url) {
    if (!isOpenable(url)) {
        engine::log("BoxLink: ignored link \"%s\"", url.c_str());
        return false;
    }
    lorimat::LMSystemUtil::openAdUrl(url);
    return true;
}

bool BoxLink::openMarketPage(const std::string& appKey) {
    if (!BoxServerText::isPlainCode(appKey)) {
        engine::log("BoxLink: ignored app key \"%s\"", appKey.c_str());
        return false;
    }
    lorimat::LMSystemUtil::launchAndroidMarket(appKey);
    return true;
}
