/*
 * A due check runs five server requests one after another on a single worker thread and stores
 * each answer in LMSharePre under keys that end in a language or app code. Each step fetches its
 * reply, parses it through parseShaped, checks the members with stringMembers and only then
 * writes, so a failed or misshapen reply leaves the earlier values in place. The two car steps
 * share addCar, which also puts the picture on the SD card through BoxDownload. BoxJobs counts the
 * run from before the thread starts until its last step has ended.
 */
#include "hub/net/BoxCheckAdModel.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "framework/Util/LMDateUtil.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMJsonUtil.h"
#include "framework/Util/LMNetUtil.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMStringUtil.h"
#include "framework/resource/LMLocalize.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxClock.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxDownload.h"
#include "hub/net/BoxJobs.h"
#include "hub/net/BoxServerText.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

using lorimat::LMJsonUtil;
using lorimat::LMSharePre;

std::atomic<bool> BoxCheckAdModel::largeScreen{false};

namespace {

std::string today() {
    return lorimat::LMDateUtil::formatTime("%Y%m%d", lorimat::LMDateUtil::getCurrentDate());
}

std::string lang() {
    return BoxServerText::urlEncode(BoxUtil::getLang4Box());
}

// The host part already ends in "api/", so the argument starts without a slash, and its values
// must be encoded by the caller.
std::string request(const std::string& pathAndQuery) {
    return lorimat::LMNetUtil::sendGetRequest(BoxConst::getHOST() + pathAndQuery);
}

// The reply's tree when it is JSON of the wanted shape; null otherwise.
lorimat::LMJsonTree parseShaped(const std::string& reply, bool wantArray, const char* step) {
    // An empty reply and text that does not parse end quietly; only valid JSON of the wrong shape
    // is logged.
    if (reply.empty()) return nullptr;
    lorimat::LMJsonTree root = LMJsonUtil::parseJSON(reply);
    if (!root) return nullptr;
    if (wantArray ? !root->is_array() : !root->is_object()) {
        engine::log("BoxCheckAdModel: %s reply is not a JSON %s", step, wantArray ? "array" : "object");
        return nullptr;
    }
    return root;
}

// False (logged) when one of the members is there but holds no string: the node is of another shape than the
// step reads, and writing its members as empty text would overwrite what an earlier reply stored.
bool stringMembers(const lorimat::LMJsonNode* node, std::initializer_list<const char*> keys, const char* step) {
    for (const char* key : keys) {
        auto member = node->find(key);
        // An absent member passes; only one that is present with another type rejects the node.
        // {"lang":"en","bg_no":3} is refused because 3 is a number, and a JSON null is refused
        // too.
        if (member != node->end() && !member->is_string()) {
            engine::log("BoxCheckAdModel: %s member \"%s\" is not a string", step, key);
            return false;
        }
    }
    return true;
}

} // namespace

void BoxCheckAdModel::checkAdUpdate() {
    int last = LMSharePre::getInt("ad_lastUpdateTime");
    int now = BoxClock::now();
    // With a stored time of 100000 and the interval of 28800, the check stays quiet up to 128800
    // and runs from 128801 on.
    if (last != 0 && static_cast<long>(last) + BoxConst::CHECK_AD_UPDATE_INTEVAL >= now) return;
    // Stored before any request is made, so a check that fails also waits out the full interval.
    LMSharePre::setInt("ad_lastUpdateTime", now);
    largeScreen = engine::Director::getInstance()->getContentScaleFactor() > 1.0f;
    BoxJobs::begin();
    // The job is counted before the thread exists: a quick worker calling end() first would find
    // the count at zero, and the late begin() would then leave it at one. A nonzero result means
    // no worker will call end(), so it is called here.
    if (createThread(engine::ObjectSelector(&BoxCheckAdModel::handleAdData)) != 0) BoxJobs::end();
}

// No step depends on the result of another, and each returns by itself on a bad reply, so the
// later ones still run. Downloads block this thread, which delays the steps after them.
void BoxCheckAdModel::handleAdData(engine::Ref*) {
    addAdData();
    addAppHotLogo();
    addCarMovingAd();
    addCarAd();
    addPlumCart();
    BoxJobs::end();
}

// Shares its page with getServerHotApp; the app_key parameter here, against ad_lang there, decides
// which kind of array is expected back.
std::string BoxCheckAdModel::getServerAdNo() {
    return request("checkad.php?app_key=" + BoxServerText::urlEncode(lorimat::LMLocalize::PackageName) +
                   "&ad_date=" + BoxServerText::urlEncode(today()));
}

std::string BoxCheckAdModel::getServerHotApp() {
    return request("checkad.php?ad_lang=" + lang() + "&ad_date=" + BoxServerText::urlEncode(today()));
}

std::string BoxCheckAdModel::getServerCarAd() {
    return request("checkcarad.php?ad_lang=" + lang());
}

std::string BoxCheckAdModel::getServerCarAd2() {
    return request("checkcarad2.php?ad_lang=" + lang());
}

std::string BoxCheckAdModel::getServerPlumCartData() {
    return request("checkplumcart.php?ad_lang=" + lang());
}

