/*
 * Server addresses grow from one stored host pattern: getHOST_PRE fills in the language and the
 * other address getters append their folders to it. The SD-card paths grow from kRootFolder in the
 * same way through LMFileUtil. The pattern is shared without a lock, which is why setHostPattern
 * must come before any worker reads it.
 */
#include "hub/net/BoxConst.h"

#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMStringUtil.h"
#include "hub/launch/BoxUtil.h"

std::string BoxConst::SEARCH_KEYWORD = "vantel";

const char* const BoxConst::LANG_PLACEHOLDER = "{lang}";
const char* const BoxConst::DEFAULT_HOST_PATTERN = "http://{lang}.vantel.invalid/";

namespace {

// Built at the first call, so code that runs during static initialisation also finds a ready
// pattern.
std::string& hostPattern() {
    static std::string pattern = BoxConst::DEFAULT_HOST_PATTERN;
    return pattern;
}

const char* const kRootFolder = "com.vantel.lorimat/";

} // namespace

void BoxConst::setHostPattern(const std::string& pattern) {
    std::string value = pattern.empty() ? std::string(DEFAULT_HOST_PATTERN) : pattern;
    // The value cannot be empty here because the default has replaced an empty pattern, so back()
    // is valid.
    if (value.back() != '/') value += '/';
    hostPattern() = value;
}

std::string BoxConst::getHostPattern() {
    return hostPattern();
}

std::string BoxConst::getHOST_PRE() {
    // A pattern without the placeholder comes through unchanged and gives every language the same
    // host.
    return lorimat::LMStringUtil::replace(hostPattern(), LANG_PLACEHOLDER, BoxUtil::getLang4Box());
}

std::string BoxConst::getHOST() {
    return getHOST_PRE() + "api/";
}

std::string BoxConst::getHOST_IMG() {
    return getHOST_PRE() + "/img/" + BoxUtil::getLang4Box() + "/";
}

std::string BoxConst::getHOST_IMG_1280() {
    return getHOST_PRE() + "/img/1280_768/" + BoxUtil::getLang4Box() + "/";
}

std::string BoxConst::getHOST_AD() {
    return getHOST_PRE() + "/img/ad/";
}

std::string BoxConst::getSDCARD_ROOT_PATH() {
    return lorimat::LMFileUtil::getFullPathInSDCard(kRootFolder);
}

std::string BoxConst::getSDCARD_IMG_PATH() {
    return lorimat::LMFileUtil::getFullPathInSDCard(std::string(kRootFolder) + BoxUtil::getLang4Box() + "/");
}

std::string BoxConst::getSDCARD_IMG_1280_PATH() {
    return lorimat::LMFileUtil::getFullPathInSDCard(std::string(kRootFolder) + "1280_768/" + BoxUtil::getLang4Box() +
                                                    "/");
}

// Archives do not depend on the language, so no language folder is added.
std::string BoxConst::getSDCARD_APK_PATH() {
    return lorimat::LMFileUtil::getFullPathInSDCard(std::string(kRootFolder) + "apk/");
}
