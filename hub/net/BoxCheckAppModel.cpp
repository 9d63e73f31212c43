/*
 * The worker asks for the server's catalogue time and, only when that is newer than the local one,
 * downloads the records and hands them to BoxDBModel together with the time. Once checkAppUpdate
 * has set boxUpdating, each way out goes through finish(), which turns that flag off and
 * boxUpdated on. Being updated therefore means that the check has ended, whether it was skipped,
 * failed or brought new records.
 */
#include "hub/net/BoxCheckAppModel.h"

#include "engine/base/Log.h"
#include "framework/Util/LMJsonUtil.h"
#include "framework/Util/LMNetUtil.h"
#include "framework/Util/LMSharePre.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxClock.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxJobs.h"
#include "hub/net/BoxServerText.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <limits>

using lorimat::LMJsonUtil;

namespace {

std::string request(const std::string& page) {
    return lorimat::LMNetUtil::sendGetRequest(BoxConst::getHOST() + page +
                                              "?lang=" + BoxServerText::urlEncode(BoxUtil::getLang4Box()));
}

void finish() {
    BoxDBModel::boxUpdating = false;
    BoxDBModel::boxUpdated = true;
}

} // namespace

void BoxCheckAppModel::checkAppUpdate() {
    if (BoxDBModel::boxUpdating || BoxDBModel::boxUpdated) return;
    BoxDBModel::boxUpdating = true;
    int last = lorimat::LMSharePre::getInt("lastUpdateTime");
    int now = BoxClock::now();
    // A stored time of 100000 keeps the server unasked up to 186400. The flags must still be
    // finished, or boxUpdating would stay set with no worker to clear it.
    if (last != 0 && static_cast<long>(last) + BoxConst::CHECK_UPDATE_INTEVAL >= now) {
        finish();
        return;
    }
    lorimat::LMSharePre::setInt("lastUpdateTime", now);
    BoxJobs::begin();
    // When no thread starts, this call does the closing work that handleAppData would have done.
    if (createThread(engine::ObjectSelector(&BoxCheckAppModel::handleAppData)) != 0) {
        finish();
        BoxJobs::end();
    }
}

void BoxCheckAppModel::handleAppData(engine::Ref*) {
    long serverTime = getServerUpdateTime();
    // Zero stands for no usable answer, and equal times mean there is nothing new to fetch.
    if (serverTime > 0 && serverTime > BoxDBModel::getLocalUpdateTime()) {
        BoxAppList* records = downloadData4Server();
        BoxDBModel::updateLocalDB(records, serverTime);
        // downloadData4Server hands over its reference and returns a list even on failure, so the
        // release needs no null check.
        records->release();
    }
    finish();
    BoxJobs::end();
}

int BoxCheckAppModel::getServerUpdateTime() {
    std::string reply = request("checkupdate.php");
    if (reply.empty()) return 0;
    // Leading decimal digits; text without a number, or one past int's range, counts as no update.
    errno = 0;
    // strtoll sets errno on overflow but does not clear it on success, hence the reset before the
    // call. "1234 ok" gives 1234, while "ok" gives 0.
    long long value = std::strtoll(reply.c_str(), nullptr, 10);
    if (errno == ERANGE || value <= 0 || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

BoxAppList* BoxCheckAppModel::downloadData4Server() {
    auto* records = new BoxAppList;
    std::string reply = request("getData.php");
    if (reply.empty()) return records;
    lorimat::LMJsonTree root = LMJsonUtil::parseJSON(reply);
    if (!root || !root->is_array()) return records;
    for (const lorimat::LMJsonNode* element : LMJsonUtil::parseJSONArray(root.get())) {
        BoxAppRecord record;
        bool texts = true;
        for (const char* key : BoxDBModel::APP_COLUMNS) {
            auto member = element->find(key);
            // The result is gathered over all columns instead of stopping at the first bad one, so
            // that appID is read in any case and can be named in the log.
            texts = texts && (member == element->end() || member->is_string());
            record[key] = LMJsonUtil::getString(element, key);
        }
        // appID is the key of the update: a record without one cannot replace anything.
        if (record["appID"].empty()) continue;
        // Read as empty texts, its numbers would blank the category and order of the row it replaces.
        if (!texts) {
            engine::log("BoxCheckAppModel: app %s left out: a member is not a string", record["appID"].c_str());
            continue;
        }
        records->add(record);
    }
    return records;
}