// The reply holds one element per language, and all of them are stored, not just the current one.
// An element with lang "en" and bg_no "3" puts "3" under "bg_en". A rejected element is skipped
// alone, and a repeated language overwrites the earlier one.
void BoxCheckAdModel::addAdData() {
    lorimat::LMJsonTree root = parseShaped(getServerAdNo(), true, "checkad.php");
    if (!root) return;
    for (const lorimat::LMJsonNode* element : LMJsonUtil::parseJSONArray(root.get())) {
        if (!stringMembers(element, {"lang", "bg_no", "ad_word", "ad_word_url"}, "checkad.php")) continue;
        std::string language = LMJsonUtil::getString(element, "lang");
        if (!BoxServerText::isPlainCode(language)) {
            engine::log("BoxCheckAdModel: advertisement of language \"%s\" skipped", language.c_str());
            continue;
        }
        LMSharePre::setString("bg_" + language, LMJsonUtil::getString(element, "bg_no"));
        LMSharePre::setString("ad_word_" + language, LMJsonUtil::getString(element, "ad_word"));
        LMSharePre::setString("ad_word_url_" + language, LMJsonUtil::getString(element, "ad_word_url"));
    }
}

void BoxCheckAdModel::addAppHotLogo() {
    lorimat::LMJsonTree root = parseShaped(getServerHotApp(), true, "checkad.php");
    if (!root) return;
    for (const lorimat::LMJsonNode* element : LMJsonUtil::parseJSONArray(root.get())) {
        if (!stringMembers(element, {"app", "hot_app"}, "checkad.php")) continue;
        std::string app = LMJsonUtil::getString(element, "app");
        if (!BoxServerText::isPlainCode(app)) {
            engine::log("BoxCheckAdModel: hot mark of app \"%s\" skipped", app.c_str());
            continue;
        }
        // Only the exact text "1" sets the mark; any other text, "true" included, clears it.
        LMSharePre::setBool("hot_app_" + app, LMJsonUtil::getString(element, "hot_app") == "1");
    }
}

void BoxCheckAdModel::addCarMovingAd() {
    std::string stored = LMSharePre::getString("car_ad_img_" + BoxUtil::getLang4Box());
    addCar(getServerCarAd(), "car_ad_img_", "car_ad_img_url_", stored);
}

void BoxCheckAdModel::addCarAd() {
    std::string stored = LMSharePre::getString("car_ad2_img_" + BoxUtil::getLang4Box());
    addCar(getServerCarAd2(), "car_ad2_img_", "car_ad2_img_url_", stored);
}

// Handles one car advertisement. On a large screen an ad_img_b of "img/1280_768/en/car.png" is
// requested under that name but stored as "img/en/car.png" below the image folder. namePrefix also
// serves as the step's name in the log.
void BoxCheckAdModel::addCar(const std::string& reply, const std::string& namePrefix, const std::string& linkPrefix,
                             const std::string& storedName) {
    lorimat::LMJsonTree root = parseShaped(reply, false, namePrefix.c_str());
    if (!root || !stringMembers(root.get(), {"ad_img_b", "ad_img_s", "ad_url"}, namePrefix.c_str())) return;
    std::string serverPath = LMJsonUtil::getString(root.get(), largeScreen ? "ad_img_b" : "ad_img_s");
    std::string link = LMJsonUtil::getString(root.get(), "ad_url");
    // Leaving before any write keeps the stored picture and link together when the reply names no
    // picture.
    if (serverPath.empty()) return;
    // Both screen sizes share one local file.
    std::string localName = lorimat::LMStringUtil::replace(serverPath, "/1280_768", "");
    localName = lorimat::LMStringUtil::replace(localName, "/800_480", "");
    std::string target = BoxServerText::pathInside(BoxConst::getSDCARD_IMG_PATH(), localName);
    // Both names are checked because serverPath goes into the address and localName into the file
    // path. Cutting out the size folder can also form a new name: "./1280_768./x" passes by itself
    // but becomes "../x", which pathInside refuses.
    if (!BoxServerText::isSafeRelativeName(serverPath) || target.empty()) {
        engine::log("BoxCheckAdModel: car advertisement image \"%s\" skipped", serverPath.c_str());
        return;
    }
    std::string lang = BoxUtil::getLang4Box();
    LMSharePre::setString(linkPrefix + lang, link);
    // The link is already stored at this point, so a new link for the same picture still takes
    // effect.
    if (!storedName.empty() && storedName == localName) return;
    // The name is stored before the download has finished, so a reader can meet a name whose file
    // is not on the card yet and has to check for it.
    LMSharePre::setString(namePrefix + lang, localName);
    if (!lorimat::LMFileUtil::isExist(target)) BoxDownload::fetch(BoxConst::getHOST_PRE() + serverPath, target);
}

// The flag is kept as the server's text, since BoxHubModel::showPlumCart compares it with "0".
void BoxCheckAdModel::addPlumCart() {
    lorimat::LMJsonTree root = parseShaped(getServerPlumCartData(), false, "checkplumcart.php");
    if (!root || !stringMembers(root.get(), {"show_plum_cart", "cart_url"}, "checkplumcart.php")) return;
    std::string lang = BoxUtil::getLang4Box();
    LMSharePre::setString("show_plum_cart_" + lang, LMJsonUtil::getString(root.get(), "show_plum_cart"));
    LMSharePre::setString("show_plum_cart_url_" + lang, LMJsonUtil::getString(root.get(), "cart_url"));
}
